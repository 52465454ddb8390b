#include "host/hub/MultiAppController.h"

#include <cmath>

#include <fmt/format.h>

#include "host/core/ALSettings.h"
#include "host/core/AppContext.h"
#include "host/hub/DesignSize.h"
#include "host/hub/Host.h"
#include "host/hub/StartGameCommand.h"
#include "runtime/display/Stage.h"

namespace host {

namespace {

/// The state the hub reports once a game has quit, so that what the services showed for the game's last state
/// (the main menu's service buttons, say) goes with the game rather than staying over the picker.
constexpr std::string_view PICKER_STATE = "picker";
/// The desktop's overlay that shows a test message in place of an advert or a game service.
constexpr std::string_view TEST_MESSAGE_OVERLAY = "message";

std::string scaleModeName(runtime::ScaleMode mode)
{
    switch (mode) {
    case runtime::ScaleMode::ShowAll:
        return "showAll";
    case runtime::ScaleMode::ExactFit:
        return "exactFit";
    case runtime::ScaleMode::NoBorder:
        return "noBorder";
    default:
        return "noScale";
    }
}

}  // namespace

void StartGameCommand::execute()
{
    controller_.loadGame(address_, packagedName_);
    controller_.hidePicker();
}

MultiAppController::~MultiAppController()
{
    if (comboPickerLoader_ && comboPickerLoader_->parent()) {
        comboPickerLoader_->parent()->removeChild(*comboPickerLoader_);
    }
}

std::string MultiAppController::moduleAddress(std::string_view name) const
{
    const std::string file = std::string(name) + std::string(MODULE_EXTENSION);
    if (host().files.hasStoredCopy(file)) {
        return host().files.getFilePath(file);
    }
    return std::string(name);
}

void MultiAppController::start()
{
    host().textDebug("starting wait timer");
    wait_ = host().env.delays.after(WAIT_BEFORE_PICKER, [this] { onWaitComplete(); });
}

void MultiAppController::onWaitComplete()
{
    const std::string address = moduleAddress(PICKER_MODULE);
    if (host().settings.has("dup") && host().makers.dailyUpdater) {
        // The update stores its files before the picker is looked up, so what it stored is what loads.
        dailyUpdater_ =
            host().makers.dailyUpdater(std::string(DAILY_GAME), [this] { startItUp(moduleAddress(PICKER_MODULE)); });
        return;
    }
    startItUp(address);
}

void MultiAppController::startItUp(const std::string& address)
{
    if (comboPickerLoader_) {
        return;
    }
    comboPickerLoader_ = runtime::make<runtime::Container>();
    comboPickerLoader_->setName("pickerLoader");
    comboPickerLoader_->setScaleX(host().settings.number("cox", 1));
    comboPickerLoader_->setScaleY(host().settings.number("coy", 1));
    host().addLayer(comboPickerLoader_, 0);
    host().textDebug("Loading the picker module " + address);
    host().textDebug("Stage scaling mode is:" + scaleModeName(host().env.stage.scaleMode()));
    pickerLoad_ = host().env.modules.load(
        address, [this, address](ModuleContent content) { onComboPickerLoaded(address, std::move(content)); },
        [this, address](const std::string& error) { onComboPickerLoadError(address, error); });
}

void MultiAppController::onComboPickerLoadError(const std::string& address, const std::string& error)
{
    const std::string packaged(PICKER_MODULE);
    if (address != packaged) {
        host().textDebug("Downloaded picker did not load, using the packaged one: " + error);
        pickerLoad_ = host().env.modules.load(
            packaged, [this, packaged](ModuleContent content) { onComboPickerLoaded(packaged, std::move(content)); },
            [this, packaged](const std::string& again) { onComboPickerLoadError(packaged, again); });
        return;
    }
    // No picker at all: leave with the reason rather than stay on an empty stage.
    const std::string message = "[ERROR] could not load the game picker:" + error;
    log(message, GameWrapper::ERROR_LEVEL);
    host().env.platform.trace("glimmerhall: " + message);
    quitApp();
}

void MultiAppController::onComboPickerLoaded(const std::string& address, ModuleContent content)
{
    auto& stage = host().env.stage;
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    if (host().settings.is("stg", "noScaleForced")) {
        host().textDebug("Combo Picker has loaded." + scaleModeName(stage.scaleMode()));
        if (host().settings.is("csc", "true")) {
            comboPickerLoader_->setScaleX(width / DESIGN_LONG);
            comboPickerLoader_->setScaleY(height / DESIGN_SHORT);
        }
    } else if (nearDesignSize(width, height)) {
        const double x = (width - screenRect().width) / 2;
        const double y = (height - screenRect().height) / 2;
        comboPickerLoader_->setPosition(x, y);
        context().yOffset = static_cast<int>(std::trunc(y));
        host().textDebug(fmt::format("Y offset to center content:{}", y));
    } else {
        stage.setScaleMode(runtime::ScaleMode::ExactFit);
    }
    combiPickerStageState_ = stage.scaleMode();
    pickerModule_ = std::move(content);
    runtime::Ref<runtime::DisplayObject> root = pickerModule_.makeRoot ? pickerModule_.makeRoot() : nullptr;
    comboPicker_ = std::dynamic_pointer_cast<runtime::Container>(root);
    if (!comboPicker_) {
        // A stored copy that opens but shows nothing gives way to the packaged picker like one that fails.
        onComboPickerLoadError(address, "the picker module has no root to show");
        return;
    }
    comboPickerLoader_->addChild(comboPicker_);
    parseChildren(*comboPicker_);
}

void MultiAppController::onMainKeyDown(runtime::KeyboardEvent& event)
{
    if (event.key() != runtime::Key::Back && event.code() != BACK_KEY_CODE) {
        return;
    }
    host().textDebug("Back Button Pressed:" + std::to_string(event.code()));
    if (showingMoreGames()) {
        closeMoreGames();
        stopKey(event);
        return;
    }
    const bool pickerShown = comboPickerLoader_ && comboPickerLoader_->parent();
    if (auto* proxy = gameWrapper().apiProxy()) {
        const auto taken = offerBackKey(*proxy, event);
        if (!taken || *taken) {
            return;
        }
        host().textDebug("Game is not handling handling back button so we default to normal behaviour.");
        if (!pickerShown) {
            onGameQuit();
            stopKey(event);
        }
        return;
    }
    if (comboPickerLoader_ && !pickerShown) {
        // A picked game is still on its splash, loading, or failed to load: back to the picker.
        onGameQuit();
        stopKey(event);
    }
}

void MultiAppController::showMoreGames(const std::string& catName, const std::string& newBaseUrl)
{
    if (showingReview_ && webViewReview_) {
        webViewReview_->hide();
    }
    AppController::showMoreGames(catName, newBaseUrl);
}

void MultiAppController::showMoreGamesCategory(const std::string& catName)
{
    showMoreGames(catName);
}

void MultiAppController::closeMoreGames()
{
    if (comboPickerLoader_ && comboPickerLoader_->parent() && showingReview_ && webViewReview_) {
        webViewReview_->show();
    }
    AppController::closeMoreGames();
}

std::string_view MultiAppController::stateBehindMoreGames() const
{
    // Opened from the picker, the page closes onto the picker, not onto a game's main menu.
    const bool pickerShown = comboPickerLoader_ && comboPickerLoader_->parent();
    return pickerShown ? PICKER_STATE : AppController::stateBehindMoreGames();
}

void MultiAppController::hidePicker()
{
    host().textDebug("hiding picker");
    if (comboPickerLoader_ && comboPickerLoader_->parent()) {
        comboPickerLoader_->parent()->removeChild(*comboPickerLoader_);
    }
    if (showingAd_ && inGameAd_) {
        inGameAd_->hideAd();
    }
    if (showingReview_ && webViewReview_) {
        webViewReview_->hide();
    }
}

void MultiAppController::showPicker()
{
    host().textDebug("showing picker");
    if (comboPickerLoader_ && !comboPickerLoader_->parent()) {
        host().addLayer(comboPickerLoader_, 0);
    }
    if (showingAd_ && inGameAd_) {
        inGameAd_->showNextAd();
        inGameAd_->showAd();
    }
    if (showingReview_ && webViewReview_) {
        webViewReview_->show();
    }
}

void MultiAppController::onGameQuit()
{
    auto& stage = host().env.stage;
    const auto layout = stage.layout();
    host().textDebug(fmt::format("MultiAppController.onGameQuit stage scaling mode is:{} {} {}",
                                 scaleModeName(stage.scaleMode()), layout.scaleX, layout.scaleY));
    host().gameData->unloadComboGame();
    AppController::onGameQuit();
    gameWrapper().reportGameState(PICKER_STATE);
    // A test message spoke for the game that has ended; it waits for its OK, so it would be left over the picker.
    host().overlays->closeOverlayNamed(TEST_MESSAGE_OVERLAY);
    stage.setScaleMode(combiPickerStageState_);
    host().textDebug("MultiAppController.onGameQuit after restoring stage it is:" + scaleModeName(stage.scaleMode()));
    showPicker();
}

void MultiAppController::onGameLoadFailed(const std::string& message)
{
    // A game that cannot be loaded sends the player back to the picker.
    log(message, GameWrapper::ERROR_LEVEL);
    onGameQuit();
}

}  // namespace host
