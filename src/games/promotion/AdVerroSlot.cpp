/*
 * Shows one game at a time by rebuilding its display objects from stored data. setContent clears
 * the old game, stores the new one and asks the shared picture cache what is lacking; build then
 * runs at once or when the load completes. A click on the Play button comes back to play, which
 * sends the link either to the browser or to the handler.
 */
#include "games/promotion/AdVerroSlot.h"

#include <algorithm>
#include <cctype>

#include "games/core/Text.h"
#include "games/promotion/AdVerro.h"
#include "games/promotion/AdVerroNativeButton.h"
#include "games/promotion/AdVerroUtils.h"
#include "runtime/net/LinkOpener.h"

namespace games {
namespace {

constexpr std::string_view TEXT_FONT = "_AldineBt";
constexpr double TITLE_SIZE = 35;
constexpr double TYPE_SIZE = 20;
constexpr std::uint32_t TEXT_COLOUR = 0x990000;
constexpr double TITLE_Y = -10;
/// The genre sits below the title's field, whose height is fixed so that a one-line and a two-line title put it
/// in the same place.
constexpr double TITLE_FIELD_HEIGHT = 100;
constexpr double TYPE_OVERLAP = 7.5;

Text::Style textStyle(double size)
{
    return Text::Style{.font = std::string(TEXT_FONT),
                       .size = size,
                       .color = TEXT_COLOUR,
                       .align = runtime::TextAlign::Left,
                       .bold = true};
}

std::string upperCased(std::string text)
{
    // The cast to unsigned char is required: std::toupper is undefined for negative char values.
    // It works byte by byte, so multi-byte characters are not upper-cased as a whole.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

AdVerroSlot::AdVerroSlot(PromotionView view) : view_(std::move(view)) {}

void AdVerroSlot::setContent(const AdVerroData& data)
{
    // Must come first: it cancels a load still running for the previous game, whose completion
    // would otherwise build from the data stored next.
    destroy();
    currentData_ = data;
    auto& cache = view_.adVerro.graphicsMgr();
    std::vector<std::string> folders;
    std::vector<std::string> names;
    // The two lists run in parallel, folder k for name k, so they are always extended together.
    if (!cache.hasAsset(data.playButtonGraphicName())) {
        folders.push_back(view_.adVerro.getResourcePath());
        names.push_back(data.playButtonGraphicName());
    }
    if (!cache.hasAsset(data.gameGraphicName())) {
        folders.push_back(view_.adVerro.getGameGraphicPath(data.platform()));
        names.push_back(data.gameGraphicName());
    }
    if (names.empty()) {
        build();
        return;
    }
    // The completion holds a bare pointer to the slot; the life token tells it whether the slot
    // still exists before that pointer is used.
    loading_ = cache.loadAssets(folders, names, [life = lifeToken(), this] {
        if (!life.expired()) {
            build();
        }
    });
}

void AdVerroSlot::build()
{
    const AdVerroData& data = *currentData_;
    auto& cache = view_.adVerro.graphicsMgr();
    gameGraphic_ = runtime::make<runtime::Bitmap>(cache.getAsset(data.gameGraphicName()), true);
    gameGraphic_->setName("gameGraphic");
    const double pictureWidth = gameGraphic_->width();
    // A picture of zero width keeps its scale, which avoids a division by zero. Otherwise one
    // factor serves both axes: a width of 328 gives 0.5.
    if (pictureWidth > 0) {
        gameGraphic_->setScale(GAME_GRAPHIC_SIZE / pictureWidth);
    }
    auto playPicture = runtime::make<runtime::Bitmap>(cache.getAsset(data.playButtonGraphicName()), true);
    playPicture->setWidth(PLAY_BUTTON_WIDTH);
    playPicture->setHeight(PLAY_BUTTON_HEIGHT);
    playNowButton_ = runtime::make<AdVerroNativeButton>(
        view_.tweens, playPicture, [this] { play(); }, view_.adVerro.internetConnectionAvailable(), &view_.adVerro);
    playNowButton_->setName("playNow");
    // With a picture measuring 164 by 164 the button stands at x = 164 + 20 = 184 and y = 164 - 36
    // = 128, its bottom level with the picture's.
    playNowButton_->setPosition(gameGraphic_->width() + 2 * SLOT_DISPLAY_OFFSET,
                                gameGraphic_->height() - PLAY_BUTTON_HEIGHT);
    const double textX = GAME_GRAPHIC_SIZE + 2 * SLOT_DISPLAY_OFFSET;
    gameTitle_ = runtime::make<Text>(view_.fonts, data.gameTitle(), textStyle(TITLE_SIZE));
    gameTitle_->setName("gameTitle");
    gameTitle_->setPosition(textX, TITLE_Y);
    gameType_ = runtime::make<Text>(view_.fonts, upperCased(data.gameType()), textStyle(TYPE_SIZE));
    gameType_->setName("gameType");
    gameType_->setPosition(textX, TITLE_FIELD_HEIGHT - TYPE_OVERLAP);
    addChild(gameGraphic_);
    addChild(playNowButton_);
    addChild(gameTitle_);
    addChild(gameType_);
}

void AdVerroSlot::play()
{
    if (!currentData_ || !view_.adVerro.internetConnectionAvailable()) {
        return;
    }
    const std::string& link = currentData_->gameUrl();
    if (AdVerroUtils::checkIfGameUrlIsExternalFunction(link)) {
        if (playButtonHandler_) {
            // Copied before the call, because the handler may replace or clear the stored one
            // while it runs.
            const auto handler = playButtonHandler_;
            handler();
        }
        return;
    }
    if (auto* browser = view_.adVerro.services().browser) {
        browser->open(link);
    }
}

void AdVerroSlot::destroy()
{
    loading_.cancel();
    if (playNowButton_) {
        // The button's handler points at this slot, so the button has to drop it even if someone
        // else still holds the button. Resetting the reference below also makes built() false,
        // while the stored data remains readable.
        playNowButton_->destroy();
    }
    removeChildren();
    gameGraphic_.reset();
    playNowButton_.reset();
    gameTitle_.reset();
    gameType_.reset();
}

}  // namespace games
