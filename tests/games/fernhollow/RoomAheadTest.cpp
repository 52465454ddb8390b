// The room picked on the map decodes while the find-mode chooser waits for the tap that starts it.

#include <gtest/gtest.h>

#include "FernhollowGame.h"
#include "runtime/display/Bitmap.h"
#include "runtime/modules/Symbols.h"

namespace games::fernhollow {
namespace {

using testing::FernhollowGame;

/// The picture that fills the stage in the room of the map's first scene (the fourth room).
constexpr const char* ROOM_PICTURE = "deco_4_0";

/// Whether a bitmap on the stage shows `picture`.
bool showsPicture(FernhollowGame& fern, const runtime::Picture& picture)
{
    bool shown = false;
    fern.visitShown([&](runtime::DisplayObject& node) {
        const auto* bitmap = dynamic_cast<const runtime::Bitmap*>(&node);
        shown = shown || (bitmap && bitmap->picture().get() == &picture);
    });
    return shown;
}

TEST(FernhollowRoomAhead, TheChooserHoldsThePickedRoomsPicturesUntilTheRoomShowsThemOrThePlayerGoesBack)
{
    FernhollowGame fern;
    ASSERT_TRUE(fern.tap("0"));
    ASSERT_TRUE(fern.tap("ArcadeMode"));
    ASSERT_TRUE(fern.tap("Casual"));
    // On the map nothing holds the room's picture: asked for, it goes again at once.
    runtime::Weak<runtime::Picture> room = fern.game().symbols().picture(ROOM_PICTURE);
    EXPECT_TRUE(room.expired());

    ASSERT_TRUE(fern.tap("ho1"));
    ASSERT_TRUE(fern.reachable("ByPicture")) << fern.shownNames();
    room = fern.game().symbols().picture(ROOM_PICTURE);
    EXPECT_FALSE(room.expired()) << "readied while the chooser waits";
    ASSERT_TRUE(fern.tap("ReturnToMap"));
    EXPECT_TRUE(room.expired()) << "let go with the chooser";

    ASSERT_TRUE(fern.tap("ho1"));
    room = fern.game().symbols().picture(ROOM_PICTURE);
    ASSERT_FALSE(room.expired());
    ASSERT_TRUE(fern.tap("ByPicture"));
    // The room shows the very picture that was readied.
    const auto readied = room.lock();
    ASSERT_NE(readied, nullptr);
    EXPECT_TRUE(showsPicture(fern, *readied));
}

}  // namespace
}  // namespace games::fernhollow
