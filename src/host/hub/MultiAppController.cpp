#include "host/hub/MultiAppController.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "bridge/BridgeWords.h"
#include "host/core/ALSettings.h"
#include "host/core/AppContext.h"
#include "host/core/BuildValues.h"
#include "host/core/IGameDataAPI.h"
#include "host/core/SimpleURL.h"
#include "host/hub/Host.h"
#include "host/hub/StageButtonAdapter.h"
#include "host/hub/StartGameCommand.h"
#include "runtime/display/Stage.h"
#include "runtime/input/FocusEvent.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

constexpr double DESIGN_WIDTH = 1024;
constexpr double DESIGN_HEIGHT = 600;
constexpr double NEAR_DESIGN = 20;
constexpr std::string_view NEWS_FEED_PATH = "/newsfeed/";
/// The state the hub reports once a game has quit, so that what the services showed for the game's last state
/// (the main menu's service buttons, say) goes with the game rather than staying over the picker.
constexpr std::string_view PICKER_STATE = "picker";

bool nearDesignSize(double width, double height)
{
    const bool landscape = width == DESIGN_WIDTH && height >= DESIGN_HEIGHT - NEAR_DESIGN && height <= DESIGN_HEIGHT;
    const bool portrait = width == DESIGN_HEIGHT && height >= DESIGN_WIDTH - NEAR_DESIGN && height <= DESIGN_WIDTH;
    return landscape || portrait;
}

std::string lowered(std::string text)
{
    for (auto& each : text) {
        each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    }
    return text;
}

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
        address, [this](ModuleContent content) { onComboPickerLoaded(std::move(content)); },
        [this, address](const std::string& error) { onComboPickerLoadError(address, error); });
}

void MultiAppController::onComboPickerLoadError(const std::string& address, const std::string& error)
{
    const std::string packaged(PICKER_MODULE);
    if (address != packaged) {
        host().textDebug("Downloaded picker did not load, using the packaged one: " + error);
        pickerLoad_ = host().env.modules.load(
            packaged, [this](ModuleContent content) { onComboPickerLoaded(std::move(content)); },
            [this, packaged](const std::string& again) { onComboPickerLoadError(packaged, again); });
        return;
    }
    // No picker at all: leave with the reason rather than stay on an empty stage.
    const std::string message = "[ERROR] could not load the game picker:" + error;
    log(message, GameWrapper::ERROR_LEVEL);
    host().env.platform.trace("glimmerhall: " + message);
    quitApp();
}

void MultiAppController::onComboPickerLoaded(ModuleContent content)
{
    auto& stage = host().env.stage;
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    if (host().settings.is("stg", "noScaleForced")) {
        host().textDebug("Combo Picker has loaded." + scaleModeName(stage.scaleMode()));
        if (host().settings.is("csc", "true")) {
            comboPickerLoader_->setScaleX(width / DESIGN_WIDTH);
            comboPickerLoader_->setScaleY(height / DESIGN_HEIGHT);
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
        onComboPickerLoadError(std::string(PICKER_MODULE), "the picker module has no root to show");
        return;
    }
    comboPickerLoader_->addChild(comboPicker_);
    parseChildren(*comboPicker_);
}

void MultiAppController::parseChildren(runtime::Container& container)
{
    host().textDebug("children in combo picker: " + std::to_string(container.numChildren()));
    for (int index = 0; index < container.numChildren(); ++index) {
        runtime::DisplayObject* child = container.childAt(index);
        if (child) {
            parseChild(container, *child, index);
        }
    }
}

void MultiAppController::parseChild(runtime::Container& container, runtime::DisplayObject& child, int index)
{
    const std::string& name = child.name();
    host().textDebug("child name: " + name);
    // The first child of every searched container is searched itself, whatever its name.
    if (index == 0) {
        if (auto* first = dynamic_cast<runtime::Container*>(&child)) {
            parseChildren(*first);
        }
    }
    if (name == "txt_playerName") {
        if (auto* field = dynamic_cast<runtime::TextField*>(&child)) {
            setUpPlayerName(*field);
        }
        return;
    }
    if (name == "txt_deviceId") {
        if (auto* field = dynamic_cast<runtime::TextField*>(&child)) {
            deviceIdField_ = field;
            field->setVisible(false);
            field->setText(host().extensions.getTovid());
        }
        return;
    }
    const auto parts = splitText(name, '_');
    const std::string& kind = parts[0];
    const std::string action = parts.size() > 1 ? parts[1] : std::string();
    const bool hasArgument = parts.size() > 2;
    const std::string argument = hasArgument ? parts[2] : std::string();

    if (kind == "page") {
        auto* page = dynamic_cast<runtime::Container*>(&child);
        if (page && page->visible()) {
            currentPage_ = page;
            parseChildren(*page);
        }
    } else if (kind == "event") {
        if (action == "reportGameState" && hasArgument) {
            host().overlays->checkOverlaysWithGameLocation(argument == "mainMenu" ? "main_menu" : argument);
        }
    } else if (kind == "content") {
        if (parts.size() == 1) {
            reportError(name, " is a content type but does not have additional parameters");
        } else if (action == "ad300x250") {
            if (!hasArgument) {
                reportError(name, " is an game ad but does not have all the needed information.  Format should be "
                                  "content_ad300x250_{type}");
            } else if (container.visible()) {
                onShowAd(argument, std::round(child.x()), std::round(child.y()));
            }
        } else if (action == "webview" && hasArgument) {
            const auto server = host().settings.buildValue(BuildValues::NEWS_FEED_SERVER).value_or("");
            const std::string address =
                server + std::string(NEWS_FEED_PATH) + context().getPlatformName() + "/" + percentEncode(argument);
            log("Opening newsfeed to " + address, 0);
            if (container.visible()) {
                const auto bounds = child.bounds(&container);
                onShowWebView({std::round(child.x()), std::round(child.y() + context().yOffset),
                               std::round(bounds.width), std::round(bounds.height)},
                              address);
            }
        }
    } else if (kind == "btn") {
        if (parts.size() == 1) {
            reportError(name, " is a btn type but does not have additional parameters");
        } else {
            bindButton(child, action, argument, hasArgument);
        }
    }
}

void MultiAppController::bindButton(runtime::DisplayObject& child, const std::string& action,
                                    const std::string& argument, bool hasArgument)
{
    auto* button = dynamic_cast<runtime::Container*>(&child);
    if (!button) {
        return;
    }
    const std::string& name = child.name();
    std::shared_ptr<ICommand> command;
    if (action == "showpage") {
        if (!hasArgument) {
            reportError(name, " is btn of type showpage but does not have a page number.  Format should be "
                              "btn_showpage_[pageNum]");
            return;
        }
        command = std::make_shared<InlineCommand>("showPageNumber", [this, argument] { showPageNumber(argument); });
    } else if (action == "showNextAd") {
        command = std::make_shared<InlineCommand>("showNextAd", [this] { onShowNextAd(); });
    } else if (action == "moregamescategory") {
        if (!hasArgument) {
            reportError(name, " is btn of type moregamescategory but does not have the category name.  Format should "
                              "be btn_moregamescategory_[categoryname]");
            return;
        }
        command = std::make_shared<InlineCommand>("showMoreGamesCategory",
                                                  [this, argument] { showMoreGamesCategory(argument); });
    } else if (action == "moregames") {
        command = std::make_shared<InlineCommand>("showMoreGames", [this] { showMoreGames(); });
    } else if (action == "quit") {
        command = std::make_shared<InlineCommand>("onGameQuit", [this] { quitApp(); });
    } else if (action == "openapppurchasepage") {
        if (!hasArgument) {
            reportError(name, " is btn of type openAppPurchasePage but does not have the app name.  Format should be "
                              "btn_openapppurchasepage_[appname]");
            return;
        }
        command = std::make_shared<InlineCommand>("openAppPurchasePage",
                                                  [this, argument] { onOpenAppPurchasePage(argument); });
    } else if (action == "loadgame") {
        if (!hasArgument) {
            reportError(name, " is btn of type loadgame but does not have the game name. Format should be "
                              "btn_loadgame_[module name without its extension]");
            return;
        }
        command = std::make_shared<StartGameCommand>(moduleAddress(argument), argument, *this);
    }
    if (command) {
        StageButtonAdapter::bind(*button, std::move(command));
    }
}

void MultiAppController::reportError(const std::string& childName, std::string_view text)
{
    log("Error: " + childName + std::string(text), GameWrapper::ERROR_LEVEL);
}

void MultiAppController::showPageNumber(const std::string& page)
{
    clearItems();
    if (currentPage_) {
        currentPage_->setVisible(false);
    }
    currentPage_ = nullptr;
    if (!comboPicker_) {
        return;
    }
    const std::string wanted = "page_" + page;
    for (int index = 0; index < comboPicker_->numChildren(); ++index) {
        auto* child = dynamic_cast<runtime::Container*>(comboPicker_->childAt(index));
        if (child && child->name() == wanted) {
            currentPage_ = child;
            child->setVisible(true);
            parseChildren(*child);
            return;
        }
    }
}

void MultiAppController::clearItems()
{
    shutDownAd();
    if (showingReview_ && webViewReview_) {
        webViewReview_->hide();
    }
    showingReview_ = false;
}

void MultiAppController::onShowAd(const std::string& gameId, double x, double y)
{
    // A box opened again first takes the earlier one down, so the hub never loses track of a box.
    shutDownAd();
    if (!host().makers.inGameAd) {
        return;
    }
    inGameAd_ = host().makers.inGameAd(context(), gameId);
    if (!inGameAd_) {
        return;
    }
    showingAd_ = true;
    inGameAd_->setLog(log);
    inGameAd_->loadAndShowAd(static_cast<int>(x), static_cast<int>(y));
}

void MultiAppController::onShowNextAd()
{
    if (inGameAd_) {
        inGameAd_->showNextAd();
    }
}

void MultiAppController::shutDownAd()
{
    if (inGameAd_) {
        inGameAd_->shutdownAd();
        inGameAd_.reset();
    }
    showingAd_ = false;
}

void MultiAppController::onShowWebView(runtime::Rect area, const std::string& address)
{
    log(fmt::format("showing web view:{},{},{},{}", area.x, area.y, area.width, area.height), 0);
    showingReview_ = true;
    if (webViewReview_) {
        webViewReview_->show();
        return;
    }
    if (host().makers.webView) {
        webViewReview_ = host().makers.webView(area, address);
    }
}

void MultiAppController::setUpPlayerName(runtime::TextField& field)
{
    playerNameField_ = &field;
    auto stored = host().env.stores.read(NAME_STORE, NAME_KEY);
    if (!stored) {
        stored = std::string(DEFAULT_NAME);
        host().env.stores.write(NAME_STORE, NAME_KEY, *stored);
    }
    playerName_ = *stored;
    field.setText(std::string(WELCOME) + playerName_);
    field.offAll(this);
    field.listen(runtime::FocusEvents::FOCUS_IN, this, [this] { clearPlayerName(); });
    field.listen(runtime::FocusEvents::FOCUS_OUT, this, [this] { setPlayerName(); });
    field.listen(runtime::TextEvents::CHANGE, this, [this] { checkPlayerName(); });
}

void MultiAppController::clearPlayerName()
{
    if (playerNameField_) {
        playerNameField_->setText(playerName_);
    }
}

void MultiAppController::setPlayerName()
{
    if (!playerNameField_) {
        return;
    }
    playerName_ = playerNameField_->text();
    if (playerName_.empty()) {
        playerName_ = DEFAULT_NAME;
    }
    host().env.stores.write(NAME_STORE, NAME_KEY, playerName_);
    playerNameField_->setText(std::string(WELCOME) + playerName_);
    updateDeviceIdField(playerName_);
}

void MultiAppController::checkPlayerName()
{
    if (playerNameField_) {
        updateDeviceIdField(playerNameField_->text());
    }
}

void MultiAppController::updateDeviceIdField(const std::string& text)
{
    if (!deviceIdField_) {
        return;
    }
    const auto phrase = host().settings.buildValue(BuildValues::HIDDEN_MODE_PHRASE);
    // Without a phrase in the descriptor the field stays hidden for good.
    deviceIdField_->setVisible(phrase && !phrase->empty() && lowered(text) == *phrase);
}

void MultiAppController::onOpenAppPurchasePage(const std::string& packageName)
{
    host().textDebug("open app purchase:" + packageName);
    if (const auto* link = context().findDirectLink(packageName)) {
        host().logStat(Stats::STORE_PAGE_OPENED, packageName);
        context().urlHandler->handleURL(SimpleURL::parseString(link->url));
        return;
    }
    log("Unable to determine link URL when trying to open app purchase page for: " + packageName, 0);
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
        const auto handles = proxy->apiClass().gameHandlesBackButton();
        if (!handles) {
            return;
        }
        if (*handles) {
            proxy->notifyGame(bridge::Messages::USER_PRESSED_BACK_BUTTON);
            stopKey(event);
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
    host().textDebug("MultiAppController.onGameQuit stage scaling mode is:" + scaleModeName(stage.scaleMode()));
    host().gameData->unloadComboGame();
    AppController::onGameQuit();
    gameWrapper().reportGameState(PICKER_STATE);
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
