/*
 * Encodes, decodes, splits and resolves addresses, leaving percent-escapes and ordinary URL
 * joining to curl. Results that may fail are optionals, and text allocated by curl is held by
 * owners that free it on every return path. Package addresses take a detour in resolveUrl:
 * packagePath checks and decodes the base, the link is resolved on a placeholder web host, and the
 * result is turned back into a package address.
 */
#include "runtime/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>

namespace runtime {

namespace {

struct CurlFree {
    void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlFree>;

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Most of our links are store links ("market://details?id=..."), so schemes that curl does not speak still parse.
constexpr unsigned int URL_FLAGS = CURLU_NON_SUPPORT_SCHEME;
constexpr std::string_view PACKAGE_PREFIX = "package:";
constexpr std::string_view PACKAGE_ROOT = "package:///";
// A packaged page's links resolve as if it stood on a web host of its own, whose root is the package's.
constexpr std::string_view PACKAGE_STAND_IN = "http://package.invalid/";

}  // namespace

std::string percentEncode(std::string_view text)
{
    // curl takes an int length and reads 0 as "measure up to the NUL", which a string_view need
    // not have, so empty text never reaches it.
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const CurlText encoded{curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))};
    return encoded ? std::string(encoded.get()) : std::string{};
}

std::optional<std::string> percentDecode(std::string_view text)
{
    // curl copies a malformed escape through unchanged instead of failing, so escapes are checked
    // first: "50%" and "%G1" give nothing.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        const bool wellFormed = i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                                std::isxdigit(static_cast<unsigned char>(text[i + 2]));
        if (!wellFormed) {
            return std::nullopt;
        }
    }
    if (text.empty() || text.size() > INT_MAX) {
        return std::string{};
    }
    // The length comes from curl because decoded text may hold a NUL, as "a%00b" does, and would
    // be cut short there otherwise.
    int length = 0;
    const CurlText decoded{curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length)};
    if (!decoded) {
        return std::nullopt;
    }
    return std::string(decoded.get(), static_cast<std::size_t>(length));
}

std::string buildQuery(const QueryPairs& pairs)
{
    std::string query;
    for (const auto& [key, value] : pairs) {
        // Works as a test for the first pair because even an empty key and value have already
        // added "=".
        if (!query.empty()) {
            query += '&';
        }
        query += encodeQueryValue(key);
        query += '=';
        query += encodeQueryValue(value);
    }
    return query;
}

std::optional<std::string> urlScheme(std::string_view url)
{
    // RFC 3986: a letter, then letters, digits, "+", "-" or ".", up to the first ":".
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url.front()))) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (c == ':') {
            std::string scheme(url.substr(0, i));
            for (auto& letter : scheme) {
                letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            }
            return scheme;
        }
        // A "/", "?" or "#" before any colon ends the search, so "page/a:b" has no scheme, while
        // "localhost:80" yields "localhost".
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> resolveUrl(std::string_view base, std::string_view reference)
{
    // A link with a scheme of its own stands as written: curl would tidy "market://details?id=x" into
    // "market://details/?id=x", and a store expects the link it gave.
    if (urlScheme(reference)) {
        return std::string(reference);
    }
    if (urlScheme(base) == "package") {
        const auto path = packagePath(base);
        if (!path) {
            return std::nullopt;
        }
        const auto resolved = resolveUrl(std::string(PACKAGE_STAND_IN) + *path, reference);
        // A reference such as "//host/x" names another host and so loses the prefix; it is refused
        // rather than mapped into the package.
        if (!resolved || !resolved->starts_with(PACKAGE_STAND_IN)) {
            return std::nullopt;
        }
        return std::string(PACKAGE_ROOT) + resolved->substr(PACKAGE_STAND_IN.size());
    }
    const std::unique_ptr<CURLU, UrlFree> url{curl_url()};
    if (!url) {
        return std::nullopt;
    }
    const std::string baseText(base);
    const std::string referenceText(reference);
    if (curl_url_set(url.get(), CURLUPART_URL, baseText.c_str(), URL_FLAGS) != CURLUE_OK) {
        return std::nullopt;
    }
    // Setting a second address on a handle that holds one resolves it against the first.
    if (curl_url_set(url.get(), CURLUPART_URL, referenceText.c_str(), URL_FLAGS) != CURLUE_OK) {
        return std::nullopt;
    }
    char* joined = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &joined, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const CurlText owned{joined};
    return std::string(owned.get());
}

std::optional<std::string> packagePath(std::string_view url)
{
    if (urlScheme(url) != "package") {
        return std::nullopt;
    }
    // Cutting by length also fits "PACKAGE:", since urlScheme compares in lower case.
    std::string_view rest = url.substr(PACKAGE_PREFIX.size());
    while (rest.starts_with('/')) {
        rest.remove_prefix(1);
    }
    // Query and fragment are cut before decoding, so an escaped "%3F" or "%23" stays part of the
    // file name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    auto path = percentDecode(rest);
    // These checks run on the decoded path, so "%2Fetc" is caught as absolute and "%5C" as a
    // backslash. The explicit length 2 keeps the NUL in the searched set.
    if (!path || path->empty() || path->front() == '/' ||
        path->find_first_of(std::string_view("\\\0", 2)) != std::string::npos) {
        return std::nullopt;
    }
    std::size_t start = 0;
    // Running while start equals the size gives "a/" a last, empty segment, so a trailing slash is
    // refused just like "a//b".
    while (start <= path->size()) {
        const auto end = std::min(path->find('/', start), path->size());
        const std::string_view segment(path->data() + start, end - start);
        if (segment == ".." || segment == "." || segment.empty()) {
            return std::nullopt;
        }
        start = end + 1;
    }
    return path;
}

}  // namespace runtime
