/*
 * Checks when PictureCache decodes, how often and on which thread, using decoders that log, count,
 * block or throw. The cache hands out shared pictures whose pixels come later: adding a Bitmap of
 * one to a Stage starts decoding on another thread, and asking for a pixel takes that result or
 * decodes on demand. Tests of decoding ahead first wait until the decoder has been entered, then
 * read a pixel and compare the number of decoder calls to tell reused work from repeated work.
 * Since decoders run on other threads, what they share with the test is atomic or under a mutex.
 */
#include "runtime/modules/PictureCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "TestModule.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    // Packs the content into a module that the cache can share, with its messages collected in the
    // fixture.
    std::shared_ptr<const ModuleFile> open(const ModuleContent& content)
    {
        auto module =
            ModuleFile::fromBytes(zipOf(content), "ashgrove", [this](std::string_view m) { messages.emplace_back(m); });
        EXPECT_TRUE(module.ok()) << module.error();
        return std::make_shared<const ModuleFile>(std::move(*module));
    }

    /// A decoder that logs what it is given and turns "good" into a 4x2 picture.
    PictureDecoder loggingDecoder()
    {
        return [this](std::span<const std::uint8_t> bytes, std::string* error) -> std::optional<Image> {
            const std::string content(bytes.begin(), bytes.end());
            decoded.push_back(content);
            // Refusing means filling in the error text and returning no image; the text turns up
            // again at the end of the cache's message.
            if (content != "good") {
                *error = "not a PNG";
                return std::nullopt;
            }
            return Image(4, 2);
        };
    }

    std::vector<std::string> messages;
    // The content of each file handed to the decoder, in order, so its size is the number of
    // decodings.
    std::vector<std::string> decoded;
};

TEST_F(PictureCacheTest, DecodesOnFirstUseAndSharesOnePictureWhileItIsHeld)
{
    const auto module =
        open({{"manifest.xml", manifestXml()}, {"pictures/owl.png", "good"}, {"pictures/backdrop@1x.png", "good"}});
    PictureCache cache(module, loggingDecoder());

    auto first = cache.picture("owl");
    auto second = cache.picture("owl");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second) << "one picture, shared";
    EXPECT_TRUE(decoded.empty()) << "nothing is decoded before it is used";
    // The bytes "good" hold no picture header, so the size has to come from decoding: 4 pixels at
    // density 2 give a width of 2.
    EXPECT_EQ(first->width(), 2) << "4 pixels at 2 to the unit";
    EXPECT_EQ(decoded.size(), 1u);
    // The @1x in the file name sets density 1, so the same 4 pixels are 4 units wide. This picture
    // is let go at the end of the statement.
    EXPECT_EQ(cache.picture("backdrop")->width(), 4) << "1 pixel to the unit";

    // Both references have to go before the count reaches 0, because the cache does not keep a
    // picture alive by itself.
    first.reset();
    second.reset();
    EXPECT_EQ(cache.heldCount(), 0u) << "gone once nobody holds it";
    // Asking again after that makes a new picture, 2 pixels high at density 2, so 1 unit.
    EXPECT_EQ(cache.picture("owl")->height(), 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(PictureCacheTest, TellsOnceOfAPictureThatCannotBeShown)
{
    const auto module = open({{"manifest.xml", manifestXml()}, {"pictures/torn.png", "bad"}});
    PictureCache cache(module, loggingDecoder());
    // The picture goes at the end of each round, so the second round makes and decodes it anew.
    // The message about it must still come just once.
    for (int made = 0; made < 2; ++made) {
        const auto torn = cache.picture("torn");
        ASSERT_NE(torn, nullptr) << "a picture that cannot be decoded still stands in, empty";
        EXPECT_EQ(torn->width(), 0);
    }
    EXPECT_EQ(decoded.size(), 2u) << "made twice, decoded twice";
    // An unknown name gives null, unlike a file that fails to decode, which gives an empty
    // picture.
    EXPECT_EQ(cache.picture("nowhere"), nullptr);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"module \"ashgrove\": picture pictures/torn.png cannot be decoded: not a PNG",
                                        "module \"ashgrove\": there is no picture \"nowhere\""}));
}

TEST_F(PictureCacheTest, DecodesRealPictureFiles)
{
    const Bytes png = encodePng(Image(2, 2, Rgba{255, 0, 0, 255}));
    const auto module =
        open({{"manifest.xml", manifestXml()}, {"pictures/red.png", std::string(png.begin(), png.end())}});
    // With no decoder passed in, the cache uses its own, which must read a real PNG.
    PictureCache cache(module);
    const auto red = cache.picture("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->pixelWidth(), 2);
    // Pixels are packed as alpha, red, green, blue from the highest byte down, so opaque red is
    // 0xFFFF0000.
    EXPECT_EQ(red->pixel(1, 1), 0xFFFF0000u);
}

TEST_F(PictureCacheTest, KnowsSizesFromHeadersAndDecodesAheadOnceOnAStage)
{
    const auto module =
        open({{"manifest.xml", manifestXml()}, {"pictures/wide.png", pngOf(6, 4)}, {"pictures/tall.png", pngOf(2, 8)}});
    std::mutex mutex;
    std::vector<std::thread::id> decodedOn;
    const auto decodedCount = [&] {
        const std::lock_guard hold(mutex);
        return decodedOn.size();
    };
    // Held by pointer so that the cache can be destroyed while its pictures live on. The decoder
    // notes its thread before it starts to decode.
    auto cache = std::make_unique<PictureCache>(module, [&](std::span<const std::uint8_t> bytes, std::string* error) {
        const std::lock_guard hold(mutex);
        decodedOn.push_back(std::this_thread::get_id());
        return decodeImage(bytes, error);
    });

    const auto wide = cache->picture("wide");
    // 6 by 4 pixels at density 2 are 3 by 2 units.
    EXPECT_EQ(wide->width(), 3);
    EXPECT_EQ(wide->height(), 2);
    EXPECT_EQ(decodedCount(), 0u) << "the size comes from the file's header";

    testing::FakeWindow window;
    auto stage = make<Stage>(window);
    // Being on a stage is what starts the decoding; nothing has asked for a pixel yet.
    stage->addChild(make<Bitmap>(wide, true));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (decodedCount() == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(decodedCount(), 1u) << "on a stage, a picture decodes without being asked";
    EXPECT_NE(decodedOn.front(), std::this_thread::get_id());
    // The last pixel of the 6x4 picture. The count rises before decoding begins, so the job may
    // still be running here and the call has to wait for it.
    EXPECT_EQ(wide->pixel(5, 3), 0xFFFFFFFFu);
    EXPECT_EQ(decodedCount(), 1u) << "what was decoded ahead is used, not decoded again";

    // A picture whose decoding is under way or queued when the cache goes still gives its pixels.
    const auto tall = cache->picture("tall");
    stage->addChild(make<Bitmap>(tall, true));
    // The order matters: the stage asks for the decoding, then the cache goes, and the picture
    // must still deliver.
    cache.reset();
    EXPECT_EQ(tall->pixelHeight(), 8);
    EXPECT_EQ(tall->pixel(1, 7), 0xFFFFFFFFu);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(PictureCacheTest, WhatWasDecodedAheadGoesWhenThePictureLeavesTheStageUndrawn)
{
    const auto module = open({{"manifest.xml", manifestXml()}, {"pictures/wide.png", pngOf(6, 4)}});
    // Written on the decoding thread and read here, so it is atomic.
    std::atomic<int> calls = 0;
    PictureCache cache(module, [&](std::span<const std::uint8_t> bytes, std::string* error) {
        ++calls;
        return decodeImage(bytes, error);
    });
    const auto wide = cache.picture("wide");
    testing::FakeWindow window;
    auto stage = make<Stage>(window);
    const auto bitmap = make<Bitmap>(wide, true);
    stage->addChild(bitmap);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(calls, 1);
    // The bitmap leaves before anything has used the pixels. `wide` keeps the picture itself
    // alive, so what is lost is the decoded pixels alone.
    bitmap->removeFromParent();
    EXPECT_EQ(wide->pixel(5, 3), 0xFFFFFFFFu);
    EXPECT_EQ(calls, 2) << "the pixels decoded ahead were let go, so they are decoded again when asked for";
}

TEST_F(PictureCacheTest, APictureMadeAgainWhileItsFileDecodesForOneLetGoWaitsForThatDecoding)
{
    const auto module = open({{"manifest.xml", manifestXml()}, {"pictures/wide.png", pngOf(6, 4)}});
    std::mutex mutex;
    std::condition_variable opened;
    // The gate holds the decoder inside its first call until the test opens it, so the steps below
    // happen while that job is under way.
    bool gateOpen = false;
    std::atomic<int> calls = 0;
    PictureCache cache(module, [&](std::span<const std::uint8_t> bytes, std::string* error) {
        // Counted before the gate, or the test could not tell that the job has begun.
        ++calls;
        std::unique_lock hold(mutex);
        // Waiting gives up the mutex so that the test can open the gate. The condition covers both
        // a gate opened before the wait and a false wake-up.
        opened.wait(hold, [&] { return gateOpen; });
        return decodeImage(bytes, error);
    });
    testing::FakeWindow window;
    auto stage = make<Stage>(window);
    auto first = make<Bitmap>(cache.picture("wide"), true);
    stage->addChild(first);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(calls, 1);
    // The screen that showed it goes while the job still decodes, and the next one shows the same picture.
    first->removeFromParent();
    // The bitmap held the last reference to the picture, so the cache now counts none, though the
    // job goes on.
    first.reset();
    EXPECT_EQ(cache.heldCount(), 0u);
    const auto again = cache.picture("wide");
    stage->addChild(make<Bitmap>(again, true));
    {
        // Set under the mutex so that the change cannot slip in between the decoder's check and
        // its wait and be missed.
        const std::lock_guard hold(mutex);
        gateOpen = true;
    }
    opened.notify_all();
    // This waits for the decoding, so it has to come after the gate is open; before that it would
    // block for good.
    EXPECT_EQ(again->pixel(5, 3), 0xFFFFFFFFu);
    EXPECT_EQ(calls, 1) << "the running decoding was taken over, not started again";
}

TEST_F(PictureCacheTest, AFaultWhileDecodingAheadIsToldAndTheAppGoesOn)
{
    const auto module = open({{"manifest.xml", manifestXml()}, {"pictures/huge.png", pngOf(6, 4)}});
    std::atomic<int> calls = 0;
    PictureCache cache(module, [&](std::span<const std::uint8_t>, std::string*) -> std::optional<Image> {
        ++calls;
        // An exception that escaped a thread would end the whole program, so it has to be caught
        // there and turned into a failed decoding.
        throw std::bad_alloc();
    });
    const auto huge = cache.picture("huge");
    testing::FakeWindow window;
    auto stage = make<Stage>(window);
    stage->addChild(make<Bitmap>(huge, true));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (calls == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(calls, 1) << "decoding starts ahead on a stage";
    // Zero is a fully transparent pixel.
    EXPECT_EQ(huge->pixel(0, 0), 0u) << "it shows nothing";
    EXPECT_EQ(calls, 1) << "the failed decoding ahead counts as the decoding";
    // The exception's own text takes the place of the decoder's error.
    EXPECT_EQ(messages, (std::vector<std::string>{"module \"ashgrove\": picture pictures/huge.png cannot be "
                                                  "decoded: std::bad_alloc"}));
}

}  // namespace
}  // namespace runtime
