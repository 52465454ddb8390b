#include <chrono>
#include <memory>

#include <fmt/format.h>

#include "app/AppMain.h"
#include "app/AppWorld.h"
#include "platform/common/LeakCheck.h"
#include "platform/common/PackageFolder.h"
#include "platform/common/ProcessHeap.h"
#include "platform/desktop/DesktopMachine.h"
#include "runtime/render/GlCompositor.h"

namespace {

runtime::CompositorFactory glCompositor()
{
    return [](runtime::FramePresenter present) { return std::make_unique<runtime::GlCompositor>(std::move(present)); };
}

std::uint64_t freshSeed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// Pango has fontconfig load the machine's default configuration once per process, and fontconfig loses a few
// bytes while parsing it; those are not ours to free, so a sanitizer build's leak check leaves them out.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv)
{
    platform::common::setUpProcessHeap();
    app::Options options;
    if (auto exitCode = app::parseOptions(argc, argv, options)) {
        return *exitCode;
    }
    // The descriptor is checked before any window opens, so that a wrong one shows no window at all.
    const auto package = platform::common::packageFolderOfProcess();
    const auto descriptor = app::descriptorPath(options, package);
    if (const auto problem = app::checkDescriptor(descriptor)) {
        fmt::print(stderr, "glimmerhall: {}\n", *problem);
        return 1;
    }

    platform::desktop::DesktopOptions desktop;
    desktop.dataDir = options.dataDir;
    desktop.arguments.assign(argv + 1, argv + argc);
    desktop.trace = options.trace;
    desktop.compositor = glCompositor();
    std::string error;
    auto machine = platform::desktop::DesktopMachine::open(std::move(desktop), error);
    if (!machine) {
        fmt::print(stderr, "glimmerhall: {}\n", error);
        return 1;
    }
    int exitCode = 0;
    {
        app::AppWorld world(*machine, options, descriptor, freshSeed());
        exitCode = world.runner().run();
    }
    platform::common::checkLeaksBeforeGlGoes();
    machine.reset();
    return exitCode;
}
