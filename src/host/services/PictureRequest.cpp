#include "host/services/PictureRequest.h"

#include "runtime/net/Url.h"
#include "runtime/render/Image.h"
#include "runtime/storage/RelativePath.h"

namespace host {

std::optional<std::string> PictureRequest::addressOf(std::string_view imageUrl)
{
    if (const auto scheme = runtime::urlScheme(imageUrl)) {
        if (*scheme == "http" || *scheme == "https") {
            return std::string(imageUrl);
        }
        return std::nullopt;
    }
    if (!runtime::checkRelativePath(imageUrl)) {
        return std::nullopt;
    }
    std::string address = "package:///";
    std::size_t start = 0;
    while (true) {
        const auto slash = imageUrl.find('/', start);
        address += runtime::encodePathSegment(imageUrl.substr(start, slash - start));
        if (slash == std::string_view::npos) {
            return address;
        }
        address += '/';
        start = slash + 1;
    }
}

PictureRequest::PictureRequest(runtime::HttpClient& http, std::string_view imageUrl, Done done)
{
    const auto address = addressOf(imageUrl);
    const bool packaged = address && address->starts_with("package:");
    // A refused address fails like an unreachable one, at the next poll.
    auto request = runtime::HttpRequest::get(address.value_or(""));
    request.maxBytes = MAX_BYTES;
    request.failOnErrorStatus = true;
    request_ = http.send(std::move(request), [done = std::move(done), packaged](runtime::HttpResult& result) {
        if (!result.ok()) {
            done(nullptr);
            return;
        }
        const auto& body = result.response.body;
        auto image = runtime::decodeImage({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
        if (!image) {
            done(nullptr);
            return;
        }
        done(std::make_shared<runtime::Picture>(std::move(*image),
                                                packaged ? runtime::Picture::ART_DENSITY : WEB_DENSITY));
    });
}

}  // namespace host
