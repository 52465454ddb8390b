#pragma once
/// A whole host with ad mediation: the publisher's services on a loopback game-data service, the reward overlays
/// from the package, a probe game, and ad networks of the test's own, whose readiness and failures each test sets.
/// What the managers tell the game and what they track is written down.

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/BridgeWords.h"
#include "host/ads/AdServices.h"
#include "host/hub/PackageModuleSource.h"
#include "host/services/WiredHostFixture.h"

namespace host::testing {

/// How one of the test's networks behaves; the test may change it while the host runs.
struct FakeNetwork {
    std::string name;
    bool interstitial = true;
    bool rewarded = false;
    /// An interstitial that cannot present reports it from inside `showAd`.
    bool failsToShow = false;
    bool videoReady = true;
    bool ownScreens = false;
};

class FakeAdapter : public AdNetworkBase {
public:
    FakeAdapter(ServiceSetup& setup, FakeNetwork& network, std::vector<std::string>& journal)
        : AdNetworkBase(setup.debug.writer(), network.name), network_(network), journal_(journal),
          interstitials_(*setup.interstitials), rewards_(*setup.rewards)
    {
        if (network.interstitial) {
            interstitials_.includeAdProvider(*this);
        }
        if (network.rewarded) {
            rewards_.includeAdProvider(*this);
        }
    }

    void showAd(std::string_view location) override
    {
        journal_.push_back(network_.name + " show " + std::string(location));
        if (network_.failsToShow) {
            interstitials_.showBackupAd();
        }
    }
    bool isRewardedVideoAvailable(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        journal_.push_back(network_.name + " asked");
        return network_.videoReady;
    }
    bool includesRewardUI() override { return network_.ownScreens; }
    void showRewardedVideo() override { journal_.push_back(network_.name + " video"); }
    void receiveGameState(std::string_view state) override
    {
        journal_.push_back(network_.name + " state " + std::string(state));
    }
    void pause() override { journal_.push_back(network_.name + " pause"); }
    void resume() override { journal_.push_back(network_.name + " resume"); }

private:
    FakeNetwork& network_;
    std::vector<std::string>& journal_;
    IInterstitialAdManager& interstitials_;
    IRewardAdManager& rewards_;
};

/// The build's ad services with the test's networks in place of the real ones.
class FakeNetworkServices : public AdServices {
public:
    FakeNetworkServices(ServiceRuntime runtime, ServiceLog log, ServiceHooks hooks,
                        std::map<std::string, FakeNetwork>& networks, std::vector<std::string>& journal)
        : AdServices(std::move(runtime), std::move(log), std::move(hooks)), networks_(networks), journal_(journal)
    {
    }
    std::unique_ptr<AdNetworkBase> makeAdNetwork(ServiceSetup& setup, std::string_view key) override
    {
        return std::make_unique<FakeAdapter>(setup, networks_.at(std::string(key)), journal_);
    }
    std::unique_ptr<IInterstitialAdManager> makeInterstitials(ServiceSetup& setup, bool publisherFamily) override
    {
        if (managersFail) {
            throw std::runtime_error("the managers' extension is missing");
        }
        return AdServices::makeInterstitials(setup, publisherFamily);
    }

    /// Makes the making of the managers fail, as a missing extension of theirs would.
    bool managersFail = false;

private:
    std::map<std::string, FakeNetwork>& networks_;
    std::vector<std::string>& journal_;
};

class MediationFixture : public WiredHostFixture {
protected:
    static constexpr const char* WEIGHTS_PATH = "/api/network";
    static constexpr const char* ORDER_PATH = "/api/getRewardedAdOrder";

    MediationFixture()
    {
        script.exerciseOn.clear();
        recordWhatTheGameHears();
        server.answer("/", 200, R"({"subObjects":{}})");
        server.answer(ORDER_PATH, 200, R"(["hyprmx","adcolony"])");
        server.answerOthers(200, "{}");
        http.setPackageReader([](const std::string&) { return std::optional<std::string>(); });
        auto source = std::make_shared<PackageModuleSource>(packageFolder(), folder / "storage", delays, hubFonts());
        for (const auto* name : {"brandOptIn-l", "rewardSuccess-l", "rewardFailure-l"}) {
            modules.modules[name] = [source, name] { return source->open(name).value(); };
        }
    }

    /// Starts a single-game host on these settings with every service at the loopback server, and runs it until
    /// the game is hosted and the weights request has been answered.
    void startMediation(std::vector<std::pair<std::string, std::string>> settings)
    {
        settings.emplace_back("dbg", "logcat");
        settings.emplace_back("spl", "false");
        settings.emplace_back("ctx", "googleplay");
        startWiredHost(settings, {}, true, [this](Host& made, ServiceRuntime runtime) {
            ServiceLog log([this](std::string_view line) { platform.trace(line); },
                           [this](std::string_view line) { host->debug.textDebug(line); });
            auto services = std::make_shared<FakeNetworkServices>(std::move(runtime), std::move(log),
                                                                  serviceHooks(made), networks, journal);
            services->managersFail = managersFail;
            return services;
        });
        delays.advance(0);
        if (!managersFail) {
            runUntil([&] { return !server.seen(WEIGHTS_PATH).empty() && weightsHeard(); });
        }
        delays.advance(1000);
        delays.advance(0);
    }

    bool weightsHeard() const
    {
        return std::any_of(systemLog.begin(), systemLog.end(), [](const std::string& line) {
            return line.rfind("Ad Network jsonReady.", 0) == 0 || line == "error receiving json data";
        });
    }
    /// The lines of the journal that begin with `prefix`, and how many there are.
    long journalCount(std::string_view prefix) const
    {
        return std::count_if(journal.begin(), journal.end(),
                             [prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    /// The words about adverts that reached the hosted game's module, in order.
    std::vector<std::string> told() const
    {
        using namespace bridge::Messages;
        const std::string_view adverts[] = {REWARD_VIDEO_COMPLETE, REWARD_VIDEO_FAIL, REWARD_VIDEO_DISMISSED,
                                            INTERSTITIAL_DISMISSED, INTERSTITIAL_FAILED};
        std::vector<std::string> words;
        for (const auto& word : heard) {
            const auto base = std::string_view(word).substr(0, word.find('/'));
            if (std::find(std::begin(adverts), std::end(adverts), base) != std::end(adverts)) {
                words.push_back(word);
            }
        }
        return words;
    }
    bool tracked(const std::string& event) const { return logged("TrackingManager: " + event); }
    IInterstitialAdManager& interstitials() { return *host->interstitialAdManager; }
    IRewardAdManager& rewards() { return *host->rewardAdManager; }

    std::map<std::string, FakeNetwork> networks;
    std::vector<std::string> journal;
    bool managersFail = false;
};

}  // namespace host::testing
