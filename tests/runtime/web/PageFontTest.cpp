#include "runtime/web/PageFont.h"

#include <gtest/gtest.h>

#include "runtime/text/FontLibrary.h"

namespace runtime {
namespace {

TEST(PageFont, ASizeBeyondTheFontsReachIsMeasuredAtTheLargestSize)
{
    // The font engine refuses sizes of 65536 pixels and more, and the drawing library then loses what it had made
    // for the font; a page may ask for any size.
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(map);
    const auto largestSize = static_cast<int>(FontLibrary::LARGEST_SIZE);
    const PageFont largest(context, "sans-serif", largestSize, 400, false, false, false);
    const PageFont huge(context, "sans-serif", 90000, 400, false, false, false);
    EXPECT_GT(largest.metrics().height, largestSize);
    EXPECT_EQ(huge.metrics().height, largest.metrics().height);
    EXPECT_EQ(huge.textWidth("Big"), largest.textWidth("Big"));
    g_object_unref(context);
    g_object_unref(map);
}

}  // namespace
}  // namespace runtime
