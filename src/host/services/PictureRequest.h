#pragma once
/// Loads one picture for a house advert or a page: from the web (http or https), or from inside the package
/// (a relative path). Whatever arrives must decode as a JPEG, PNG or WebP picture; nothing else is ever taken,
/// and other kinds of address are refused. It answers once, at a later poll: with the picture, or with null.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/Picture.h"
#include "runtime/net/HttpClient.h"

namespace host {

class PictureRequest {
public:
    using Done = std::function<void(runtime::Ref<runtime::Picture> picture)>;

    static constexpr std::size_t MAX_BYTES = std::size_t{8} * 1024 * 1024;
    /// Web pictures come at one pixel a stage unit; our own art at two.
    static constexpr double WEB_DENSITY = 1;

    /// The address a picture is fetched from: a web address as it is, a packaged path as "package:///path";
    /// nothing for any other kind (`file:`, `data:`, a path that climbs out of the package).
    static std::optional<std::string> addressOf(std::string_view imageUrl);

    /// Packaged paths need `http` to read the package (`HttpClient::setPackageReader`).
    PictureRequest(runtime::HttpClient& http, std::string_view imageUrl, Done done);

    bool pending() const { return request_.pending(); }
    void cancel() { request_.cancel(); }

private:
    runtime::HttpHandle request_;
};

}  // namespace host
