/// Feeds a news or more-games page, as a server may send it, through what the web view does with it: the parse,
/// the layout at a small viewport, the pictures it names arriving, drawing the top and the bottom of it on a small
/// software canvas, and the links under a few points. Each picture must be asked for once only, and the content
/// must be at least as tall as the viewport.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "runtime/web/WebPage.h"

namespace {

constexpr int WIDTH = 240;
constexpr int HEIGHT = 160;
/// Drawn at half size, so that a page's pixels cost little and the scaling is still exercised.
constexpr double SCALE = 0.5;
/// Pictures that arrive beyond these would only repeat the same layout work.
constexpr std::size_t MOST_PICTURES = 3;
constexpr std::array<runtime::Point, 3> POINTS{{{5, 5}, {WIDTH / 2.0, HEIGHT / 2.0}, {WIDTH - 1.0, HEIGHT - 1.0}}};

}  // namespace

/// Fontconfig loads its configuration once, on a text-shaping thread, and keeps it, with the fonts it has matched,
/// for the life of the process: none of that is the page's, so only leaks that pass through fontconfig are let be.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this name.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FcInit();
    // The font folders do not change while fuzzing; a rescan would only cost time.
    FcConfigSetRescanInterval(nullptr, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string html(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> asked;
    runtime::WebPage page(html, "https://news.invalid/more/index.html",
                          [&asked](const std::string& url) { asked.push_back(url); });
    page.layout(WIDTH, HEIGHT);
    if (page.contentHeight() < HEIGHT) {
        std::abort();
    }
    const std::vector<std::string> pictures = asked;
    if (std::set<std::string>(pictures.begin(), pictures.end()).size() != pictures.size()) {
        std::abort();
    }
    const runtime::Image picture(3, 2, runtime::Rgba{200, 40, 40, 255});
    for (std::size_t i = 0; i < std::min(pictures.size(), MOST_PICTURES); ++i) {
        page.addImage(pictures[i], picture);
    }
    if (std::set<std::string>(asked.begin(), asked.end()).size() != asked.size()) {
        std::abort();
    }
    const auto drawn = page.render(0, SCALE);
    (void)page.render(std::max(0, page.contentHeight() - HEIGHT), SCALE);
    if (drawn.width() != static_cast<int>(WIDTH * SCALE) || drawn.height() != static_cast<int>(HEIGHT * SCALE)) {
        std::abort();
    }
    for (const runtime::Point point : POINTS) {
        (void)page.linkAt(point);
    }
    return 0;
}
