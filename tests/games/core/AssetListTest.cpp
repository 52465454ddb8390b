/*
 * Checks how AssetList turns layout XML into entries and what it says of lists with mistakes.
 * Literal XML goes through parse, whose result is asked for ok() before its entries are read.
 * Malformed numbers do not fail the parse but fall back to a value, whereas text that is not XML
 * does fail it; check() then names assets whose missing attributes would hide them.
 */
#include "games/core/AssetList.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace games {
namespace {

TEST(AssetList, ReadsAssetsInOrderWithTheListsNumberAndFlagRules)
{
    const auto list = AssetList::parse(R"(<data>
  <!-- a comment -->
  <asset type="main_btn" name="plate" btnName="play" pX="0x20" pY="-84.5" sX="1" sY="1" alpha="1" rot="90"
         adjustPos="0" sceneNum="7" windowToDestroy="0" removeListener="2" hoType="6" memoCount="9" showDialog="-1">
    <btnText text="Play" font="_Call421" size="46" color="0x352F24" width="1" align="center" pX="-40" pY="-30"
             bold="true"/>
  </asset>
  <note type="g"/>
  <asset type="bd" name="star" bdName="star2" sX="one"/>
</data>)");
    ASSERT_TRUE(list.ok()) << list.error();
    // The comment and the note element make no entries, and btnText becomes the label of its
    // asset, so two remain.
    ASSERT_EQ(list->entries().size(), 2U);

    const AssetEntry& play = list->entries()[0];
    EXPECT_EQ(play.key(), "play");
    EXPECT_EQ(play.pX, 32);
    EXPECT_EQ(play.pY, -84.5);
    EXPECT_EQ(play.rot, 90);
    EXPECT_EQ(play.adjustPos, false);
    EXPECT_EQ(play.sceneNum, 7U);
    EXPECT_EQ(play.windowToDestroy, false);
    // A flag need not be 1: the 2 in the list reads as true.
    EXPECT_EQ(play.removeListener, true);
    EXPECT_EQ(play.hoType, 6);
    EXPECT_EQ(play.memoCount, 9U);
    EXPECT_EQ(play.showDialog, -1);
    ASSERT_TRUE(play.label);
    EXPECT_EQ(play.label->text, "Play");
    EXPECT_EQ(play.label->color, 0x352F24U);
    EXPECT_EQ(play.label->size, 46U);
    EXPECT_EQ(play.label->x, -40);

    const AssetEntry& star = list->entries()[1];
    // The key comes from bdName where it is given, and sX="one", being no number, reads as 0.
    EXPECT_EQ(star.key(), "star2");
    EXPECT_EQ(star.sX, 0);
    EXPECT_FALSE(star.adjustPos);
    EXPECT_FALSE(star.label);
    EXPECT_EQ(list->find("star2"), &star);
}

TEST(AssetList, ALabelColourOutOfRangeReadsAsEveryWholeNumberOfAList)
{
    // Below zero or past any whole number reads as 0; past the colours, as the last of them.
    const struct {
        const char* color;
        std::uint32_t read;
    } cases[] = {{"-5", 0}, {"1e30", 0}, {"0x1FFFFFFFF", 0xFFFFFFFFU}, {"255.75", 255}};
    // 0x1FFFFFFFF takes 33 bits, so it is held at 0xFFFFFFFF, and 255.75 drops its fraction.
    for (const auto& c : cases) {
        const auto list = AssetList::parse(fmt::format(R"(<data><asset type="main_btn" name="play">
  <btnText text="Play" color="{}"/></asset></data>)",
                                                       c.color));
        ASSERT_TRUE(list.ok()) << c.color;
        ASSERT_TRUE(list->entries().at(0).label) << c.color;
        EXPECT_EQ(list->entries()[0].label->color, c.read) << c.color;
    }
}

TEST(AssetList, TheCheckTellsPlacedAssetsLeftInvisibleByMissingAttributes)
{
    const auto list = AssetList::parse(R"(<data>
  <asset type="g" name="back" pX="0" pY="0" sX="1" sY="1" alpha="1" rot="0"/>
  <asset type="bd" name="star" bdName="star1" pX="0" pY="0" sX="1" sY="1" alpha="0" rot="0"/>
  <asset type="g" name="shade" sX="1"/>
  <asset type="text" name="page"/>
</data>)");
    ASSERT_TRUE(list.ok());
    const std::vector<std::string> problems = list->check();
    // Only shade is reported: star sets alpha="0" itself, which is no missing attribute, back is
    // complete, and a text asset may leave its placing out.
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].find("\"shade\""), std::string::npos);
    EXPECT_NE(problems[0].find("sY, alpha"), std::string::npos);
}

TEST(AssetList, TextThatIsNoXmlIsRefused)
{
    EXPECT_FALSE(AssetList::parse("<data><asset").ok());
}

}  // namespace
}  // namespace games
