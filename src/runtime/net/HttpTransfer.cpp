/*
 * Carries one HTTP request through curl and turns the outcome into an HttpResult. prepare checks
 * the request and sets up the easy handle; while curl runs the transfer, the static callbacks
 * collect body, headers and progress in the object, and finish then reads status, address and
 * error from the handle. curl holds pointers to the object, its error buffer and its header list,
 * so the object must stay in place until the handle is cleaned up. The body and header callbacks
 * stop an oversized reply by setting tooLarge_ and returning 0, and failureOf consults that flag
 * before curl's own code.
 */
#include "runtime/net/HttpTransfer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace runtime {

namespace {

constexpr std::size_t MAX_HEADER_BYTES = std::size_t{256} * 1024;
constexpr int ERROR_STATUS = 400;

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // For " text/html\r\n" first is 1 and last is 9, so 9 characters are kept: "text/html".
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

HttpTransfer::HttpTransfer(std::uint64_t id, HttpRequest request, Callback callback)
    : id_(id), request_(std::move(request)), callback_(std::move(callback))
{
}

HttpTransfer::~HttpTransfer()
{
    // The handle is still null when prepare refused the request or was not called. The header list
    // is freed after the handle, which refers to it without a copy.
    if (easy_) {
        curl_easy_cleanup(easy_);
    }
    curl_slist_free_all(headerList_);
}

// The checks come before curl_easy_init, so a refused request has no handle. curl copies the
// option strings, but it keeps the address of sockets, which must therefore outlive the
// connections opened here, including those curl keeps open for reuse.
std::optional<HttpResult> HttpTransfer::prepare(const HttpClientOptions& options, SocketCount& sockets)
{
    const auto scheme = urlScheme(request_.url);
    if (!scheme) {
        return HttpResult{HttpFailure::Offline, "the service has no address", {}};
    }
    if (*scheme != "http" && *scheme != "https") {
        return HttpResult{HttpFailure::BadRequest, fmt::format("\"{}\" is not a web address", *scheme), {}};
    }
    for (const auto& header : request_.headers) {
        if (auto problem = headerProblem(header)) {
            return HttpResult{HttpFailure::BadRequest, std::move(*problem), {}};
        }
    }
    if (!request_.contentType.empty()) {
        if (auto problem = headerProblem({"Content-Type", request_.contentType})) {
            return HttpResult{HttpFailure::BadRequest, std::move(*problem), {}};
        }
    }
    easy_ = curl_easy_init();
    if (!easy_) {
        return HttpResult{HttpFailure::Network, "no transfer could be made", {}};
    }
    maxBytes_ = request_.maxBytes.value_or(options.maxBytes);

    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    // Keeps curl from using signals for its timeouts, which are unsuited to a program with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(request_.maxRedirects.value_or(options.maxRedirects)));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutMs.value_or(options.timeoutMs)));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.trustedCertificates.empty()) {
        curl_easy_setopt(easy_, CURLOPT_CAINFO, options.trustedCertificates.c_str());
        // Clears curl's default certificate directory, so that only the given bundle is consulted.
        curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, options.userAgent.c_str());
    // Any encoding curl can undo; the size limit counts the bytes after decoding, so a small bomb stays small.
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    // Lets curl refuse early when the server announces a larger size; without an announcement,
    // onBody enforces the limit as the data comes in.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));

    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy_, CURLOPT_OPENSOCKETFUNCTION, &HttpTransfer::onOpenSocket);
    curl_easy_setopt(easy_, CURLOPT_OPENSOCKETDATA, &sockets);
    curl_easy_setopt(easy_, CURLOPT_CLOSESOCKETFUNCTION, &HttpTransfer::onCloseSocket);
    curl_easy_setopt(easy_, CURLOPT_CLOSESOCKETDATA, &sockets);

    for (const auto& header : request_.headers) {
        // curl reads "Name:" with nothing after it as an order to drop that header, while "Name;"
        // sends it with an empty value.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    if (request_.method == HttpMethod::Post) {
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS: curl then copies exactly that many bytes,
        // zero bytes included, instead of stopping at the first zero.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request_.body.c_str());
        if (!request_.contentType.empty()) {
            headerList_ = curl_slist_append(headerList_, ("Content-Type: " + request_.contentType).c_str());
        }
        // Waiting for "100 Continue" would only add a round trip to our small bodies.
        headerList_ = curl_slist_append(headerList_, "Expect:");
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return std::nullopt;
}

void HttpTransfer::finish(CURLcode code)
{
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    result_.response.status = static_cast<int>(status);
    char* effective = nullptr;
    if (curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) {
        result_.response.url = effective;
    }
    if (code == CURLE_OK) {
        // A 404 that arrives whole is a success unless failOnErrorStatus is set; then it becomes
        // ErrorStatus, with the body kept.
        if (request_.failOnErrorStatus && status >= ERROR_STATUS) {
            result_.failure = HttpFailure::ErrorStatus;
            result_.reason = fmt::format("the server answered {}", status);
        }
        return;
    }
    result_.failure = failureOf(code);
    if (result_.failure == HttpFailure::TooLarge) {
        result_.reason = fmt::format("the reply is larger than {} bytes", maxBytes_);
        result_.response.body.clear();
    } else {
        // curl may leave the buffer empty; its general text for the code then stands in.
        result_.reason = errorText_[0] != '\0' ? std::string(errorText_) : std::string(curl_easy_strerror(code));
    }
}

HttpFailure HttpTransfer::failureOf(CURLcode code) const
{
    // Asked first because a callback that returns 0 makes curl report a write error, which the
    // switch below would turn into Network.
    if (tooLarge_) {
        return HttpFailure::TooLarge;
    }
    switch (code) {
    case CURLE_FILESIZE_EXCEEDED:
        return HttpFailure::TooLarge;
    case CURLE_COULDNT_CONNECT:
        return HttpFailure::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpFailure::Unresolved;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpFailure::TimedOut;
    case CURLE_PARTIAL_FILE:
        return HttpFailure::CutOff;
    case CURLE_TOO_MANY_REDIRECTS:
        return HttpFailure::TooManyRedirects;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return HttpFailure::Insecure;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpFailure::BadRequest;
    default:
        return HttpFailure::Network;
    }
}

// Gives just the latest figures: moves between two calls merge into one, and a second call without
// new movement gives nothing.
std::optional<HttpProgress> HttpTransfer::takeProgress()
{
    if (!progressed_) {
        return std::nullopt;
    }
    progressed_ = false;
    return progress_;
}

std::size_t HttpTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    auto& body = transfer.result_.response.body;
    // With a limit of 10 and 8 bytes stored, a chunk of 2 still fits, while one of 3 is refused
    // whole. Returning 0 for a chunk that is not empty makes curl abort the transfer.
    if (body.size() + bytes > transfer.maxBytes_) {
        transfer.tooLarge_ = true;
        return 0;
    }
    body.append(data, bytes);
    return bytes;
}

std::size_t HttpTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    // The count is not reset along with the headers below, so redirects and interim replies share
    // the one limit.
    transfer.headerBytes_ += bytes;
    if (transfer.headerBytes_ > MAX_HEADER_BYTES) {
        transfer.tooLarge_ = true;
        return 0;
    }
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new status line: the reply after a redirect or an interim "100", whose headers are not ours.
        transfer.result_.response.headers.clear();
        return bytes;
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0) {
        transfer.result_.response.headers.push_back(
            {std::string(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
    }
    return bytes;
}

int HttpTransfer::onProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t, curl_off_t upNow)
{
    auto& transfer = *static_cast<HttpTransfer*>(self);
    HttpProgress now;
    now.received = static_cast<std::size_t>(downNow);
    // curl gives 0 while the size is unknown, and the total then stays absent.
    if (downTotal > 0) {
        now.total = static_cast<std::size_t>(downTotal);
    }
    now.sent = static_cast<std::size_t>(upNow);
    // curl also calls this when nothing has moved, so only a change raises the flag. The return
    // value stays 0 because any other would abort the transfer.
    if (now.received != transfer.progress_.received || now.total != transfer.progress_.total ||
        now.sent != transfer.progress_.sent) {
        transfer.progress_ = now;
        transfer.progressed_ = true;
    }
    return 0;
}

curl_socket_t HttpTransfer::onOpenSocket(void* sockets, curlsocktype, curl_sockaddr* address)
{
    // SOCK_CLOEXEC keeps the descriptor out of programs that this process starts.
    const curl_socket_t fd = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (fd != CURL_SOCKET_BAD) {
        auto& count = *static_cast<SocketCount*>(sockets);
        // onCloseSocket lowers open again, while opened only grows: two sockets opened and one
        // closed leave open at 1 and opened at 2.
        ++count.open;
        ++count.opened;
    }
    return fd;
}

int HttpTransfer::onCloseSocket(void* sockets, curl_socket_t fd)
{
    --static_cast<SocketCount*>(sockets)->open;
    return close(fd);
}

}  // namespace runtime
