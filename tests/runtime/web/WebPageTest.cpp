/*
 * Lays out small HTML pages, renders them to images and checks single pixels, links and heights. A
 * page is built from markup and a base address, laid out for a width and height, and then drawn
 * from a scroll offset at a scale. It asks for its pictures through a callback and takes them
 * later through addImage(), which finds their place by the full address.
 */
#include "runtime/web/WebPage.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtime {
namespace {

/// Fontconfig keeps what it has read for the life of the process; freeing it once every page has gone keeps the
/// leak check to what is ours.
class FontconfigTeardown : public ::testing::Environment {
public:
    void TearDown() override
    {
        // Cairo's font caches can still hold fontconfig data, so they are emptied before
        // fontconfig shuts down.
        cairo_debug_reset_static_data();
        FcFini();
    }
};
// The variable exists to register the environment before the tests run. GoogleTest takes
// ownership, so nothing here deletes it.
[[maybe_unused]] const auto* const fontconfigTeardown = ::testing::AddGlobalTestEnvironment(new FontconfigTeardown);

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};
constexpr Rgba WHITE{255, 255, 255, 255};

// Dark in all three channels, so neither the red box nor the pale edges of letters count.
bool isInk(Rgba pixel)
{
    return pixel.r < 128 && pixel.g < 128 && pixel.b < 128;
}

// right and bottom are exclusive, and the area has to lie within the image.
int inkIn(const Image& image, int left, int top, int right, int bottom)
{
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            ink += isInk(image.at(x, y)) ? 1 : 0;
        }
    }
    return ink;
}

// With no margins the box fills rows 0 to 20, the words 20 to 50 and the link 50 to 90; the
// picture follows.
constexpr const char* PAGE = R"(<html><head><title>More games</title>
<style>body { margin: 0 } .box { background: #ff0000; width: 50px; height: 20px }</style></head>
<body><div class="box"></div>
<p style="margin: 0; height: 30px">Plain words</p>
<a href="../store/game.html?id=1" style="display: block; height: 40px">Get the game</a>
<img src="pic.png">
<div style="height: 10px"></div>
</body></html>)";

TEST(WebPage, LaysOutBoxesTextAndLinksAndDrawsThemAtAnyScale)
{
    std::vector<std::string> asked;
    WebPage page(PAGE, "http://games.example/more/index.html", [&](const std::string& url) { asked.push_back(url); });
    page.layout(200, 150);
    EXPECT_EQ(page.title(), "More games");
    EXPECT_EQ(asked, (std::vector<std::string>{"http://games.example/more/pic.png"}));

    const Image pixels = page.render(0, 1);
    ASSERT_EQ(pixels.width(), 200);
    ASSERT_EQ(pixels.height(), 150);
    EXPECT_EQ(pixels.at(10, 10), RED);
    EXPECT_EQ(pixels.at(60, 10), WHITE);
    EXPECT_GT(inkIn(pixels, 0, 20, 100, 50), 20);  // the words
    EXPECT_EQ(inkIn(pixels, 120, 20, 200, 50), 0);

    const Image doubled = page.render(0, 2);
    ASSERT_EQ(doubled.width(), 400);
    // At scale 2 the box of 50 by 20 covers 100 by 40 pixels: 98 is just inside its right edge and
    // 102 just outside.
    EXPECT_EQ(doubled.at(98, 38), RED);
    EXPECT_EQ(doubled.at(102, 38), WHITE);

    // Links are looked up in page units. The address is resolved against the page's own, so
    // ../store leads out of /more/.
    EXPECT_EQ(page.linkAt({20, 70}), "http://games.example/store/game.html?id=1");
    EXPECT_EQ(page.linkAt({20, 30}), std::nullopt);
    EXPECT_EQ(page.linkAt({20, 145}), std::nullopt);
}

TEST(WebPage, APictureThatArrivesTakesItsPlaceAndMovesWhatFollows)
{
    WebPage page(PAGE, "http://games.example/more/index.html", nullptr);
    page.layout(200, 50);
    const int before = page.contentHeight();
    page.addImage("http://games.example/more/pic.png", Image(30, 100, BLUE));
    // 90 units of box, words and link, the picture's 100, and the 10 below.
    EXPECT_LT(before, 200);
    EXPECT_GE(page.contentHeight(), 200);
    // Scrolled down to the picture, which starts below the 90 units of box, words and link.
    const Image pixels = page.render(100, 1);
    // Row 20 is page row 120, inside the picture's 90 to 190. It is 30 wide, so column 45 is
    // beside it.
    EXPECT_EQ(pixels.at(15, 20), BLUE);
    EXPECT_EQ(pixels.at(45, 20), WHITE);
}

TEST(WebPage, APictureIsDrawnAtTheSizeThePageGivesIt)
{
    WebPage page(R"(<body style="margin: 0"><div style="height: 30px"></div>
        <img src="half.png" width="40" height="40" style="display: block; margin-left: 50px"></body>)",
                 "package:///pages/a.html", nullptr);
    page.layout(100, 100);
    // 20 pixels square, blue on the left and red on the right, shown at 40 by 40 from (50, 30).
    // Blue then covers columns 50 to 70 and red 70 to 90, down to row 70.
    Image halves(20, 20, BLUE);
    for (int y = 0; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) {
            halves.at(x, y) = RED;
        }
    }
    page.addImage("package:///pages/half.png", halves);
    const Image pixels = page.render(0, 1);
    EXPECT_EQ(pixels.at(45, 50), WHITE);
    EXPECT_EQ(pixels.at(55, 35), BLUE);
    EXPECT_EQ(pixels.at(65, 65), BLUE);
    EXPECT_EQ(pixels.at(75, 35), RED);
    EXPECT_EQ(pixels.at(85, 65), RED);
    EXPECT_EQ(pixels.at(95, 50), WHITE);
    EXPECT_EQ(pixels.at(70, 75), WHITE);
}

TEST(WebPage, SurvivesBrokenMarkupAndEmptyPages)
{
    for (const char* html : {"", "<div><p>unclosed <b>tags", "<<<>>>", "<table><tr><td>cell</table>"}) {
        WebPage page(html, "http://x.example/", nullptr);
        page.layout(100, 100);
        const Image pixels = page.render(0, 1);
        EXPECT_EQ(pixels.width(), 100) << html;
        // A page shorter than the height it was laid out for reports that height.
        EXPECT_EQ(page.contentHeight(), 100) << html;
    }
}

}  // namespace
}  // namespace runtime
