/*
 * Opens modules with symbol files in XML and checks the symbols read from them, first for a full
 * example and then for a series of faulty files. Reading happens while the module opens: good
 * symbols land in its library, and a fault becomes a message without keeping the module from
 * opening. Each faulty file is therefore put beside the good example, to show that it costs one
 * message and leaves the example's symbols in place.
 */
#include "runtime/modules/ModuleFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestModule.h"

namespace runtime {
namespace {

/// The symbols of the content guide's example, with the pictures they use.
const char* const GUIDE_SYMBOLS = R"(<symbols>
  <picture name="deco_4_0" origin="center"/>
  <picture name="arrow" originX="12" originY="40"/>

  <sprite name="scoreBox">
    <place symbol="plate" x="0" y="0" scaleX="1" scaleY="1" rotation="0" alpha="1" name="back" visible="true"/>
    <rect x="0" y="0" width="200" height="40" radius="6" color="0x000000" alpha="0.5"/>
    <text name="label" x="0" y="8" width="200" font="_Call421" size="24" color="0xFFFFFF" align="center">Score</text>
  </sprite>

  <clip name="cooldown" frameRate="30">
    <frame><place symbol="cooldown_1"/></frame>
    <frame label="ready" hold="10"><place symbol="cooldown_2" name="dial" tween="true" x="5"/></frame>
  </clip>

  <button name="playButton">
    <up><place symbol="play_up"/></up>
    <over><place symbol="play_over"/></over>
    <hit><rect width="180" height="60"/></hit>
  </button>
</symbols>)";

// Builds a module around the given symbol text and adds a file for each picture the example uses,
// since a place that names no symbol would be reported. The files hold just the text "png";
// opening does not decode them.
ModuleContent guideModule(const std::string& symbols)
{
    ModuleContent content = {{"manifest.xml", manifestXml()}, {"symbols/ui/guide.xml", symbols}};
    for (const char* picture : {"deco_4_0", "arrow", "plate", "cooldown_1", "cooldown_2", "play_up", "play_over"}) {
        content[std::string("pictures/") + picture + ".png"] = "png";
    }
    return content;
}

class SymbolFileTest : public ::testing::Test {
protected:
    Result<ModuleFile> open(const ModuleContent& content)
    {
        return ModuleFile::fromBytes(zipOf(content), "ashgrove",
                                     [this](std::string_view message) { messages.emplace_back(message); });
    }

    // Collects what opening the module reports. The tests compare its size as well, so an extra
    // message fails them.
    std::vector<std::string> messages;
};

TEST_F(SymbolFileTest, ReadsTheGuidesSymbols)
{
    const auto module = open(guideModule(GUIDE_SYMBOLS));
    ASSERT_TRUE(module.ok()) << module.error();
    EXPECT_TRUE(messages.empty()) << messages.front();
    const SymbolLibrary& symbols = module->symbols();

    // Origins are resolved against a size, here 100 by 50. The centre gives (50, 25), fixed
    // coordinates stay (12, 40) whatever the size, and "plate", which has no picture element,
    // falls back to the top left.
    EXPECT_EQ(symbols.findAs<PictureSymbol>("deco_4_0")->origin.resolve({100, 50}), (Point{50, 25}));
    EXPECT_EQ(symbols.findAs<PictureSymbol>("arrow")->origin.resolve({100, 50}), (Point{12, 40}));
    EXPECT_EQ(symbols.findAs<PictureSymbol>("plate")->origin.resolve({100, 50}), (Point{0, 0}));

    const auto* box = symbols.findAs<SpriteSymbol>("scoreBox");
    ASSERT_NE(box, nullptr);
    // Parts keep the order of the file: place, rect, text. std::get throws when a part is of
    // another kind, so a wrong order fails the test too.
    ASSERT_EQ(box->parts.size(), 3u);
    const auto& back = std::get<Placement>(box->parts[0]);
    EXPECT_EQ(back.symbol, "plate");
    EXPECT_EQ(back.name, "back");
    const auto& shade = std::get<RectShape>(box->parts[1]);
    EXPECT_EQ(shade.width, 200);
    EXPECT_EQ(shade.radius, 6);
    EXPECT_EQ(shade.alpha, 0.5);
    const auto& label = std::get<TextShape>(box->parts[2]);
    EXPECT_EQ(label.text, "Score");
    EXPECT_EQ(label.width, 200);
    EXPECT_EQ(label.font, "_Call421");
    EXPECT_EQ(label.color, 0xFFFFFFu);
    EXPECT_EQ(label.align, TextShape::Align::Center);
    EXPECT_FALSE(label.shadow);

    const auto* cooldown = symbols.findAs<ClipSymbol>("cooldown");
    ASSERT_NE(cooldown, nullptr);
    EXPECT_EQ(cooldown->frameRate, 30);
    ASSERT_EQ(cooldown->frames.size(), 2u);
    // A frame without a hold lasts for 1, and the second one holds for 10, so the clip's length
    // below is 11 although it has two frames.
    EXPECT_EQ(cooldown->frames[0].hold, 1);
    EXPECT_EQ(cooldown->frames[1].label, "ready");
    EXPECT_EQ(cooldown->length(), 11);
    const auto& dial = std::get<Placement>(cooldown->frames[1].parts[0]);
    EXPECT_TRUE(dial.tween);
    EXPECT_EQ(dial.x, 5);
    EXPECT_EQ(dial.scaleX, 1) << "a place's defaults leave the symbol as it is";
    EXPECT_EQ(dial.alpha, 1);
    EXPECT_TRUE(dial.visible);

    const auto* play = symbols.findAs<ButtonSymbol>("playButton");
    ASSERT_NE(play, nullptr);
    // The button gives its own over state but no down state, so over shows "play_over" while down
    // repeats the up state's "play_up".
    EXPECT_EQ(std::get<Placement>(play->over[0]).symbol, "play_over");
    EXPECT_EQ(std::get<Placement>(play->down[0]).symbol, "play_up") << "a missing state is the up state";
    EXPECT_EQ(std::get<RectShape>(play->hit[0]).height, 60);
}

TEST_F(SymbolFileTest, TellsOfEachFaultAndKeepsTheRest)
{
    // `file` is the whole symbol file, and `says` is a fragment of the one message it must cause.
    struct Case {
        const char* file;
        const char* says;
    };
    // Some cases sit just past a limit or break a rule across symbols. The colour 0x1000000 is one
    // more than the largest, 0xFFFFFF. A sprite called "plate" clashes with the picture file of
    // that name, and "ghost" describes a picture that has no file. The two sprites that place each
    // other are reported once, as the path a > b > a, not once for each.
    const std::vector<Case> cases = {
        {R"(<symbols><sprite name="a"><place x="1"/></sprite></symbols>)", "sprite \"a\": place without a symbol"},
        {R"(<symbols><sprite name="a"><place symbol="plate" x="ten"/></sprite></symbols>)", "x=\"ten\" is no number"},
        {R"(<symbols><sprite name="a"><place symbol="plate" rotaton="5"/></sprite></symbols>)",
         "unknown attribute \"rotaton\""},
        {R"(<symbols><sprite name="a"><circle/></sprite></symbols>)", "unknown element <circle>"},
        {R"(<symbols><sprite name="a"><place symbol="nothing"/></sprite></symbols>)",
         "sprite \"a\" places \"nothing\", which is no symbol"},
        {R"(<symbols><sprite name="plate"/></symbols>)", "the name is taken by a picture"},
        {R"(<symbols><picture name="ghost" origin="center"/></symbols>)", "no picture of that name"},
        {R"(<symbols><clip name="a"><frame hold="0"/></clip></symbols>)", "hold must be"},
        {R"(<symbols><button name="a"><over/></button></symbols>)", "needs an up state"},
        {R"(<symbols><sprite name="a"><text align="middle"/></sprite></symbols>)", "align=\"middle\""},
        {R"(<symbols><sprite name="a"><rect color="0x1000000"/></sprite></symbols>)", "is no colour"},
        {R"(<symbols><sprite name="a"><place symbol="b"/></sprite><sprite name="b"><place symbol="a"/></sprite>
            </symbols>)",
         "symbol \"a\" contains itself (a > b > a)"},
        {R"(<symbols><sprite name="a">)", "symbols/ui/broken.xml does not parse"},
        {R"(<layout/>)", "not <symbols>"},
    };
    for (const Case& c : cases) {
        // The fixture's list is shared by all the cases, so it has to be emptied before each one
        // is counted.
        messages.clear();
        ModuleContent content = guideModule(GUIDE_SYMBOLS);
        content["symbols/ui/broken.xml"] = c.file;
        const auto module = open(content);
        // Even a file that does not parse leaves the module usable, unlike a broken manifest.
        ASSERT_TRUE(module.ok()) << module.error();
        // Exactly one message: a fault must be told, and must not set off others that follow from
        // it.
        ASSERT_EQ(messages.size(), 1u) << c.file << "\n" << ::testing::PrintToString(messages);
        EXPECT_TRUE(messages[0].starts_with("module \"ashgrove\": ")) << messages[0];
        EXPECT_NE(messages[0].find(c.says), std::string::npos) << messages[0];
        // "scoreBox" comes from the example's own file, so finding it shows that a fault stays
        // within the file that has it.
        EXPECT_NE(module->symbols().findAs<SpriteSymbol>("scoreBox"), nullptr) << "the other file still counts";
    }
}

}  // namespace
}  // namespace runtime
