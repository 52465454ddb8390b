/*
 * Checks that PicturesAhead finds the pictures a symbol shows first, has them decoded off the test
 * thread and holds the pixels until a stage takes them over or it lets go. The fixture opens a
 * module whose picture files contain just their own names, so the decoder's log reads as a list of
 * pictures. Comparing that log's length before and after reading pixels shows whether decoded
 * pixels were kept or had to be made again.
 */
#include "runtime/modules/PicturesAhead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestModule.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

/// A card whose first look shows "face", the first frame of "spin" and the up state of "play"; "back", the
/// clip's later frame and the button's over state are not drawn until later, if ever.
const char* const SYMBOLS = R"(<symbols>
  <sprite name="card">
    <place symbol="back" visible="false"/>
    <place symbol="face"/>
    <place symbol="spin"/>
    <place symbol="play"/>
    <place symbol="face" x="40"/>
    <place symbol="missing"/>
  </sprite>
  <clip name="spin"><frame><place symbol="dial"/></frame><frame><place symbol="later"/></frame></clip>
  <button name="play"><up><place symbol="plate"/></up><over><place symbol="glow"/></over></button>
  <sprite name="loopA"><place symbol="loopB"/></sprite>
  <sprite name="loopB"><place symbol="loopA"/></sprite>
</symbols>)";

// The decoder and the tests share the log under a mutex, since decoding happens on other threads.
class PicturesAheadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModuleContent content{{"manifest.xml", manifestXml()}, {"symbols/ui.xml", SYMBOLS}};
        for (const char* name : {"back", "face", "dial", "later", "plate", "glow"}) {
            // Each file's bytes are its name, which the decoder below turns into a 4x2 picture.
            content[std::string("pictures/") + name + ".png"] = name;
        }
        // Messages are dropped: the symbols place a name that does not exist and hold two sprites
        // that contain each other, both on purpose.
        auto opened = ModuleFile::fromBytes(zipOf(content), "ashgrove", [](std::string_view) {});
        ASSERT_TRUE(opened.ok()) << opened.error();
        auto module = std::make_shared<const ModuleFile>(std::move(*opened));
        symbols = Symbols::create(module, nullptr, [this](std::span<const std::uint8_t> bytes, std::string*) {
            const std::lock_guard hold(mutex);
            decoded.emplace_back(bytes.begin(), bytes.end());
            decodedOn.insert(std::this_thread::get_id());
            return std::optional<Image>(Image(4, 2, Rgba{255, 255, 255, 255}));
        });
    }

    // Returns a copy made under the lock, so the caller can compare it while decoders go on
    // adding.
    std::vector<std::string> decodedNow()
    {
        const std::lock_guard hold(mutex);
        return decoded;
    }

    /// Waits until `count` decodings have happened, then a little longer for any that should not.
    std::multiset<std::string> settledAfter(std::size_t count)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (decodedNow().size() < count && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto now = decodedNow();
        return {now.begin(), now.end()};
    }

    std::mutex mutex;
    std::vector<std::string> decoded;
    std::set<std::thread::id> decodedOn;
    // Declared last and so destroyed first, while the mutex and the logs its decoder writes to
    // still exist.
    std::shared_ptr<Symbols> symbols;
};

TEST_F(PicturesAheadTest, DecodesElsewhereWhatASymbolFirstShowsAndItsFirstFrameTakesIt)
{
    PicturesAhead ahead;
    // "card" leads to "face" twice, to "dial" through the clip's first frame and to "plate"
    // through the button's up state. The hidden "back" and the unknown "missing" add nothing.
    ahead.add(*symbols, "card");
    ahead.add(*symbols, "nothing such");
    // The two sprites contain each other, so the search has to notice the circle to end at all.
    // They hold no pictures.
    ahead.add(*symbols, "loopA");
    EXPECT_EQ(ahead.size(), 3u) << "face once, dial, plate";
    EXPECT_EQ(settledAfter(3), (std::multiset<std::string>{"dial", "face", "plate"}))
        << "hidden parts, later frames and other states wait for their first frame";
    EXPECT_FALSE(decodedOn.contains(std::this_thread::get_id()));

    testing::FakeWindow window;
    auto stage = make<Stage>(window);
    // Must come before clear(): pixels that no stage shows are lost when the hold on them ends.
    stage->addChild(symbols->build("card"));
    ahead.clear();
    for (const char* name : {"face", "dial", "plate"}) {
        EXPECT_EQ(symbols->picture(name)->pixel(3, 1), 0xFFFFFFFFu) << name;
    }
    EXPECT_EQ(decodedNow().size(), 3u) << "the stage took the pixels decoded ahead";
}

TEST_F(PicturesAheadTest, LettingGoFreesWhatNoStageShows)
{
    // The test holds both pictures itself, so they outlive the clear and any further decoding is
    // due to lost pixels, not to a new picture.
    const auto face = symbols->picture("face");
    const auto dial = symbols->picture("dial");
    {
        PicturesAhead ahead;
        ahead.add(*symbols, "face");
        ahead.add(*symbols, "dial");
        ASSERT_EQ(settledAfter(2).size(), 2u);
        testing::FakeWindow window;
        auto stage = make<Stage>(window);
        // Only "dial" goes on a stage, which is the one difference between the two pictures when
        // the hold ends.
        stage->addChild(make<Bitmap>(dial, true));
        ahead.clear();
        EXPECT_EQ(dial->pixel(0, 0), 0xFFFFFFFFu);
        EXPECT_EQ(decodedNow().size(), 2u) << "shown on a stage, its pixels were kept";
    }
    // Two decodings ahead and this one make three.
    EXPECT_EQ(face->pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(decodedNow().size(), 3u) << "held elsewhere but shown nowhere, it lost its pixels and decodes again";
}

}  // namespace
}  // namespace runtime
