/*
 * Checks how attribute text becomes numbers, integers and flags, and which documents the parser
 * turns down. parseNumber() tells bad text apart from zero, while the attribute readers fold bad
 * and absent values into 0.
 */
#include "runtime/modules/XmlDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace runtime {
namespace {

TEST(XmlDocument, ReadsNumbersAndFlagsByTheAssetListRules)
{
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // The whole text must be a number, apart from surrounding blanks: "12px" and "0x1G" give
    // nothing instead of their leading part. The words "inf" and "nan" are refused too, although
    // the standard library's parsers take them.
    const Case cases[] = {
        {"12", 12},
        {"-84", -84},
        {"0.5", 0.5},
        {" 7 ", 7},
        {"+3", 3},
        {"1e3", 1000},
        {"0x352F24", 0x352F24},
        {"0XfF", 255},
        {"0x", std::nullopt},
        {"0x1G", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12px", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseNumber(c.text), c.number) << '"' << c.text << '"';
    }

    const auto document = XmlDocument::parse(R"(<data><asset type="bd" pX="-12.7" sX="abc" sceneNum="-3"
        adjustPos="0" removeListener="2" windowToDestroy="true" color="0xFFFFFF"/></data>)");
    ASSERT_TRUE(document.ok()) << document.error();
    const pugi::xml_node asset = document->root().child("asset");
    EXPECT_EQ(xmlText(asset, "type"), "bd");
    EXPECT_EQ(xmlText(asset, "name"), "");
    EXPECT_EQ(xmlNumber(asset, "pX"), -12.7);
    EXPECT_EQ(xmlInteger(asset, "pX"), -12) << "cut towards zero";
    EXPECT_EQ(xmlNumber(asset, "sX"), 0) << "no number reads as 0";
    EXPECT_EQ(xmlNumber(asset, "alpha"), 0) << "absent reads as 0";
    // A negative number is clamped to 0 instead of wrapping round to a huge unsigned value.
    EXPECT_EQ(xmlUnsigned(asset, "sceneNum"), 0u);
    EXPECT_EQ(xmlUnsigned(asset, "color"), 0xFFFFFFu);
    EXPECT_FALSE(xmlFlag(asset, "adjustPos"));
    EXPECT_TRUE(xmlFlag(asset, "removeListener"));
    EXPECT_FALSE(xmlFlag(asset, "windowToDestroy")) << "a flag is an integer; a word is no number";
    EXPECT_FALSE(xmlFlag(asset, "missing"));
    EXPECT_TRUE(xmlHas(asset, "adjustPos"));
    // xmlHas() is what separates an attribute set to "0" from one that is absent, since both read
    // as a false flag.
    EXPECT_FALSE(xmlHas(asset, "missing"));
}

TEST(XmlDocument, RefusesBrokenAndOversizedDocuments)
{
    const auto broken = XmlDocument::parse("<data><asset></data>");
    ASSERT_FALSE(broken.ok());
    // The error names the place of the fault by its byte, which the test checks without fixing the
    // exact wording.
    EXPECT_NE(broken.error().find("byte"), std::string::npos) << broken.error();
    EXPECT_FALSE(XmlDocument::parse("").ok());
    // The second argument is a size limit in bytes: this well-formed document has 7 and is refused
    // at 3.
    EXPECT_FALSE(XmlDocument::parse("<data/>", 3).ok());
}

}  // namespace
}  // namespace runtime
