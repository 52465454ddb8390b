#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/desktop/DeviceId.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

TEST(DeviceId, IsMadeOnceAndKeptInTheDataFolder)
{
    const fs::path folder = fs::temp_directory_path() / ("glimmer-device-" + std::to_string(getpid()));
    fs::remove_all(folder);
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

}  // namespace
}  // namespace platform::desktop
