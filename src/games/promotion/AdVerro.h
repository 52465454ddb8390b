#pragma once
/// The promotion of the developer's other games: it loads the configuration from the promotion server when the
/// device is online, or from the packaged copy when it is not, and keeps one list of promoted games per platform
/// key. A platform, once loaded, stays as it is for the rest of the game's run; one that failed to load is asked
/// for again at the next `init`. It also shares the picture cache of every promotion view and tells them when
/// connectivity changes.
///
/// One lives for each load of a game that promotes; it is made once, on the game's first promotion.
///
/// A configuration that cannot be read is told in the log and fires nothing, so a screen waiting for it shows no
/// strip and stays usable.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/promotion/AdVerroData.h"
#include "games/promotion/AdVerroGraphicsManager.h"
#include "games/promotion/PromotionServices.h"
#include "runtime/events/Object.h"
#include "runtime/events/Signal.h"
#include "runtime/net/HttpHandle.h"

namespace games {

class AdVerro : public runtime::Object {
public:
    /// Made with `runtime::make`, which starts the connectivity monitor.
    explicit AdVerro(PromotionServices services);
    ~AdVerro() override;

    /// Asks for `platforms`: fires `onInitComplete` before returning when all are loaded (or, offline, once the
    /// packaged copy is read), else when the server's configuration has arrived.
    void init(std::vector<std::string> platforms);

    /// The shown games of `platform` (all of them with `onlyActive` false); none when the platform is not loaded
    /// or is switched off.
    std::optional<std::vector<AdVerroData>> getAds(std::string_view platform, bool onlyActive = true) const;
    void setSystemActivity(std::string_view platform, bool active);
    bool getSystemActivity(std::string_view platform) const;
    bool isLoaded(std::string_view platform) const { return lists_.contains(platform); }

    bool internetConnectionAvailable() const;
    AdVerroGraphicsManager& graphicsMgr() { return graphics_; }
    const PromotionServices& services() const { return services_; }

    /// The base of the moment (server or package) followed by the shared pictures' folder.
    std::string getResourcePath() const;
    /// The base of the moment followed by `platform` and "/".
    std::string getGameGraphicPath(std::string_view platform) const;

    runtime::Signal<> onInitComplete;
    runtime::Signal<> onInternetStatusChanged;

protected:
    void created() override;

private:
    std::string base() const;
    void loadFromServer();
    void loadFromPackage();
    void parse(const nlohmann::json& configuration);
    void log(std::string_view line) const;

    PromotionServices services_;
    AdVerroGraphicsManager graphics_;
    std::vector<std::string> requested_;
    std::map<std::string, std::vector<AdVerroData>, std::less<>> lists_;
    std::map<std::string, bool, std::less<>> switches_;
    /// Every configuration load still under way: each `init` that finds a platform missing starts its own.
    std::vector<runtime::HttpHandle> requests_;
};

}  // namespace games
