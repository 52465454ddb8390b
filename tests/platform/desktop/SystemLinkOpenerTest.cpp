/*
 * Checks that SystemLinkOpener starts a program with the link as one untouched argument, and that
 * a refused link starts nothing. The fixture writes a small script to act as the opener; it runs
 * as a separate process and leaves the link in a file, which the test waits for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/desktop/SystemLinkOpener.h"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

/// An opener of our own that writes the one argument it got, so that the test sees what a shell would mangle.
struct RecordingOpener : ::testing::Test {
    // The paths below are built from this one, so it must stay declared first.
    fs::path folder = fs::temp_directory_path() / ("glimmer-opener-" + std::to_string(::getpid()));
    fs::path script = folder / "opener";
    fs::path written = folder / "link";

    void SetUp() override
    {
        fs::create_directories(folder);
        // The script writes to a ".part" file and then renames it, so the waiting test never sees
        // a half-written link. Its printf adds no line end, which keeps the comparison exact.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << written.string() << ".part'\nmv '"
                              << written.string() << ".part' '" << written.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Waits up to 2 seconds (200 x 10 ms). If the file never appears, the result is empty text.
    std::string waitForLink()
    {
        for (int tries = 0; tries < 200 && !fs::exists(written); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(written);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(RecordingOpener, HandsTheLinkOverWithNoShellBetween)
{
    std::vector<std::string> opened;
    SystemLinkOpener opener(script.string(), [&](const std::string& url) { opened.push_back(url); });
    // A shell would split this at ";" and "&" and run the parts in $( ) and backquotes.
    const std::string link = "https://example.com/?q=a;touch${IFS}x&r=$(id)`id`'\"|>out";
    EXPECT_TRUE(opener.open(link));
    EXPECT_EQ(waitForLink(), link);
    EXPECT_EQ(opened, std::vector<std::string>{link});
}

TEST_F(RecordingOpener, RefusedLinksStartNothing)
{
    std::vector<std::string> opened;
    SystemLinkOpener opener(script.string(), [&](const std::string& url) { opened.push_back(url); });
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(SystemLinkOpener((folder / "missing").string()).open("https://example.com"));
    // The opener runs on its own, so a wrongly started one gets time to write before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(written));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace platform::desktop
