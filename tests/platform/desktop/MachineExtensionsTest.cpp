/*
 * Checks the desktop machine's stored device id and the extensions that report an identity and
 * write the log. The id test works on a real folder of its own and calls deviceId repeatedly to
 * tell a kept id from a new one. The extension test passes in a fixed identity and a recording
 * callback, so it needs neither a file nor a real log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/desktop/DeviceId.h"
#include "platform/desktop/MachineExtensions.h"
#include "runtime/extensions/ExtensionValue.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

TEST(DeviceId, IsMadeOnceAndKeptInTheDataFolder)
{
    const fs::path folder = fs::temp_directory_path() / ("glimmer-device-" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left, so that the first call
    // really makes an id.
    fs::remove_all(folder);
    // The "data" folder does not exist yet, so deviceId has to create it along with the file.
    const auto first = deviceId(folder / "data");
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(deviceId(folder / "data"), first);

    // A damaged file is replaced by a fresh identity, which is kept from then on.
    std::ofstream(folder / "data" / "device-id") << "not an id\n";
    const auto second = deviceId(folder / "data");
    EXPECT_NE(second, first);
    EXPECT_EQ(deviceId(folder / "data"), second);
    fs::remove_all(folder);
}

TEST(MachineExtensions, AnswerTheIdentityAndWriteTheSystemLog)
{
    // Declared before the set, whose callback refers to it, so the list outlives the callback.
    std::vector<std::string> lines;
    auto set = makeMachineExtensions({"abc123", "glimmerhall"}, [&](std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + "|" + std::string(message));
    });
    const auto device = set->find(ExtensionIds::DEVICE_IDENTITY);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->invoke("getTovid", {}), "abc123");
    EXPECT_EQ(device->invoke("getPackageName", {}), "glimmerhall");

    const auto tools = set->find(ExtensionIds::WRAPPER_TOOLS);
    ASSERT_TRUE(tools);
    tools->invoke("logDebug", {"ZKGameWrapper", "immediateStartup()"});
    EXPECT_EQ(lines, std::vector<std::string>{"ZKGameWrapper|immediateStartup()"});
    EXPECT_EQ(tools->invoke("getInstalledPackages", {}), "");
    EXPECT_THROW(tools->invoke("launchNabiStore", {"app"}), runtime::ExtensionError);
    // An unknown id finds nothing and does not throw.
    EXPECT_FALSE(set->find("com.vendor.ads"));
}

}  // namespace
}  // namespace platform::desktop
