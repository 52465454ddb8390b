#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/DesktopPaths.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

TEST(DesktopPaths, DataLivesInTheXdgDataFolder)
{
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"/xdg/data", "/home/ada", "/xdg/data/glimmerhall"},
        {std::nullopt, "/home/ada", "/home/ada/.local/share/glimmerhall"},
        {"relative/data", "/home/ada", "/home/ada/.local/share/glimmerhall"},
    };
    for (const auto& c : cases) {
        PathSources sources;
        sources.dataHome = c.dataHome;
        sources.home = c.home;
        EXPECT_EQ(dataFolder(sources), c.expected);
    }
}

TEST(DesktopPaths, ThePackageLiesBesideTheExecutable)
{
    const fs::path root = fs::temp_directory_path() / fs::path("glimmer-paths-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "build" / "bin");
    fs::create_directories(root / "build" / "package");
    fs::create_directories(root / "usr" / "bin");
    fs::create_directories(root / "usr" / "share" / "glimmerhall");
    fs::create_directories(root / "bare" / "bin");

    PathSources sources;
    sources.executable = root / "build" / "bin" / "glimmerhall";
    EXPECT_EQ(packageFolder(sources), root / "build" / "package");
    sources.executable = root / "usr" / "bin" / "glimmerhall";
    EXPECT_EQ(packageFolder(sources), root / "usr" / "share" / "glimmerhall");
    // Neither exists: the build's place is named, so that the message says where the package was looked for.
    sources.executable = root / "bare" / "bin" / "glimmerhall";
    EXPECT_EQ(packageFolder(sources), root / "bare" / "package");
    sources.packageVariable = "/opt/package";
    EXPECT_EQ(packageFolder(sources), fs::path("/opt/package"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace platform::desktop
