#pragma once
/// The headless link opener: it opens nothing, and reports each link that the desktop would have let out to the
/// record of the run.

#include <functional>
#include <string>

#include "runtime/net/LinkOpener.h"

namespace platform::headless {

class ReportingLinkOpener : public runtime::LinkOpener {
public:
    explicit ReportingLinkOpener(std::function<void(const std::string& url)> opened) : opened_(std::move(opened)) {}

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
