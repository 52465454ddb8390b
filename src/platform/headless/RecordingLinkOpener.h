#pragma once
/// The headless link opener: it opens nothing, and records each link that the desktop would have let out.

#include <functional>
#include <string>

#include "runtime/net/LinkOpener.h"

namespace platform::headless {

class RecordingLinkOpener : public runtime::LinkOpener {
public:
    explicit RecordingLinkOpener(std::function<void(const std::string& url)> opened) : opened_(std::move(opened)) {}

    bool open(const std::string& url) override
    {
        if (!runtime::isOpenableLink(url)) {
            return false;
        }
        opened_(url);
        return true;
    }

private:
    std::function<void(const std::string&)> opened_;
};

}  // namespace platform::headless
