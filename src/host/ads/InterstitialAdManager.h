#pragma once
/// The weights-based interstitial manager. It asks the game-data service once which networks to use and with
/// which weights, decides for every advert request whether an advert is shown at all (skip count, the game
/// services' veto, the rate prompt, the newsletter's turn, the device store's switch), draws a network by weight
/// and walks a chain of at most five backups when the drawn adapter cannot present. Game states listed in
/// setting `gta` bring an advert of their own, and every state reaches every adapter. It tells the game nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/ads/AdParts.h"
#include "host/ads/AdapterList.h"
#include "host/ads/NetworkWeights.h"
#include "host/services/ZKGameDataAPI.h"

namespace host {

class ALSettings;
class DeviceExtensions;
class HostPlatform;

class InterstitialAdManager : public IInterstitialAdManager {
public:
    static constexpr int MOST_BACKUPS = 5;
    static constexpr int BACKUP_DRAWS = 100;
    /// The request at which the newsletter's opt-in may take the advert's place.
    static constexpr int EMAIL_SIGN_UP_REQUEST = 8;
    static constexpr std::string_view AUTO_AD_SUFFIX = "_autoAd";

    explicit InterstitialAdManager(const AdParts& parts);

    void showAd(std::string_view location, bool forcedView = false) override;
    void receiveGameState(std::string_view gameState) override;
    /// The end of a game changes nothing here.
    void gameEnd() override {}
    void includeAdProvider(AdNetworkBase& adProvider) override;
    /// Tries another network for the open request; a report while no request is open is ignored.
    void showBackupAd() override;

    AdNetworkBase* getMoreGamesProvider();
    bool isSupportsMoreGames();
    void showMoreGames();

    const NetworkWeights& weights() const { return weights_; }
    int adCount() const { return adCount_; }

private:
    std::optional<std::string> selectNetwork();
    /// The first adapter of that name, or the first adapter ever registered.
    AdNetworkBase* networkNamed(const std::optional<std::string>& name);
    bool adsDisabledOnDevice() const;
    /// True when the rate prompt takes this turn.
    bool ratePromptTakesTurn();
    bool ratingConditionsMet();
    void readWeights(const nlohmann::json& reply);
    void shuffle();
    void debug(const std::string& line) const { log_.debug(line); }

    const ALSettings& settings_;
    HostPlatform& platform_;
    IDeviceSharedObject* deviceStore_;
    std::function<IGameServicesAPI*()> gameServices_;
    std::function<IRetentionManager*()> retention_;
    std::function<bool()> useRateBox_;
    ITrackingManager& tracking_;
    runtime::Random& random_;
    ServiceLog log_;
    ZKGameDataAPI gameData_;

    NetworkWeights weights_;
    AdapterList adProviders_;
    AdNetworkBase* defaultProvider_ = nullptr;
    std::weak_ptr<const int> defaultAlive_;
    AdNetworkBase* currentNetwork_ = nullptr;
    std::weak_ptr<const int> currentAlive_;
    AdNetworkBase* moreGamesProvider_ = nullptr;
    std::string lastLocation_;
    std::optional<std::vector<std::string>> failedNetworks_;
    int backupCount_ = 0;
    int adCount_ = 0;
    /// Requests still to be skipped; setting `ask` may hold a fraction, which skips one request more.
    double adSkipCount_ = 0;
    /// A request is open from the moment an adapter was asked to show until its backup chain ends or the next
    /// request begins; only then does a failure report start a backup.
    bool requestOpen_ = false;
};

}  // namespace host
