/*
 * Checks how text becomes settings: an XML descriptor is read into `ALSettings`, packed strings
 * are split into sub settings and config variables, and `GameConfig` puts its values in place of
 * tokens. The tests build their own objects and share just the constant descriptor, so they need
 * no fixture and no order. Where inputs stand in a table, the input is printed on failure, because
 * the line number is the same for all rows.
 */
#include <gtest/gtest.h>

#include "host/core/ALSettings.h"
#include "host/core/GameConfig.h"

namespace {

using host::ALSettings;

// One document holds a case for each reading rule tested below: `lang` under two prefixes, blanks
// around a value, an empty value and a repeated key. Editing an element here can quietly take its
// case away.
constexpr std::string_view DESCRIPTOR = R"(<?xml version="1.0"?>
<application xmlns="urn:glimmerhall:descriptor" xmlns:aaa="urn:glimmerhall:extra">
  <id>com.glimmerhall.hall</id>
  <versionNumber>1.2.3</versionNumber>
  <initialWindow><renderMode>gpu</renderMode><aspectRatio>landscape</aspectRatio></initialWindow>
  <description>
    <text xml:lang="ctx">  googleplay  </text>
    <text xml:lang="adm"></text>
    <text aaa:lang="lts">id,abc;timer,5000</text>
    <text xml:lang="dup">first</text>
    <text xml:lang="dup">second</text>
    <text xml:lang="cox">1.5</text>
  </description>
  <extensions><extensionID>com.talvik.wrappertools</extensionID></extensions>
  <build><value name="hiddenModePhrase">qaz.kol58</value></build>
</application>)";

TEST(ALSettingsTest, ReadsTheDescriptorWhateverItsNamespaces)
{
    std::string error;
    const auto settings = ALSettings::fromText(DESCRIPTOR, &error);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(settings.applicationId(), "com.glimmerhall.hall");
    EXPECT_EQ(settings.version(), "1.2.3");
    EXPECT_EQ(settings.renderMode(), "gpu");
    EXPECT_EQ(settings.orientation(), "landscape");
    EXPECT_EQ(settings.getSetting("ctx"), "googleplay") << "blanks at both ends are dropped";
    EXPECT_EQ(settings.getSetting("adm"), "") << "an empty value sets its key";
    EXPECT_TRUE(settings.has("adm"));
    EXPECT_EQ(settings.getSetting("dup"), "second") << "a later element replaces an earlier one";
    EXPECT_EQ(settings.getSetting("lts"), "id,abc;timer,5000") << "a prefixed attribute reads under its plain name";
    EXPECT_FALSE(settings.has("dbg"));
    // The fallback 1 differs from the stored 1.5, so a lookup that failed would show. `coy` is not
    // in the descriptor and does get the fallback.
    EXPECT_DOUBLE_EQ(settings.number("cox", 1), 1.5);
    EXPECT_DOUBLE_EQ(settings.number("coy", 1), 1);
    EXPECT_TRUE(settings.hasExtension("com.talvik.wrappertools"));
    EXPECT_EQ(settings.buildValue("hiddenModePhrase"), "qaz.kol58");
}

TEST(ALSettingsTest, ADescriptorWithoutSettingsOrThatIsNoXmlLeavesEveryKeyUnset)
{
    std::string error;
    // The text ends with two elements open. The failure is told through `error` while a usable
    // object still comes back, so callers can ask for keys without a check first.
    const auto broken = ALSettings::fromText("<application><description>", &error);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(broken.has("ctx"));
    const auto bare = ALSettings::fromText("<application><id>x</id></application>");
    EXPECT_FALSE(bare.has("ctx"));
    EXPECT_EQ(bare.applicationId(), "x");
}

TEST(ALSettingsTest, SubSettings)
{
    ALSettings settings;
    settings.set("lts", "id,abc;timer,5000");
    // Entries part at `;`, and a name parts from its value at the first comma: `id,abc,def` gives
    // `id` the value `abc`, and `x` has none.
    settings.set("two", "id,abc,def;x");
    EXPECT_EQ(settings.getSubSetting("lts", "timer"), "5000");
    EXPECT_EQ(settings.getSubSetting("lts", "location"), std::nullopt);
    EXPECT_EQ(settings.getSubSetting("two", "id"), "abc") << "text after a second comma is dropped";
    EXPECT_EQ(settings.getSubSetting("two", "x"), std::nullopt) << "an entry without a comma has no value";
    EXPECT_EQ(settings.getSubSetting("unset", "id"), std::nullopt);
}

TEST(GameConfigTest, VarSettingPicksItsSeparator)
{
    // A `|` anywhere makes it the separator and leaves `;` an ordinary character, so `a,1|b,x;y`
    // gives `b` the value `x;y`. Without one, `;` separates. The last row shows that a repeated
    // name keeps its later value.
    const struct {
        std::string_view var;
        std::string_view name;
        std::optional<std::string> value;
    } cases[] = {
        {"a,1;b,2", "b", "2"},    {"a,1|b,x;y", "b", "x;y"}, {"a,1,2", "a", "1"},
        {"a", "a", std::nullopt}, {"a,1;a,3", "a", "3"},
    };
    for (const auto& each : cases) {
        host::GameConfig config;
        std::vector<std::string> lines;
        config.applyVarSetting(each.var, [&](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(config.get(each.name), each.value) << each.var;
        EXPECT_EQ(lines.front(), "Found var values");
    }
    host::GameConfig config;
    std::vector<std::string> lines;
    config.applyVarSetting("a,1", [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines.back(), "Adding variable:a with value:1");
}

TEST(GameConfigTest, ReplaceTextAlwaysEnds)
{
    host::GameConfig config;
    config.set("n", "x");
    // `{a}` turns into `{b}` and that into `x`, so replaced text is searched again. That is also
    // why `self` would never finish without a bound.
    config.set("a", "{b}");
    config.set("b", "x");
    config.set("self", "again {self}");
    config.set("empty", std::nullopt);
    const struct {
        std::string_view text;
        std::string_view expected;
    } cases[] = {
        {"{n} and {n}", "x and x"},
        {"{a}", "x"},
        {"no tokens", "no tokens"},
        {"open { only", "open { only"},
        {"close } only", "close } only"},
        {"} before {n}", "} before x"},
        {"{unknown}!", "!"},
        {"{empty}!", "!"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(config.replaceText(each.text), each.expected) << each.text;
    }
    const auto looped = config.replaceText("{self}");
    // Each pass puts one more `again `, 6 characters, before the token: after 3 passes it would
    // stand at 18. The position therefore counts the passes, and the last token stays in the text.
    EXPECT_EQ(looped.find("{self}"), 0U + std::string("again ").size() * host::GameConfig::MAX_REPLACEMENTS)
        << "a value that holds its own token stops after the bounded passes";
}

}  // namespace
