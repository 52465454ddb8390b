/*
 * Builds GET and POST requests and tells whether a header is fit to send. The builders just fill
 * in fields: the query and form variants encode their pairs with buildQuery and pass the result to
 * the plain get or post. Nothing is validated while building; headerProblem is there for the code
 * that sends.
 */
#include "runtime/net/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/format.h>

namespace runtime {

namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// above 127 can have.
bool isTokenCharacter(unsigned char c)
{
    static constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    return std::isalnum(c) != 0 || extra.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> headerProblem(const HttpHeader& header)
{
    if (header.name.empty() || !std::all_of(header.name.begin(), header.name.end(),
                                            [](char c) { return isTokenCharacter(static_cast<unsigned char>(c)); })) {
        return fmt::format("header name \"{}\" is not a token", header.name);
    }
    // The length of 3 is given because the literal holds a zero byte, at which a plain C string
    // would end. A CR or LF would start a new header line, and a zero would cut the value short
    // once it is passed on as a C string.
    if (header.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        return fmt::format("header \"{}\" has a line break in its value", header.name);
    }
    return std::nullopt;
}

HttpRequest HttpRequest::get(std::string url)
{
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::get(std::string url, const QueryPairs& query)
{
    url += '?';
    url += buildQuery(query);
    return get(std::move(url));
}

HttpRequest HttpRequest::postForm(std::string url, const QueryPairs& fields)
{
    return post(std::move(url), buildQuery(fields), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::post(std::string url, std::string body, std::string contentType)
{
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return request;
}

// Appends without checking or replacing, so a repeated name gives two entries.
HttpRequest& HttpRequest::header(std::string name, std::string value)
{
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

}  // namespace runtime
