#include "runtime/net/HttpRequest.h"

#include <utility>

namespace runtime {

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

HttpRequest& HttpRequest::header(std::string name, std::string value)
{
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

}  // namespace runtime
