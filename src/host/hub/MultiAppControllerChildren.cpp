// The picker's children, bound by their names: pages, buttons, the house-advert box, the news panel and store
// pages.

#include <cmath>

#include <fmt/format.h>

#include "host/core/AppContext.h"
#include "host/core/BuildValues.h"
#include "host/core/IGameDataAPI.h"
#include "host/core/SimpleURL.h"
#include "host/hub/Host.h"
#include "host/hub/MultiAppController.h"
#include "host/hub/StageButtonAdapter.h"
#include "host/hub/StartGameCommand.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {
// The slashes at both ends join the server before it to the platform name after it.
constexpr std::string_view NEWS_FEED_PATH = "/newsfeed/";
}  // namespace

// Runs on the picker's root once it has loaded, and on a page each time that page is shown, so a
// page's buttons, advert and web view are set up on every visit. It recurses through parseChild,
// which decides what is searched further.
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

// Names are split at underscores into kind, action and argument: "btn_showpage_2" gives "btn",
// "showpage" and "2". Parts after the third are not read, and a kind that no branch knows is
// passed over in silence.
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
    // The two text fields are matched by whole name before the split, since their kind would be
    // "txt", which no branch below handles.
    if (name == "txt_playerName") {
        if (auto* field = dynamic_cast<runtime::TextField*>(&child)) {
            setUpPlayerName(*field);
        }
        return;
    }
    if (name == "txt_deviceId") {
        if (auto* field = dynamic_cast<runtime::TextField*>(&child)) {
            // The pointer is kept for updateDeviceIdField, which shows the field again only while
            // the typed name matches the hidden-mode phrase.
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
        // A page hidden in the art is left unparsed until showPageNumber shows it, so its advert
        // or web view does not open early.
        if (page && page->visible()) {
            currentPage_ = page;
            parseChildren(*page);
        }
    } else if (kind == "event") {
        if (action == "reportGameState" && hasArgument) {
            // An underscore cannot be part of an argument: "event_reportGameState_main_menu" would
            // yield just "main". The art therefore writes "mainMenu", which is turned into the
            // state's name here; other arguments pass unchanged.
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
            // The news pages are served by the game-data service.
            const auto server = host().settings.buildValue(BuildValues::GAME_DATA_SERVER).value_or("");
            // For "content_webview_top" this gives the server, "/newsfeed/", the platform name and
            // "/top".
            const std::string address =
                server + std::string(NEWS_FEED_PATH) + context().getPlatformName() + "/" + percentEncode(argument);
            log("Opening newsfeed to " + address, 0);
            if (container.visible()) {
                // The size is measured in the container's coordinates, so the child's own scaling
                // is counted. The vertical place adds the offset that onComboPickerLoaded stored
                // when it centred the picker: a child at y 40 with an offset of 12 opens at 52.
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

// Turns the action into a command and hands it to the button's adapter. An action that needs an
// argument and has none is reported and the button stays unbound; an unknown action leaves it
// unbound without a report.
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
        // The argument is captured by copy, because the string referred to is a local of
        // parseChild and is gone by the time the button is pressed.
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
        // Despite the command's label, this leaves the app through quitApp; this class's own
        // onGameQuit is the one that returns to the picker.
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
        // The address is settled when the button is bound, not when it is pressed: the stored
        // copy's path if there is one, else the plain name. The packaged name goes along beside it
        // for loadGame.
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

// Pages are looked for only among the direct children of the picker's root, so "2" finds a child
// named "page_2" there. With no match, no page is current.
void MultiAppController::showPageNumber(const std::string& page)
{
    // The old page's advert and web view go first, because parsing the new page may open its own.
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
            // The page must be visible before it is parsed, since the advert and web view branches
            // skip a hidden container.
            child->setVisible(true);
            parseChildren(*child);
            return;
        }
    }
}

// The advert box is destroyed, but the web view is only hidden and kept for onShowWebView to show
// again. Clearing the flag stops showPicker and closeMoreGames from bringing it back on a page
// without one.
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
    // The maker itself may be unset, and it may also answer null; either way showingAd_ stays
    // false, as shutDownAd left it.
    inGameAd_ = host().makers.inGameAd(context(), gameId);
    if (!inGameAd_) {
        return;
    }
    // From here on hidePicker and showPicker hide and restore the box along with the picker.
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

// With no box open this only clears the flag, so it can be called again at any time.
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
    // Without a maker the flag is set while the pointer stays null, which is why the other methods
    // test both.
    if (host().makers.webView) {
        webViewReview_ = host().makers.webView(area, address);
    }
}
// The statistic is logged only when a direct link is found, and before the URL handler takes over;
// an unknown package just leaves a line in the log.
void MultiAppController::onOpenAppPurchasePage(const std::string& packageName)
{
    host().textDebug("open app purchase:" + packageName);
    if (const auto* link = context().findDirectLink(packageName)) {
        host().logStat(IGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
        context().urlHandler->handleURL(SimpleURL::parseString(link->url));
        return;
    }
    log("Unable to determine link URL when trying to open app purchase page for: " + packageName, 0);
}

}  // namespace host
