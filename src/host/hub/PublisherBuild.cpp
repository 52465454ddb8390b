/*
 * Connects a host to the publisher's services in two directions. The makers stored in the host let
 * the hub ask for adverts, web views, updates and pages, and share one display object among them.
 * The hooks let the services reach back to the host's layers, game, overlays and module loader.
 * The closures hold the host by reference, so it must outlive both the makers and the returned
 * factory.
 */
#include "host/hub/PublisherBuild.h"

#include "host/ads/AdServices.h"
#include "host/hub/AppController.h"
#include "host/hub/GameWrapper.h"
#include "host/hub/Host.h"
#include "host/hub/ICommand.h"
#include "host/services/PublisherDisplayServices.h"

namespace host {

std::shared_ptr<ServiceFactory> usePublisherServices(Host& host, ServiceRuntime runtime)
{
    ServiceLog log([&host](std::string_view line) { host.env.platform.trace(line); },
                   [&host](std::string_view line) { host.debug.textDebug(line); });
    // The display services take their copy of the runtime and log here, before the last statement
    // moves both into the factory. Game data is passed as a getter, so a later replacement in the
    // host is seen.
    auto display = std::make_shared<PublisherDisplayServices>(runtime,
                                                              DisplayHostParts{host.settings, host.files,
                                                                               host.orientation, host.renderMode,
                                                                               [&host] { return host.gameData.get(); }},
                                                              log);
    host.makers.inGameAd = [display](const AppContext& context, const std::string& feedId) {
        return display->makeInGameAd(context, feedId);
    };
    // The context is dereferenced when a view is asked for, not now, because start-up creates it
    // after the makers are filled.
    host.makers.webView = [display, &host](runtime::Rect area, const std::string& address) {
        return display->makeWebView(*host.ctx, area, address);
    };
    host.makers.dailyUpdater = [display](const std::string& gameName, std::function<void()> done) {
        return display->makeDailyUpdater(gameName, std::move(done));
    };
    host.makers.moreGamesPage = [display, &host](runtime::Rect area, const std::shared_ptr<ICommand>& close,
                                                 const std::string& newBaseUrl) {
        return display->makeMoreGamesPage(
            *host.ctx, area, [close] { close->execute(); }, newBaseUrl);
    };
    return std::make_shared<AdServices>(std::move(runtime), std::move(log), serviceHooks(host));
}

ServiceHooks serviceHooks(Host& host)
{
    ServiceHooks hooks;
    hooks.addOnTop = [&host](const runtime::Ref<runtime::DisplayObject>& object) { host.addLayer(object); };
    hooks.notifyGame = [&host](std::string_view word) {
        if (host.appController) {
            host.appController->gameWrapper().notifyGame(word);
        }
    };
    hooks.checkOverlays = [&host](std::string_view location) {
        if (host.overlays) {
            host.overlays->checkOverlaysWithGameLocation(location);
        }
    };
    // Modules of art that the services load stay open for the run: what they built keeps drawing from them.
    auto opened = std::make_shared<std::vector<ModuleContent>>();
    hooks.loadModule = [&host, opened](const std::string& address,
                                       const std::function<void(runtime::Ref<runtime::DisplayObject>)>& loaded,
                                       const std::function<void(const std::string&)>& failed) {
        return host.env.modules.load(
            address,
            [opened, loaded](ModuleContent content) {
                auto root = content.makeRoot ? content.makeRoot() : nullptr;
                opened->push_back(std::move(content));
                loaded(std::move(root));
            },
            [failed](const std::string& error) { failed(error); });
    };
    return hooks;
}

}  // namespace host
