/*
 * Checks the rules that choose the data and documents folders, and the listing of network
 * interfaces. The folder functions take their inputs from a PathSources value, so the tables below
 * can try combinations without touching the real environment or home folder. The interface test
 * mixes fixed bytes with the list of the machine it runs on, and therefore relies only on the
 * loopback entry.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/desktop/DesktopPaths.h"
#include "platform/desktop/NetworkInterfaces.h"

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
    // An absolute data home wins. When it is unset or relative, the folder falls back to
    // .local/share under the home folder.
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

TEST(DesktopPaths, PicturesGoToTheXdgDocumentsFolder)
{
    struct Case {
        std::optional<std::string> variable;
        std::optional<std::string> userDirs;
        fs::path expected;
    };
    const std::string named = "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n"
                              "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
    // The order of choice is the variable, then the entry in the user-dirs text, then Documents
    // under home. A relative path is passed over at either step: "relative/docs" gives way to the
    // file's $HOME/Papers, which becomes /home/ada/Papers, and a bare "Papers" in the file gives
    // way to /home/ada/Documents. The path with a space shows that the quoted value is taken
    // whole.
    const std::vector<Case> cases = {
        {"/mnt/docs", named, "/mnt/docs"},
        {"relative/docs", named, "/home/ada/Papers"},
        {std::nullopt, "XDG_DOCUMENTS_DIR=\"/srv/ada docs\"\n", "/srv/ada docs"},
        {std::nullopt, "XDG_DOCUMENTS_DIR=\"Papers\"\n", "/home/ada/Documents"},
        {std::nullopt, "XDG_DESKTOP_DIR=\"$HOME/Desk\"\n", "/home/ada/Documents"},
        {std::nullopt, std::nullopt, "/home/ada/Documents"},
    };
    for (const auto& c : cases) {
        PathSources sources;
        sources.home = "/home/ada";
        sources.documentsVariable = c.variable;
        sources.userDirs = c.userDirs;
        EXPECT_EQ(documentsFolder(sources), c.expected) << c.userDirs.value_or("no user-dirs.dirs");
    }
}

TEST(DesktopPaths, NetworkInterfacesNameTheirHardwareAddresses)
{
    const unsigned char card[] = {0x02, 0x1a, 0xff, 0x00, 0x0b, 0xc0};
    const unsigned char none[] = {0, 0, 0, 0, 0, 0};
    // Each byte becomes two lower-case hex digits, with the leading zero kept, so 0x0b reads "0b".
    // Six zero bytes count as no address and give empty text.
    EXPECT_EQ(hardwareAddressText(card, sizeof card), "02:1a:ff:00:0b:c0");
    EXPECT_EQ(hardwareAddressText(none, sizeof none), "");

    // Every Linux machine has a loopback interface, with an address and no hardware address.
    const auto list = listNetworkInterfaces();
    const auto loopback = std::find_if(list.begin(), list.end(), [](const auto& each) { return each.loopback; });
    // Stops the test here if no loopback was found, since the lines below dereference the
    // iterator.
    ASSERT_NE(loopback, list.end());
    EXPECT_TRUE(loopback->hardwareAddress.empty());
    EXPECT_NE(std::find(loopback->addresses.begin(), loopback->addresses.end(), "127.0.0.1"),
              loopback->addresses.end());
    // An interface with several addresses must gather them in one entry, so no entry may equal
    // another in the list.
    for (const auto& each : list) {
        EXPECT_EQ(std::count(list.begin(), list.end(), each), 1) << "one entry for each name: " << each.name;
    }
}

}  // namespace
}  // namespace platform::desktop
