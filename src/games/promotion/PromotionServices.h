#pragma once
/// What the run lends a game's promotion: the web client and picture queue, the package, the connectivity
/// monitor, the promotion server's address, the running app's id, a browser for web links and the log.

#include <functional>
#include <string>
#include <string_view>

#include "runtime/events/Object.h"

namespace runtime {
class Connectivity;
class FileFolder;
class HttpClient;
class ImageQueue;
class LinkOpener;
}  // namespace runtime

namespace games {

struct PromotionServices {
    runtime::HttpClient& http;
    /// Loads from the server's addresses and from paths within the package alike.
    runtime::ImageQueue& images;
    const runtime::FileFolder& package;
    /// Decides, at each use, whether the server is asked; none means always offline.
    runtime::Ref<runtime::Connectivity> connectivity;
    /// The promotion server's base, ending in "/"; empty means the packaged copy serves.
    std::string serverUrl;
    std::string appId;
    /// Opens web links; none means Play on a web link does nothing.
    runtime::LinkOpener* browser = nullptr;
    std::function<void(std::string_view)> log;
};

}  // namespace games
