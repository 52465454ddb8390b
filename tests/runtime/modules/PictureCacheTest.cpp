#include "runtime/modules/PictureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestModule.h"

namespace runtime {
namespace {

TEST(PictureCache, DecodesOnFirstUseSharesWhileHeldAndReleasesAfter)
{
    std::vector<std::string> messages;
    const auto module = ModuleFile::fromBytes(
        zipOf({{"manifest.xml", manifestXml()}, {"pictures/owl.png", "good"}, {"pictures/torn.png", "bad"}}),
        "ashgrove", [&](std::string_view m) { messages.emplace_back(m); });
    ASSERT_TRUE(module.ok()) << module.error();
    std::vector<std::string> decoded;
    PictureCache cache(*module, [&](std::span<const std::uint8_t> bytes, std::string* error) -> std::optional<Image> {
        const std::string content(bytes.begin(), bytes.end());
        decoded.push_back(content);
        if (content != "good") {
            *error = "not a PNG";
            return std::nullopt;
        }
        return Image();
    });

    EXPECT_TRUE(decoded.empty()) << "nothing is decoded before it is used";
    auto first = cache.image("owl");
    auto second = cache.image("owl");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second) << "one decode, shared";
    EXPECT_EQ(decoded.size(), 1u);
    EXPECT_EQ(cache.decodedCount(), 1u);

    first.reset();
    second.reset();
    EXPECT_EQ(cache.decodedCount(), 0u) << "released once nobody holds it";
    EXPECT_NE(cache.image("owl"), nullptr);
    EXPECT_EQ(decoded.size(), 2u) << "decoded again when used again";

    EXPECT_EQ(cache.image("torn"), nullptr);
    EXPECT_EQ(cache.image("torn"), nullptr);
    EXPECT_EQ(cache.image("nowhere"), nullptr);
    EXPECT_EQ(decoded.size(), 3u) << "a picture that cannot be decoded is not tried again";
    ASSERT_EQ(messages.size(), 2u) << "one message each";
    EXPECT_EQ(messages[0], "module \"ashgrove\": picture pictures/torn.png cannot be decoded: not a PNG");
    EXPECT_EQ(messages[1], "module \"ashgrove\" has no picture \"nowhere\"");
}

TEST(PictureCache, DecodesRealPictureFiles)
{
    Image square(2, 2, Rgba{255, 0, 0, 255});
    const Bytes png = encodePng(square);
    const auto module = ModuleFile::fromBytes(
        zipOf({{"manifest.xml", manifestXml()}, {"pictures/red.png", std::string(png.begin(), png.end())}}), "art");
    ASSERT_TRUE(module.ok()) << module.error();
    PictureCache cache(
        *module, [](std::span<const std::uint8_t> bytes, std::string* error) { return decodeImage(bytes, error); });
    const auto red = cache.image("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->width(), 2);
    EXPECT_EQ(red->at(1, 1), (Rgba{255, 0, 0, 255}));
}

}  // namespace
}  // namespace runtime
