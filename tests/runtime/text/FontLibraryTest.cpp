/*
 * Checks which file and family a font name leads to, both in the library's own answers and in what
 * Pango then loads. shippedFonts gives a library with the shipped faces, while PartialFontFolder
 * gives one with just the named files and collects its messages in `reports`. A name that is
 * unknown, or whose file is absent, leads to a fallback face. loadedFamily asks Pango itself, so a
 * description that Pango would answer with some other font fails the test.
 */
#include "runtime/text/FontLibrary.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/FontTable.h"
#include "runtime/text/LibraryHandle.h"
#include "runtime/text/TextFixtures.h"

namespace runtime {
namespace {

using testing::PartialFontFolder;
using testing::shippedFonts;

/// The family that Pango really loads for a description on the library's own context.
std::string loadedFamily(const FontLibrary& fonts, const PangoFontDescription* description)
{
    const auto context = fonts.createContext();
    const LibraryHandle<PangoFont, g_object_unref> font(pango_context_load_font(context.get(), description));
    // The empty string stands for a description that Pango could load no font for.
    if (!font) {
        return {};
    }
    // pango_font_describe hands over a new description, which the handle frees. The family is
    // copied into the returned string before that happens.
    const FontDescriptionHandle loaded(pango_font_describe(font.get()));
    return pango_font_description_get_family(loaded.get());
}

TEST(FontLibrary, EveryNameOfTheTableIsDrawnInItsOwnShippedFace)
{
    const auto fonts = shippedFonts();
    for (const auto& mapping : FACE_TABLE) {
        SCOPED_TRACE(std::string(mapping.name));
        EXPECT_TRUE(fonts->hasFace(mapping.name));
        EXPECT_EQ(fonts->face(mapping.name).file, mapping.face.file);
        // The arguments after the name are the size, bold and italic.
        const auto description = fonts->describe(mapping.name, 20, false, false);
        EXPECT_EQ(loadedFamily(*fonts, description.get()), mapping.face.family);
    }
}

TEST(FontLibrary, FindsNamesWithOrWithoutTheirUnderscoreInAnyCase)
{
    const auto fonts = shippedFonts();
    struct Case {
        const char* asked;
        const char* tableName;
    };
    // Both names of a pair must reach the same file. The asked name may add an underscore, change
    // the case or, like "_Belwec", do both.
    const Case cases[] = {{"_Call421", "Call421"}, {"_Belwec", "BelweC"}, {"BELWELTBT", "BelweLtBt"},
                          {"_TimesBd", "TimesBd"}, {"_Komix", "Komix"},   {"_AdobeHebrewBold", "AdobeHebrewBold"}};
    for (const auto& [asked, tableName] : cases) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(fonts->face(asked).file, fonts->face(tableName).file);
        EXPECT_TRUE(fonts->hasFace(asked));
    }
}

TEST(FontLibrary, BoldAndItalicPickTheShippedCutsOfTheFamily)
{
    const auto fonts = shippedFonts();
    const auto bold = fonts->describe("BelweLt", 20, true, false);
    EXPECT_EQ(pango_font_description_get_weight(bold.get()), PANGO_WEIGHT_BOLD);
    const auto italic = fonts->describe("_Gentium", 20, false, true);
    EXPECT_EQ(pango_font_description_get_style(italic.get()), PANGO_STYLE_ITALIC);
    // A face that is heavier than bold stays as heavy.
    const auto black = fonts->describe("Cooper Black", 20, true, false);
    EXPECT_EQ(pango_font_description_get_weight(black.get()), PANGO_WEIGHT_HEAVY);
}

TEST(FontLibrary, AnUnknownNameFallsBackAndIsReportedOnce)
{
    PartialFontFolder folder{FALLBACK_FACE.file, ShippedFaces::BRUSH.file};
    const auto fonts = folder.open();
    folder.reports.clear();  // the missing files of the table, checked below
    EXPECT_EQ(fonts->face("Papyrus").file, FALLBACK_FACE.file);
    EXPECT_EQ(fonts->face("Papyrus").file, FALLBACK_FACE.file);
    EXPECT_EQ(fonts->face("").file, FALLBACK_FACE.file);
    // Three lookups fell back, yet one report is expected: the second "Papyrus" repeats the first,
    // and the empty name is not reported.
    ASSERT_EQ(folder.reports.size(), 1u);
    EXPECT_NE(folder.reports[0].find("\"Papyrus\""), std::string::npos) << folder.reports[0];
}

TEST(FontLibrary, AMissingFileIsNamedOnceAndItsFacesFallBack)
{
    // Without the semi-bold file BelweC loses its face, while BelweLt keeps the one it finds in
    // this folder.
    PartialFontFolder folder{FALLBACK_FACE.file, ShippedFaces::VOLLKORN.file};
    const auto fonts = folder.open();
    EXPECT_FALSE(fonts->hasFace("BelweC"));
    EXPECT_EQ(fonts->face("BelweC").file, FALLBACK_FACE.file);
    EXPECT_EQ(loadedFamily(*fonts, fonts->describe("BelweC", 20, false, false).get()), FALLBACK_FACE.family);
    EXPECT_TRUE(fonts->hasFace("BelweLt"));

    int semiBoldReports = 0;
    // The report about the absent file must also name BelweC, which depends on it. The file that
    // is present must turn up in no report.
    for (const auto& report : folder.reports) {
        if (report.find(ShippedFaces::VOLLKORN_SEMIBOLD.file) != std::string::npos) {
            ++semiBoldReports;
            EXPECT_NE(report.find("BelweC"), std::string::npos) << report;
        }
        EXPECT_EQ(report.find(ShippedFaces::VOLLKORN.file), std::string::npos) << report;
    }
    EXPECT_EQ(semiBoldReports, 1);
}

TEST(FontLibrary, NeverDrawsWithTheMachinesFonts)
{
    // Liberation Serif is installed on every machine that builds the package; this folder lacks it.
    PartialFontFolder folder{ShippedFaces::BRUSH.file};
    const auto fonts = folder.open();
    EXPECT_EQ(fonts->fileCount(), 1);
    // The usual fallback file is not in this folder, so the single face that is there takes its
    // place.
    EXPECT_EQ(fonts->fallback().family, ShippedFaces::BRUSH.family);
    // Names a font outside the folder directly, past the library's own name lookup. Pango must
    // still answer with the folder's face.
    const FontDescriptionHandle machineFace(pango_font_description_from_string("Liberation Serif 20"));
    EXPECT_EQ(loadedFamily(*fonts, machineFace.get()), "Kaushan Script");
}

TEST(FontLibrary, AFolderWithoutFontsSaysSo)
{
    PartialFontFolder folder{};
    const auto fonts = folder.open();
    // An empty folder still opens as a library, with a file count of 0, and the first report gives
    // the reason.
    EXPECT_EQ(fonts->fileCount(), 0);
    ASSERT_FALSE(folder.reports.empty());
    EXPECT_NE(folder.reports.front().find("no font files"), std::string::npos) << folder.reports.front();
}

}  // namespace
}  // namespace runtime
