/*
 * Checks where debug lines go for each "dbg" choice and how the on-screen panel shrinks when
 * clicked. Lines reach the system log through the wrapper-tools extension, whose calls the
 * recording platform keeps, while the panel is a child of the root container given in SetUp().
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "RecordingPlatform.h"
#include "host/core/DebugLog.h"
#include "host/core/DeviceExtensions.h"
#include "runtime/text/TextFixtures.h"

namespace {

std::shared_ptr<const runtime::FontLibrary> packageFonts()
{
    // Function-local static, so the fonts are loaded once and shared by all tests in the program.
    static const auto fonts = std::make_shared<runtime::FontLibrary>(runtime::testing::packageFonts());
    return fonts;
}

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform.addExtension(std::string(host::ExtensionIds::WRAPPER_TOOLS));
        log.setPanelHost(root.get(), packageFonts());
    }
    std::vector<std::string> systemLines() const
    {
        std::vector<std::string> lines;
        for (const auto& call : platform.calls) {
            // Joins tag and text as "tag|text", so one comparison covers both arguments.
            lines.push_back(bridge::textArg(call.args, 0) + "|" + bridge::textArg(call.args, 1));
        }
        return lines;
    }

    host::testing::RecordingPlatform platform;
    host::DeviceExtensions extensions{platform};
    host::DebugLog log{platform, extensions};
    runtime::Ref<runtime::Container> root = runtime::make<runtime::Container>();
};

TEST_F(DebugLogTest, DbgChoosesWhereLinesGo)
{
    log.configure(std::nullopt);
    log.textDebug("quiet");
    log.systemLog("immediateStartup()");
    EXPECT_EQ(systemLines(), std::vector<std::string>{"ZKGameWrapper|immediateStartup()"});
    EXPECT_EQ(log.panel(), nullptr);

    log.configure("logcat");
    log.textDebug("to the system log");
    EXPECT_EQ(systemLines().back(), "ZKGameWrapper|to the system log");
    EXPECT_EQ(log.panel(), nullptr) << "logcat shows no panel";

    log.configure("true");
    log.textDebug("on screen");
    ASSERT_NE(log.panel(), nullptr);
    // The last child is drawn on top, so the panel covers whatever else the root holds.
    EXPECT_EQ(root->childAt(root->numChildren() - 1), log.panel());
    EXPECT_EQ(log.panelText(), "on screen\n");
    EXPECT_EQ(platform.traces.back(), "[DEBUG]on screen");
    EXPECT_EQ(systemLines().back(), "ZKGameWrapper|on screen");
}

TEST_F(DebugLogTest, ClicksDropTheOldestCharactersThenHideThePanel)
{
    log.configure("true");
    // The line break makes it 1200 characters. Each click drops 500, giving 700 and then 200; the
    // third finds fewer than 500, so it empties and hides the panel.
    log.textDebug(std::string(1199, 'x'));
    ASSERT_EQ(log.panelText().size(), 1200U);
    log.clickPanel();
    EXPECT_EQ(log.panelText().size(), 700U);
    log.clickPanel();
    EXPECT_EQ(log.panelText().size(), 200U);
    log.clickPanel();
    EXPECT_EQ(log.panelText(), "");
    EXPECT_FALSE(log.panel()->visible());
    log.textDebug("back");
    EXPECT_TRUE(log.panel()->visible()) << "the next line shows it again";
}

}  // namespace
