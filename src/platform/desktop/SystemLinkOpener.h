#pragma once
/// Opens links with the desktop's own opener (xdg-open), started as a child process with no shell between, so
/// that no character of a link is ever read as a command. Links that may not leave the app are refused first.

#include <functional>
#include <string>

#include "runtime/net/LinkOpener.h"

namespace platform::desktop {

class SystemLinkOpener : public runtime::LinkOpener {
public:
    /// `program` is looked up on PATH and gets the link as its one argument; `opened` hears each link let out.
    explicit SystemLinkOpener(std::string program = "xdg-open", std::function<void(const std::string&)> opened = {});

    bool open(const std::string& url) override;

private:
    std::string program_;
    std::function<void(const std::string&)> opened_;
};

}  // namespace platform::desktop
