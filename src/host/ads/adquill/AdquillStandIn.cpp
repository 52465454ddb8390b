/*
 * Answers the mediation extension's calls locally by registering one function per native call on
 * the kit and sending outcomes back as queued status events. Set-up calls mark slots in `setUp_`,
 * `rewardedAdSetupComplete` turns the marked slots into ready ones and reports them, and a show
 * call uses up a ready slot and puts up a card. The card's buttons then queue the outcome, and a
 * rewarded slot is loaded again afterwards. The order matters: a slot marked after the completion
 * call is not reported ready until that call comes again. One card at a time serves rewarded
 * adverts, interstitials and the offer wall.
 */
#include "host/ads/adquill/AdquillStandIn.h"

#include <map>
#include <set>
#include <string>

#include "host/ads/adapters/StandInAdvert.h"
#include "host/ads/adquill/Adquill.h"
#include "host/ads/adquill/AdquillRewardKind.h"

namespace host {

namespace {

using runtime::ExtensionArgs;
using runtime::ExtensionStandIn;
using runtime::ExtensionValue;

/// The name the cards give the mediation extension, and the offer wall's button that takes the coins.
constexpr std::string_view NETWORK = "Adquill";
constexpr std::string_view TAKE = "standInTake";

// A missing argument or one that is not a string reads as empty text, so a short or mistyped call
// does not throw here.
std::string textAt(const ExtensionArgs& args, std::size_t index)
{
    return index < args.size() && args[index].is_string() ? args[index].get<std::string>() : std::string();
}

struct KindCalls {
    std::string_view autoMode;
    std::string_view show;
};

// `define` looks up every row of ADQUILL_REWARD_KINDS here with `at`, which throws for a missing
// key, so a kind added to that table needs an entry here too.
const std::map<AdquillRewardKind, KindCalls> KIND_CALLS = {
    {AdquillRewardKind::Success, {"setSuccessAdsAutoMode", "showSuccessAd"}},
    {AdquillRewardKind::Helper, {"setHelperAdsAutoMode", "showHelperAd"}},
    {AdquillRewardKind::Neutral, {"setNeutralAdsAutoMode", "showNeutralAd"}},
};

/// What the stand-in remembers between calls; its functions share it.
class StandIn {
public:
    StandIn(ExtensionStandIn& kit, ServiceParts parts) : kit_(kit), parts_(std::move(parts)) {}

    // The registered functions capture `this` and references to rows of ADQUILL_REWARD_KINDS, so
    // this object must stay at its address for as long as they can be called.
    void define()
    {
        kit_.define("initialize", [this](const ExtensionArgs&) { return say("initialised"); });
        for (const auto& row : ADQUILL_REWARD_KINDS) {
            const auto& calls = KIND_CALLS.at(row.kind);
            kit_.define(std::string(calls.autoMode), [this, &row](const ExtensionArgs&) {
                // Automatic mode names no slot, so for the Neutral kind it marks the first slot
                // only; the second is marked by `filterNeutralAds`.
                setUp_.insert(slotOf(row, std::nullopt));
                return ExtensionValue();
            });
            kit_.define(std::string(calls.show), [this, &row](const ExtensionArgs& args) {
                // The filter is the second argument. If it is absent or not a string it stays
                // empty, which `slotOf` takes as the first Neutral slot.
                showRewarded(row, args.size() > 1 && args[1].is_string() ? args[1].get<std::string>()
                                                                         : std::optional<std::string>());
                return ExtensionValue();
            });
        }
        kit_.define("filterNeutralAds", [this](const ExtensionArgs& args) {
            if (textAt(args, 0) == SECOND_NEUTRAL) {
                setUp_.insert(std::string(SECOND_NEUTRAL));
            }
            return ExtensionValue();
        });
        kit_.define("rewardedAdSetupComplete", [this](const ExtensionArgs&) {
            // Each slot is checked by itself, so the Neutral kind can report one slot, both or
            // none.
            for (const auto& row : ADQUILL_REWARD_KINDS) {
                for (const auto& slot : slotsOf(row)) {
                    if (setUp_.count(slot) > 0) {
                        loaded(row, slot);
                    }
                }
            }
            // Interstitials need no set-up here, so they are reported available even when no
            // rewarded slot was marked.
            kit_.queueStatus(std::string(AdquillEvent::ADQUILL_INTERSTITIAL_ADS_AVAILABLE), "");
            return ExtensionValue();
        });
        for (const auto* query : {"getSuccessAdNetworkName", "getHelperAdNetworkName", "getNeutralAdNetworkName"}) {
            kit_.answer(query, "Adquill");
        }
        kit_.define("showInterstitialAd", [this](const ExtensionArgs&) {
            showInterstitial();
            return ExtensionValue();
        });
        kit_.define("reportAchievement", [this](const ExtensionArgs& args) {
            // This is the achievement that RewardAdManagerAdquill::showCurrencyOffer reports;
            // other names are accepted and do nothing.
            if (textAt(args, 0) == "offer_wall") {
                showOfferWall();
            }
            return ExtensionValue();
        });
        kit_.define("enterGameScreen",
                    [this](const ExtensionArgs& args) { return say("game screen " + textAt(args, 0)); });
        kit_.define("reportGameEvent",
                    [this](const ExtensionArgs& args) { return say("game event " + textAt(args, 0)); });
        kit_.define("enableLocalNotificationWithDelay", [this](const ExtensionArgs& args) {
            // The number is printed as JSON writes it: title "Hi" with 60 as third argument logs
            // `notification "Hi" in 60 s`, and without a number the delay reads "?".
            const auto seconds = args.size() > 2 && args[2].is_number() ? args[2].dump() : std::string("?");
            return say("notification \"" + textAt(args, 0) + "\" in " + seconds + " s");
        });
    }

private:
    /// The stand-in's own log lines go to the host's debug log, which writes only what `dbg` asks for.
    ExtensionValue say(const std::string& what) const
    {
        parts_.log.debug("Adquill stand-in: " + what);
        return nullptr;
    }

    // Success and Helper have one slot, named by their tag, and ignore the filter. For Neutral,
    // any filter other than FIRST_NEUTRAL means the second slot, the same rule as
    // RewardAdManagerAdquill::readyFlag.
    static std::string slotOf(const AdquillRewardRow& row, const std::optional<std::string>& filter)
    {
        if (row.kind != AdquillRewardKind::Neutral) {
            return std::string(row.tag);
        }
        return !filter || *filter == FIRST_NEUTRAL ? std::string(FIRST_NEUTRAL) : std::string(SECOND_NEUTRAL);
    }
    static std::vector<std::string> slotsOf(const AdquillRewardRow& row)
    {
        if (row.kind != AdquillRewardKind::Neutral) {
            return {std::string(row.tag)};
        }
        return {std::string(FIRST_NEUTRAL), std::string(SECOND_NEUTRAL)};
    }

    /// The next advert of a slot has loaded.
    void loaded(const AdquillRewardRow& row, const std::string& slot)
    {
        // The Neutral slots share one ready event, so the report must carry the slot's name for
        // the manager to set the right flag; the other kinds have an event of their own and send
        // empty text.
        ready_.insert(slot);
        kit_.queueStatus(std::string(row.readyEvent), row.kind == AdquillRewardKind::Neutral ? slot : "");
    }

    // `card_` is not reset when a card closes, so having a parent is what tells a card on show
    // from an old one.
    bool cardUp() const { return card_ && card_->parent(); }

    void putUp(std::string what, std::vector<StandInAdvert::Button> buttons)
    {
        card_ = runtime::make<StandInAdvert>(parts_, std::string(NETWORK), std::move(what), std::move(buttons));
        card_->show();
    }

    void showRewarded(const AdquillRewardRow& row, const std::optional<std::string>& filter)
    {
        const auto slot = slotOf(row, filter);
        say("show " + std::string(row.videoType) + " advert of " + slot);
        // The order of the two tests matters: while another card is up, `erase` is not reached and
        // the slot stays ready for a later request. `erase` returns 0 for a slot that was not
        // ready, which also counts as failed.
        if (cardUp() || ready_.erase(slot) == 0) {
            kit_.queueStatus(std::string(row.failedEvent), "");
            return;
        }
        // Granted has to be queued before dismissed, because the manager picks the word for a
        // dismissal by whether a grant came first. `slot` is captured by value since the buttons
        // run after this method has returned.
        const auto ended = [this, &row, slot](bool watched) {
            if (watched) {
                kit_.queueStatus(std::string(row.grantedEvent), "");
            }
            kit_.queueStatus(std::string(row.dismissedEvent), "");
            loaded(row, slot);
        };
        putUp("Rewarded video (" + std::string(row.videoType) + ")",
              {{std::string(StandInAdvert::WATCH), std::string(StandInAdvert::WATCH_LABEL), [ended] { ended(true); }},
               {std::string(StandInAdvert::CLOSE), "Close", [ended] { ended(false); }}});
    }

    void showInterstitial()
    {
        say("show interstitial");
        if (cardUp()) {
            kit_.queueStatus(std::string(AdquillEvent::ADQUILL_INTERSTITIAL_AD_FAILED), "");
            return;
        }
        putUp("Interstitial advert",
              {{std::string(StandInAdvert::CLOSE), "Close",
                [this] { kit_.queueStatus(std::string(AdquillEvent::ADQUILL_INTERSTITIAL_AD_DISMISSED), ""); }}});
    }

    void showOfferWall()
    {
        say("show offer wall");
        // A second request while a card is up is dropped without a report.
        if (cardUp()) {
            return;
        }
        const std::string take = "Take " + std::to_string(ADQUILL_STAND_IN_OFFER) + " coins";
        putUp("Offer wall", {{std::string(TAKE), take,
                              [this] {
                                  // The amount travels as text, here "25", which the manager
                                  // parses back into a number. The close button has no action, so
                                  // leaving the wall reports nothing.
                                  kit_.queueStatus(std::string(AdquillEvent::ADQUILL_VIRTUAL_CURRENCY_GRANTED),
                                                   std::to_string(ADQUILL_STAND_IN_OFFER));
                              }},
                             {std::string(StandInAdvert::CLOSE), "Close", {}}});
    }

    ExtensionStandIn& kit_;
    ServiceParts parts_;
    // Slots marked by the set-up calls; entries are never removed.
    std::set<std::string> setUp_;
    // Slots with an advert waiting: filled by `loaded`, emptied one at a time by `showRewarded`.
    std::set<std::string> ready_;
    runtime::Ref<StandInAdvert> card_;
};

/// The stand-in kit keeps its state alive through its functions.
class AdquillStandInKit : public ExtensionStandIn {
public:
    // `state_` receives a reference to this object during construction, which works because the
    // base is already built and StandIn's constructor only stores the reference. The functions are
    // defined in the body, once `state_` exists.
    AdquillStandInKit(ServiceParts parts)
        : ExtensionStandIn(std::string(Adquill::EXTENSION_ID)), state_(*this, std::move(parts))
    {
        state_.define();
    }

private:
    StandIn state_;
};

}  // namespace

runtime::Ref<runtime::ExtensionStandIn> makeAdquillStandIn(ServiceParts parts)
{
    return runtime::make<AdquillStandInKit>(std::move(parts));
}

}  // namespace host
