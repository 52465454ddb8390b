// The pictures and advert lists that the services ship are whole and read as they must.

#include <gtest/gtest.h>

#include "runtime/storage/TestFiles.h"

#include "host/services/AdvertList.h"
#include "host/services/DailyLevelUpdaterUI.h"
#include "host/services/MoreGamesShim.h"
#include "host/services/PackagedPicture.h"
#include "runtime/net/Url.h"

namespace host {
namespace {

// Opens the folder that really ships, not a temporary one, so these tests fail when a packaged
// file is missing or has the wrong size.
runtime::PackagedFiles package()
{
    return runtime::PackagedFiles(runtime::testing::packageFolder());
}

// Takes each platform's list through the same steps: read, parse, then load the picture that its
// single advert names. The link needs a scheme, as without one it could not be told what should
// open it.
TEST(PackagedContentTest, EveryPackagedAdvertListNamesPicturesThatShipAndLinksThatOpen)
{
    const auto files = package();
    for (const auto* platform : {"appworld", "nook", "kindle"}) {
        SCOPED_TRACE(platform);
        const auto bytes = files.read(std::string("ads/adverts-") + platform + ".xml");
        ASSERT_TRUE(bytes) << bytes.error();
        const auto adverts = parseAdvertList(std::string(bytes->begin(), bytes->end()));
        ASSERT_TRUE(adverts);
        ASSERT_EQ(adverts->size(), 1U);
        const auto& advert = adverts->front();
        EXPECT_FALSE(advert.id.empty());
        EXPECT_TRUE(runtime::urlScheme(advert.link)) << advert.link;
        // The size is checked as packagedPicture() returns it, at 300 by 250.
        const auto picture = packagedPicture(files, advert.imageUrl);
        EXPECT_EQ(picture->width(), 300) << advert.imageUrl;
        EXPECT_EQ(picture->height(), 250) << advert.imageUrl;
    }
}

TEST(PackagedContentTest, ThePagesPicturesFillTheirDesignAreas)
{
    const auto files = package();
    struct Case {
        std::string_view path;
        double width;
        double height;
    };
    // Landscape and portrait pictures swap the same two lengths. The skip picture is compared with
    // the button's own constants, so changing those requires a matching picture.
    for (const auto& [path, width, height] : std::vector<Case>{
             {MoreGamesShim::PICTURE_LANDSCAPE, 1024, 600},
             {MoreGamesShim::PICTURE_PORTRAIT, 600, 1024},
             {DailyLevelUpdaterUI::BACKGROUND_LANDSCAPE, 1024, 600},
             {DailyLevelUpdaterUI::BACKGROUND_PORTRAIT, 600, 1024},
             {DailyLevelUpdaterUI::SKIP_PICTURE, DailyLevelUpdaterUI::BUTTON_W, DailyLevelUpdaterUI::BUTTON_H},
         }) {
        const auto picture = packagedPicture(files, path);
        EXPECT_EQ(picture->width(), width) << path;
        EXPECT_EQ(picture->height(), height) << path;
    }
}

}  // namespace
}  // namespace host
