// The `config` of an overlay document: what it defaults to, and where its alignment puts the menu layer.

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "host/services/overlays/OverlayConfig.h"
#include "runtime/modules/XmlDocument.h"

namespace host {
namespace {

// Reads small overlay documents and checks the settings taken from them, the place worked out for
// the menu layer and the limits on numbers. This helper wraps a `config` element in the root that
// `OverlayConfig::read` searches, and the tests then question the result. If nothing is read, it
// records a failure and returns a default config, so the remaining checks still run.
OverlayConfig configOf(const std::string& config)
{
    auto document = runtime::XmlDocument::parse("<promotion>" + config + "</promotion>");
    EXPECT_TRUE(document.ok());
    auto read = OverlayConfig::read(document->root());
    EXPECT_TRUE(read.has_value()) << config;
    return read.value_or(OverlayConfig{});
}

constexpr runtime::Size LANDSCAPE{1024, 600};
constexpr runtime::Size PORTRAIT{600, 1024};
// The height is written in hexadecimal, which has to be understood: 0x87 is 135.
const char* const PANEL = R"(<config width="450" height="0x87" alignX="right" alignY="top"/>)";

TEST(OverlayConfigTest, TheEntrysWordsOrTheDocumentsPlaceTheMenuLayer)
{
    struct Case {
        const char* config;
        runtime::Size area;
        const char* x;
        const char* y;
        runtime::Point place;
    };
    // "useDefault" falls back on the document's own word. In the first case x is (1024 - 450) / 2
    // = 287 and y is 600 - 135 = 465. "right" gives 1024 - 450 = 574 in landscape and 600 - 450 =
    // 150 in portrait. Words that aren't known exactly, such as "middle" or "Center" with a
    // capital, give 0.
    const Case cases[] = {
        {PANEL, LANDSCAPE, "center", "bottom", {287, 465}},
        {PANEL, LANDSCAPE, "useDefault", "useDefault", {574, 0}},
        {PANEL, PORTRAIT, "useDefault", "useDefault", {150, 0}},
        // An entry with only a vertical word leaves the horizontal one empty: left, whatever the document says.
        {PANEL, LANDSCAPE, "", "bottom", {0, 465}},
        {PANEL, LANDSCAPE, "middle", "Center", {0, 0}},
        // Without a size, "right" puts the layer's left edge at the area's right edge.
        {R"(<config alignX="right" alignY="center"/>)", LANDSCAPE, "useDefault", "useDefault", {1024, 300}},
    };
    for (const auto& test : cases) {
        const auto place = configOf(test.config).menuPlace(test.area, test.x, test.y);
        EXPECT_DOUBLE_EQ(place.x, test.place.x) << test.config << " " << test.x << "," << test.y;
        EXPECT_DOUBLE_EQ(place.y, test.place.y) << test.config << " " << test.x << "," << test.y;
    }
}

TEST(OverlayConfigTest, DefaultsAndExactLocationWords)
{
    // The first `config` counts: the second one's `visibleOn` must not show up in the result.
    const auto bare = configOf("<config/><config visibleOn=\"main_menu\"/>");
    EXPECT_TRUE(bare.visibleOn.empty());
    EXPECT_EQ(bare.defaultMenu, "root");
    EXPECT_EQ(bare.layerPosition, 1);
    EXPECT_TRUE(bare.autoHide);
    EXPECT_EQ(bare.background.fill, OverlayBackground::Fill::None);
    EXPECT_FALSE(bare.initialMenu);

    const auto full = configOf(R"(<config visibleOn="game_end,main_menu, level_end" autoHide="false"
        defaultMenu="7" layerPosition="5"><background type="black" alpha=".6"/>
        <initialMenu type="determinedByVariable" varName="{notifyChannel}" ifTrue="101" ifFalse="102"/></config>)");
    // The list is split at commas without trimming, so the third entry is " level_end" with its
    // blank, and a state has to match an entry exactly, capitals included.
    EXPECT_TRUE(full.visibleAt("main_menu"));
    EXPECT_FALSE(full.visibleAt("level_end"));
    EXPECT_TRUE(full.visibleAt(" level_end"));
    EXPECT_FALSE(full.visibleAt("Main_menu"));
    EXPECT_FALSE(full.autoHide);
    EXPECT_EQ(full.defaultMenu, "7");
    EXPECT_EQ(full.layerPosition, 5);
    EXPECT_EQ(full.background.fill, OverlayBackground::Fill::Black);
    EXPECT_DOUBLE_EQ(full.background.alpha, 0.6);
    ASSERT_TRUE(full.initialMenu);
    // The variable's name is kept as written, braces included.
    EXPECT_EQ(full.initialMenu->varName, "{notifyChannel}");

    // A chooser of a type other than "determinedByVariable" is left out, even if it has an
    // `ifTrue`.
    const auto otherChooser = configOf(R"(<config><initialMenu type="byDay" ifTrue="1"/></config>)");
    EXPECT_FALSE(otherChooser.initialMenu);

    // No `config` at all gives an empty result, unlike an empty `config`, which gives the
    // defaults.
    auto none = runtime::XmlDocument::parse("<promotion><menu id=\"root\"/></promotion>");
    EXPECT_FALSE(OverlayConfig::read(none->root()));
}

// A downloaded document may hold any number; the whole numbers and colours read from it stay in their range.
TEST(OverlayConfigTest, NumbersPastTheirRangeAreTakenAtTheNearerEnd)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    constexpr std::uint32_t WHITE = 0xFFFFFFFF;
    struct Case {
        const char* value;
        int whole;
        std::uint32_t colour;
    };
    // Fractions are cut towards zero, so -2.5 becomes -2 as a whole number, while a colour can't
    // go below 0. 4294967296 is one more than 0xFFFFFFFF, so it is past the end for colours too.
    // "nan" is no number to hold at either end: the whole number takes the caller's fallback, 7,
    // and the colour is 0.
    const Case cases[] = {
        {"3.7", 3, 3},
        {"-2.5", -2, 0},
        {"0x1A0B03", 0x1A0B03, 0x1A0B03},
        {"99444444444444444444444444444444444444444444", MOST, WHITE},
        {"-1e119", LEAST, 0},
        {"4294967296", MOST, WHITE},
        {"nan", 7, 0},
    };
    for (const auto& test : cases) {
        const std::string item = std::string(R"(<item n=")") + test.value + R"("/>)";
        auto document = runtime::XmlDocument::parse(item);
        ASSERT_TRUE(document.ok()) << item;
        EXPECT_EQ(overlayWhole(document->root(), "n", 7), test.whole) << test.value;
        EXPECT_EQ(overlayColour(document->root(), "n"), test.colour) << test.value;
    }
    // The same limit has to hold when the number comes in through a `config`, not just in a direct
    // call of the reading function.
    const std::string huge = R"(<config layerPosition="99444444444444444444444444444444444444444444"/>)";
    EXPECT_EQ(configOf(huge).layerPosition, MOST);
}

}  // namespace
}  // namespace host
