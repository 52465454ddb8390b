/*
 * Builds the screens of a game and holds what they share. The factories go through `made`, which
 * gives null where the module has no layout for the screen, so callers must check before they show
 * one. The `ready` methods use the same layout names to get pictures ready ahead, and have to
 * follow any change in the factories' choice of layout. The avatar belongs to the set and not to a
 * screen, so she can pass from one to another.
 */
#include "games/screens/ScreenSet.h"

#include <string>
#include <utility>

#include "games/core/Game.h"
#include "games/core/LayoutPictures.h"
#include "games/screens/BaseAnim.h"
#include "games/screens/BaseCutScene.h"
#include "games/screens/ChoiceScreens.h"
#include "games/screens/MainItem.h"
#include "games/screens/Mapa.h"
#include "games/screens/MapaQuest.h"
#include "games/screens/MatchModeScreen.h"
#include "games/screens/Menu.h"
#include "games/screens/MessageBox.h"
#include "games/screens/ModeSelectScreen.h"
#include "games/screens/PauseScreen.h"
#include "games/screens/PointSummary.h"
#include "games/screens/Settings.h"
#include "games/screens/ShopView.h"
#include "games/screens/ShortTextlMessage.h"
#include "games/screens/Splash.h"
#include "games/screens/TimeUpScreen.h"
#include "runtime/modules/ModuleFile.h"

namespace games {

ScreenSet::ScreenSet(Game& game, const ScreensTable& table) : game_(game), table_(table) {}

ScreenSet::~ScreenSet()
{
    // A screen may still have her as a child and keep her alive past the set, so she is taken off
    // it first.
    if (avatar_) {
        avatar_->removeFromParent();
    }
}

AssetList ScreenSet::layout(std::string_view name) const
{
    return game_.layout(std::string(LAYOUTS) + std::string(name) + ".xml");
}

void ScreenSet::recordLoaded()
{
    if (!table_.hasAvatar) {
        return;
    }
    // Made on the first call and kept; a later call only changes her look.
    if (!avatar_) {
        avatar_ = runtime::make<MainItem>(game_, table_.avatarReturns);
    }
    if (game_.wasSave) {
        avatar_->loadSaveLook();
    } else {
        avatar_->setBasicView();
    }
}

// The difficulty is held in two places and the table says which one counts, so screens should ask
// here and not read either directly.
DifficultLevel ScreenSet::difficulty() const
{
    return table_.difficultyInRecord ? game_.gameInfo.difficultLevel : game_.constants.difficultLevel;
}

bool ScreenSet::has(std::string_view layoutName) const
{
    return game_.module().contains(std::string(LAYOUTS) + std::string(layoutName) + ".xml");
}

void ScreenSet::ready(std::string_view layoutName, runtime::PicturesAhead& into) const
{
    // Read without its check, which tells its problems when the screen is built.
    const auto text = game_.module().read(std::string(LAYOUTS) + std::string(layoutName) + ".xml");
    // A layout that is missing or fails to parse readies nothing.
    if (!text) {
        return;
    }
    const auto assets = AssetList::parse(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    if (assets) {
        readyLayoutPictures(game_.symbols(), *assets, into);
    }
}

void ScreenSet::readyWinScreen(runtime::PicturesAhead& into) const
{
    if (table_.winInMessageBox) {
        ready(MessageBox::layoutOf(MessageBox::WIN_LAYOUT), into);
    } else {
        ready(MatchModeScreen::LAYOUT, into);
    }
}

void ScreenSet::readyPointSummary(runtime::PicturesAhead& into) const
{
    ready(PointSummary::layoutOf(*this), into);
}

void ScreenSet::readySceneMap(runtime::PicturesAhead& into) const
{
    ready(Mapa::LAYOUT, into);
}

// `layoutName` must be the layout that T itself loads, since it is tested before T is built.
// Testing first keeps a constructor from running for a screen the game lacks, and with it side
// effects such as the time bonus that PointSummary adds to the score.
template <class T, class... Args> runtime::Ref<BaseScene> ScreenSet::made(std::string_view layoutName, Args&&... args)
{
    if (!has(layoutName)) {
        return nullptr;
    }
    return runtime::make<T>(*this, std::forward<Args>(args)...);
}

runtime::Ref<BaseScene> ScreenSet::menu()
{
    return made<Menu>(Menu::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::splash()
{
    return made<Splash>(Splash::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::intro()
{
    return made<BaseAnim>(BaseAnim::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::modeChoice()
{
    return made<GameModeScreen>(GameModeScreen::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::continueOrNewGame()
{
    return made<ContinueNewGameScreen>(ContinueNewGameScreen::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::difficultyChoice()
{
    return made<DifficultLevelScreen>(DifficultLevelScreen::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::credits()
{
    return made<CreditsScene>(CreditsScene::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::settings()
{
    return made<Settings>(Settings::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::pauseScreen()
{
    return made<PauseScreen>(PauseScreen::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::timeUp()
{
    return made<TimeUpScreen>(TimeUpScreen::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::winScreen()
{
    // `readyWinScreen` makes the same choice, and the two must agree or the wrong pictures are
    // readied.
    if (table_.winInMessageBox) {
        return messageBox("", "", false, MessageBox::WIN_LAYOUT, false);
    }
    return made<MatchModeScreen>(MatchModeScreen::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::shop()
{
    // Without an avatar there is no shop, even if its layout exists, so `recordLoaded` has to come
    // first.
    return avatar_ ? made<ShopView>(ShopView::LAYOUT) : nullptr;
}

runtime::Ref<BaseScene> ScreenSet::pointSummary(int points, std::uint32_t sceneNum)
{
    // The same function names the layout here and in the summary's constructor, so the test and
    // the build agree.
    return made<PointSummary>(PointSummary::layoutOf(*this), points, sceneNum);
}

runtime::Ref<BaseScene> ScreenSet::storyMap()
{
    return made<MapaQuest>(MapaQuest::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::sceneMap()
{
    auto map = made<Mapa>(Mapa::LAYOUT);
    if (map) {
        // The cast needs no check, because `made` has just built a Mapa.
        std::static_pointer_cast<Mapa>(map)->setUpMap();
    }
    return map;
}

runtime::Ref<BaseScene> ScreenSet::modeSelect(std::size_t scene)
{
    return made<ModeSelectScreen>(ModeSelectScreen::LAYOUT, scene);
}

runtime::Ref<BaseScene> ScreenSet::cutScene()
{
    return made<BaseCutScene>(BaseCutScene::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::endScreen()
{
    return made<EndScreen>(EndScreen::LAYOUT);
}

runtime::Ref<BaseScene> ScreenSet::shortMessage(int number)
{
    // The number picks the layout as well as being handed to the message, so one number may give
    // null where another gives a screen.
    return made<ShortTextlMessage>(ShortTextlMessage::layoutOf(number), number);
}

runtime::Ref<BaseScene> ScreenSet::messageBox(std::string firstText, std::string secondText, bool tutorial,
                                              std::uint32_t layout, bool clickable)
{
    return made<MessageBox>(MessageBox::layoutOf(layout), std::move(firstText), std::move(secondText), tutorial, layout,
                            clickable);
}

void ScreenSet::backFromShop(BaseScene* summary)
{
    // The cast gives null both for a null summary and for another kind of screen; either way the
    // heroine stays where she is.
    auto* shown = dynamic_cast<PointSummary*>(summary);
    if (!shown || shown->destroyed()) {
        return;
    }
    if (avatar_) {
        avatar_->setUpMainItem(*shown);
    }
    shown->updateScoreText();
}

}  // namespace games
