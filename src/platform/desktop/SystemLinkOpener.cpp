#include "platform/desktop/SystemLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <thread>

extern char** environ;

namespace platform::desktop {

SystemLinkOpener::SystemLinkOpener(std::string program, std::function<void(const std::string&)> opened)
    : program_(std::move(program)), opened_(std::move(opened))
{
}

bool SystemLinkOpener::open(const std::string& url)
{
    if (!runtime::isOpenableLink(url)) {
        return false;
    }
    std::string programArgument = program_;
    std::string linkArgument = url;
    std::array<char*, 3> argv = {programArgument.data(), linkArgument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program_.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    // Some openers stay until the browser they started closes, so the child is reaped beside the app's thread.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    if (opened_) {
        opened_(url);
    }
    return true;
}

}  // namespace platform::desktop
