// The asset pack library: packs load one at a time in the order asked, what they list is registered by name, a
// later pack's name replaces an earlier one's, fonts are registered from their markers, and no failure stops the
// queue.

#include <gtest/gtest.h>

#include <stdexcept>

#include "PackReaderFixture.h"
#include "runtime/modules/TestModule.h"

namespace host {
namespace {

std::string packOf(const std::string& assetsXml, runtime::ModuleContent files = {})
{
    files["manifest.xml"] = runtime::manifestXml("");
    if (!assetsXml.empty()) {
        files["assets.xml"] = assetsXml;
    }
    const auto bytes = runtime::zipOf(files);
    return std::string(bytes.begin(), bytes.end());
}

class AssetLibraryTest : public ::testing::Test {
protected:
    AssetLibraryTest()
    {
        reader.packs["first"] =
            packOf(R"(<assets><asset name="smallHappy.png" file="pictures/happy.png"/>)"
                   R"(<asset name="first.xml" file="doc.xml"/></assets>)",
                   {{"pictures/happy.png", runtime::pngOf(8, 6)}, {"doc.xml", "\xEF\xBB\xBF<promotion/>"}});
        reader.packs["second"] = packOf(R"(<assets><asset name="smallHappy.png" file="pictures/happy.png"/></assets>)",
                                        {{"pictures/happy.png", runtime::pngOf(20, 10)}});
        reader.packs["missing"] = "";
    }

    void load(const std::string& name, bool withFail = true)
    {
        library.loadAssetPack(
            name, [this, name] { events.push_back("loaded " + name); },
            withFail ? AssetLibrary::Callback([this, name] { events.push_back("failed " + name); }) : nullptr);
    }

    testing::PackReaderFixture reader;
    std::vector<std::string> traces;
    std::vector<std::string> events;
    AssetLibrary library{reader.reader(), [this](std::string_view line) { traces.emplace_back(line); }};
};

TEST_F(AssetLibraryTest, PacksLoadOneAtATimeInTheOrderAsked)
{
    load("first");
    EXPECT_EQ(reader.asked, (std::vector<std::string>{"first"}));
    // Asked while the first loads: it waits, and nothing completes inside the call.
    load("missing");
    load("second");
    EXPECT_EQ(reader.asked.size(), 1U);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(library.loading());

    reader.completeAll();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded first", "failed missing", "loaded second"}));
    EXPECT_EQ(reader.asked, (std::vector<std::string>{"first", "missing", "second"}));
    EXPECT_FALSE(library.loading());
}

TEST_F(AssetLibraryTest, ALaterPackReplacesANameAndTheListKeepsBoth)
{
    load("first");
    load("second");
    reader.completeAll();

    EXPECT_EQ(library.getAssetList(), (std::vector<std::string>{"smallHappy.png", "first.xml", "smallHappy.png"}));
    const auto picture = library.getBitmapData("smallHappy.png");
    ASSERT_TRUE(picture);
    EXPECT_DOUBLE_EQ(picture->width(), 10);  // the second pack's, at two pixels a unit

    // Every instance is a new object; documents are their bytes unchanged.
    const auto one = library.getInstance("smallHappy.png");
    const auto two = library.getInstance("smallHappy.png");
    ASSERT_TRUE(one && two);
    EXPECT_NE(std::get<runtime::Ref<runtime::Bitmap>>(*one), std::get<runtime::Ref<runtime::Bitmap>>(*two));
    EXPECT_EQ(library.getText("first.xml"), "\xEF\xBB\xBF<promotion/>");
    EXPECT_FALSE(library.getInstance("nothing.png"));
    EXPECT_FALSE(library.getBitmapData("first.xml"));
}

TEST_F(AssetLibraryTest, FontsAreRegisteredFromTheirMarkersOnceThePackIsRegistered)
{
    // The marker comes before its font entry, and one marker has no font at all.
    reader.packs["fonts"] = packOf(R"(<assets><asset name="face.fontdef" file="face.fontdef"/>)"
                                   R"(<asset name="lost.fontdef" file="face.fontdef"/>)"
                                   R"(<asset name="face.font" file="face.font"/></assets>)",
                                   {{"face.fontdef", "marker"}, {"face.font", "Cooper Black"}});
    load("fonts");
    reader.completeAll();
    EXPECT_TRUE(library.hasFont("Cooper Black"));
    EXPECT_FALSE(library.hasFont("marker"));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded fonts"}));
    EXPECT_NE(std::find(traces.begin(), traces.end(), "No font registered under lost.font"), traces.end());
}

TEST_F(AssetLibraryTest, NoBrokenPackOrFailingCallbackStopsTheQueue)
{
    reader.packs["noIndex"] = packOf("", {{"doc.xml", "<promotion/>"}});
    reader.packs["damaged"] = "this is no zip archive";
    library.loadAssetPack("first", [] { throw std::runtime_error("caller broke"); });
    load("missing", false);
    load("noIndex");
    load("damaged");
    load("second");
    reader.completeAll();

    // A pack that is read but holds no index still calls back, and registers nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded noIndex", "loaded damaged", "loaded second"}));
    EXPECT_EQ(library.getAssetList(), (std::vector<std::string>{"smallHappy.png", "first.xml", "smallHappy.png"}));
    for (const char* expected : {"A callback of asset pack first failed: caller broke",
                                 "The pack noIndex has no asset list", "SWF is not a valid asset swf"}) {
        EXPECT_NE(std::find(traces.begin(), traces.end(), expected), traces.end()) << expected;
    }
    EXPECT_FALSE(library.loading());
}

TEST_F(AssetLibraryTest, ACallbackMayQueueAnotherPack)
{
    library.loadAssetPack("first", [this] { load("second"); });
    reader.completeAll();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded second"}));
    EXPECT_EQ(reader.asked, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace host
