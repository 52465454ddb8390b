// The publisher family's rewarded manager: its set-up follows the sub-settings of `ombra`, its ready flags
// follow the extension's reports (the Neutral kind's two slots apart), a request shows the kind asked for or
// first asks the game's own opt-in, and the game hears the outcome: complete and dismissed when the reward was
// earned, fail otherwise. Currency, the zone variables and the game's states and events go through as well.

#include "AdquillFixture.h"

namespace host::testing {
namespace {

using Strings = std::vector<std::string>;

class RewardAdManagerAdquillTest : public AdquillFixture {
protected:
    /// A game callback that keeps the texts of each call it gets.
    bridge::Value recorder(Strings& into)
    {
        // Arguments are joined by a bar, so a call with "help" and "An extra hint" is kept as
        // "help|An extra hint". A call without arguments still adds an empty entry, so the size of
        // the list is the number of calls.
        return bridge::Value(bridge::Callable([&into](const bridge::Args& args) {
            std::string line;
            for (const auto& arg : args) {
                line += (line.empty() ? "" : "|") + arg.toText();
            }
            into.push_back(line);
            return bridge::Value();
        }));
    }
};

TEST_F(RewardAdManagerAdquillTest, SetUpFollowsTheSubSettingsOfOmbra)
{
    struct Case {
        std::string ombra;
        Strings calls;
    };
    // Only "true" switches a kind on; "yes" leaves it out. For each kind the filter goes before
    // the auto mode, and the completing call comes last, even when no kind is included. A filter
    // given as empty is sent as an empty text, while an absent title or text goes as null. The
    // helper's "Reward:" and "OK" come from the manager, not from the setting. The second neutral
    // slot adds a filter but no auto mode of its own.
    const std::vector<Case> cases = {
        {"", {"rewardedAdSetupComplete []"}},
        {"includeSuccess,yes", {"rewardedAdSetupComplete []"}},
        {"customUI,true;includeSuccess,true;successTitle,Well found;successText,Ten coins;successFilter,gems",
         {R"(filterSuccessAds [null,"gems"])", R"(setSuccessAdsAutoMode ["Well found","Ten coins",true])",
          "rewardedAdSetupComplete []"}},
        {"includeHelper,true;helperTitle,Stuck?;helperFilter,",
         {R"(filterHelperAds [null,""])", R"(setHelperAdsAutoMode ["Stuck?","Reward:",null,"OK",false])",
          "rewardedAdSetupComplete []"}},
        {"includeNeutral,true;neutralFilter,calm;includeSecondNeutral,true;secondNeutralFilter,bold",
         {R"(filterNeutralAds ["firstNeutral","calm"])", "setNeutralAdsAutoMode [null,null,false]",
          R"(filterNeutralAds ["secondNeutral","bold"])", "rewardedAdSetupComplete []"}},
    };
    for (const auto& one : cases) {
        useKits({Adquill::EXTENSION_ID});
        makeManagers(one.ombra);
        EXPECT_EQ(extension().calls().front().function, "initialize");
        // Making the managers marks every call so far as seen, which would hide the very calls
        // under test. Setting the mark back to 1 shows them all again except initialize, checked
        // just above.
        seen = 1;
        EXPECT_EQ(newCalls(), one.calls) << one.ombra;
    }
}

TEST_F(RewardAdManagerAdquillTest, ReadinessFollowsTheReportsAndTheNeutralSlots)
{
    makeManagers();
    const auto available = [this](const std::string& type) {
        return rewards->isRewardedVideoAvailable(type, "replace", "replace", "replace");
    };
    // Nothing is ready until the extension has said so, whatever the kind asked for.
    for (const auto* type : {"achievement", "help", "standard", "replace"}) {
        EXPECT_FALSE(available(type)) << type;
    }
    report("onSuccessRewardedAdReady");
    report("onHelperRewardedAdReady");
    // Only the second slot becomes ready, so the plain query for "standard" still says no while
    // the filtered one that names the slot says yes.
    report("onNeutralRewardedAdReady", "secondNeutral");
    EXPECT_TRUE(available("achievement"));
    EXPECT_TRUE(available("help"));
    EXPECT_FALSE(available("standard")) << "the plain query asks for the first slot";
    EXPECT_TRUE(rewards->isRewardedVideoAvailableFiltered("standard", "secondNeutral"));
    // A null slot means the first one, which is not ready yet. The query is tracked with the word
    // null in place of the slot, as checked at the end.
    EXPECT_FALSE(rewards->isRewardedVideoAvailableFiltered("standard", bridge::Value()));
    EXPECT_FALSE(available("replace"));

    report("onNeutralRewardedAdUnavailable", "");
    EXPECT_FALSE(rewards->readyStandard2()) << "a report naming no slot is the second slot's";
    report("onNeutralRewardedAdReady", "firstNeutral");
    // Withdraws the helper alone; the neutral slot reported just before must stay ready.
    report("onHelperRewardedAdUnavailable");
    EXPECT_TRUE(available("standard"));
    EXPECT_FALSE(available("help"));
    EXPECT_TRUE(tracking.has("isRewardedVideoAvailableFiltered-standard-null"));
}

TEST_F(RewardAdManagerAdquillTest, APlainRequestShowsItsKindAndTheGameHearsTheOutcome)
{
    struct Case {
        std::string type;
        std::string ready;
        Strings calls;
        std::string grant;
        std::string tracked;
    };
    // Each kind asks for the network's name, then whether the advert brings its own opt-in, and
    // only then shows it. The extension gives no such answer here and the game has supplied no
    // opt-in, so the advert is shown directly. Only the neutral kind names a slot where the others
    // pass null.
    const std::vector<Case> cases = {
        {"achievement",
         "onSuccessRewardedAdReady",
         {"getSuccessAdNetworkName [null]", "doesSuccessAdProvideGUI [null]", R"(showSuccessAd ["success",null])"},
         "onSuccessRewardGranted",
         "rewardComplete-adquill-achieve"},
        {"help",
         "onHelperRewardedAdReady",
         {"getHelperAdNetworkName [null]", "doesHelperAdProvideGUI [null]", R"(showHelperAd ["helper",null])"},
         "onHelperRewardGranted",
         "rewardComplete-adquill-helper"},
        {"standard",
         "onNeutralRewardedAdReady",
         {R"(getNeutralAdNetworkName ["firstNeutral"])", "doesNeutralAdProvideGUI [null]",
          R"(showNeutralAd ["neutral","firstNeutral"])"},
         "onNeutralRewardGranted",
         "rewardComplete-adquill-standard"},
    };
    for (const auto& one : cases) {
        useKits({Adquill::EXTENSION_ID});
        makeManagers();
        // The words pile up over the cases and must be emptied. The tracked events are left to
        // pile up, which does no harm as each case looks for names with its own kind in them.
        words.clear();
        report(one.ready, "firstNeutral");
        // The query also stores the kind and the title: the request below takes no arguments and
        // shows whatever was asked about last.
        ASSERT_TRUE(rewards->isRewardedVideoAvailable(one.type, "A title", "replace", "replace"));
        newCalls();
        rewards->requestRewardedVideo();
        EXPECT_EQ(newCalls(), one.calls) << one.type;
        // A new ready report is needed before this kind is offered again.
        EXPECT_FALSE(rewards->isRewardedVideoAvailable(one.type, "", "", "")) << "showing clears the flag";
        report(one.grant);
        // The neutral kind's dismissal serves all three cases, because the grant is remembered for
        // the request and not for a kind.
        report("onNeutralRewardedAdDismissed");
        EXPECT_EQ(words, (Strings{"rewardVideoComplete", "rewardVideoDismissed"})) << one.type;
        EXPECT_TRUE(tracking.has("requestRewardedVideo-" + one.type));
        EXPECT_TRUE(tracking.has(one.tracked));
    }
}

TEST_F(RewardAdManagerAdquillTest, AnAdvertClosedWithoutTheRewardOrNotShownFails)
{
    makeManagers();
    // The answer is no, as nothing was reported ready, but the kind is remembered all the same,
    // and the request that follows acts on it.
    rewards->isRewardedVideoAvailable("help", "", "", "");
    rewards->requestRewardedVideo();
    report("onHelperRewardedAdDismissed");
    report("onHelperRewardedAdDismissed");
    EXPECT_EQ(words, (Strings{"rewardVideoFail", "rewardVideoFail"})) << "a second dismissal says the same";

    words.clear();
    rewards->requestRewardedVideo();
    // Three reports of three different kinds follow one request. The failure in the middle does
    // not wipe out the grant, so the last dismissal still counts as one after a reward. The
    // tracked names take the kind of the report, not of the request, hence "help" for the failure
    // and "standard" for the dismissal.
    report("onSuccessRewardGranted");
    report("onHelperRewardedAdFailed");
    report("onNeutralRewardedAdDismissed");
    EXPECT_EQ(words, (Strings{"rewardVideoComplete", "rewardVideoFail", "rewardVideoDismissed"}))
        << "a failure always fails; a grant of any kind makes a later dismissal a dismissal";
    EXPECT_TRUE(tracking.has("rewardFail-adquill-help"));
    EXPECT_TRUE(tracking.has("rewardDismissed-adquill-standard"));

    words.clear();
    // A new request clears the grant, so the same dismissal that would have followed a reward now
    // means failure.
    rewards->requestRewardedVideo();
    report("onHelperRewardedAdDismissed");
    EXPECT_EQ(words, Strings{"rewardVideoFail"}) << "each request forgets the earlier grant";
}

TEST_F(RewardAdManagerAdquillTest, TheGamesOwnOptInComesFirstWhenTheAdvertBringsNone)
{
    makeManagers();
    // The name has no part in the decision; it ends up as the last part of the tracked opt-in
    // events.
    extension().answer("getHelperAdNetworkName", "Vungle");
    Strings asked;
    // Without this callback the request would show the advert at once, as in the plain requests
    // above.
    rewards->supplyRewardUI(recorder(asked));
    report("onHelperRewardedAdReady");
    rewards->isRewardedVideoAvailable("help", "An extra hint", "replace", "replace");
    newCalls();
    rewards->requestRewardedVideo();
    // The game gets the kind and the title from the last availability query, so that query has to
    // come before the request.
    EXPECT_EQ(asked, Strings{"help|An extra hint"});
    EXPECT_EQ(extension().callCount("showHelperAd"), 0);
    EXPECT_TRUE(rewards->readyHelp()) << "asking shows nothing yet";
    EXPECT_TRUE(tracking.has("rewardStats-showCustomOptIn-Vungle"));
    EXPECT_TRUE(tracking.has("rewardStats-showCustomOptIn-help-Vungle"));

    // Declining does not forget the offer: the acceptance below still shows the same kind without
    // a new request.
    rewards->customOptIn(false);
    EXPECT_EQ(extension().callCount("showHelperAd"), 0);
    EXPECT_TRUE(words.empty()) << "a declined opt-in sends nothing";
    EXPECT_TRUE(tracking.has("rewardStats-customOptOut-help-Vungle"));
    rewards->customOptIn(true);
    EXPECT_EQ(newCalls().back(), R"(showHelperAd ["helper",null])");
    // The ready flag falls when the advert is shown, not when the game is asked.
    EXPECT_FALSE(rewards->readyHelp());
    EXPECT_TRUE(tracking.has("rewardStats-customOptIn-help-Vungle"));

    extension().answer("doesHelperAdProvideGUI", true);
    // The helper's ready flag is already down and no new report has come, yet the advert is shown:
    // a request does not check the flag, so callers have to query first.
    rewards->requestRewardedVideo();
    EXPECT_EQ(asked.size(), 1U) << "an advert with its own opt-in is shown at once";
    EXPECT_EQ(extension().callCount("showHelperAd"), 2);
}

TEST_F(RewardAdManagerAdquillTest, FilteredRequestsAndOptInsShowTheSlotTheyName)
{
    makeManagers();
    report("onNeutralRewardedAdReady", "firstNeutral");
    report("onNeutralRewardedAdReady", "secondNeutral");
    // A filtered request names its kind and slot itself, so no availability query is needed before
    // it. Showing the second slot must leave the first one ready.
    rewards->requestRewardedVideoFiltered("standard", "secondNeutral");
    EXPECT_EQ(newCalls(),
              (Strings{R"(getNeutralAdNetworkName ["secondNeutral"])", R"(doesNeutralAdProvideGUI ["secondNeutral"])",
                       R"(showNeutralAd ["neutral","secondNeutral"])"}));
    EXPECT_FALSE(rewards->readyStandard2());
    EXPECT_TRUE(rewards->readyStandard());
    // A null slot falls back to the first neutral one, as in the filtered query.
    rewards->requestRewardedVideoFiltered("standard", bridge::Value());
    EXPECT_EQ(newCalls().back(), R"(showNeutralAd ["neutral","firstNeutral"])");
    EXPECT_FALSE(rewards->readyStandard());
    EXPECT_TRUE(tracking.has("requestRewardedVideoFiltered-standard-null"));

    // For this kind the filter goes into the opt-in query and the show call, while the name query
    // still gets null.
    rewards->requestRewardedVideoFiltered("achievement", "gems");
    EXPECT_EQ(newCalls(), (Strings{"getSuccessAdNetworkName [null]", R"(doesSuccessAdProvideGUI ["gems"])",
                                   R"(showSuccessAd ["success","gems"])"}));

    // Emptied so that the list starts with the declined answer's events and can be compared by
    // position.
    tracking.events.clear();
    rewards->customOptInFiltered(false, "gems");
    const auto declined = tracking.events;
    rewards->customOptInFiltered(true, "gems");
    EXPECT_EQ(newCalls(), Strings{R"(showSuccessAd ["success","gems"])"}) << "only the accepted one shows";
    // A filtered acceptance is expected to track the same events as a filtered refusal, unlike the
    // plain opt-in, whose event names tell the two apart. The offset of 2 skips the refusal's
    // events, so it has to change if their number does.
    EXPECT_EQ(Strings(tracking.events.begin() + 2, tracking.events.end()), declined);
}

TEST_F(RewardAdManagerAdquillTest, UnknownTypesAndEarlyRequestsShowNothingAndSendNothing)
{
    makeManagers();
    // No kind has been asked about yet, so the tracked name ends right after its hyphen.
    rewards->requestRewardedVideo();
    EXPECT_TRUE(tracking.has("requestRewardedVideo-"));
    rewards->isRewardedVideoAvailable("replace", "replace", "replace", "replace");
    rewards->requestRewardedVideo();
    rewards->requestRewardedVideoFiltered("bonus", "x");
    // The last kind is unknown, so an acceptance has nothing to show. In none of these cases does
    // even a name query go out, and the game hears no failure either.
    rewards->customOptIn(true);
    EXPECT_TRUE(newCalls().empty());
    EXPECT_TRUE(words.empty());
}

TEST_F(RewardAdManagerAdquillTest, CurrencyGrantsReachTheGamesCallbackAsWholeAmounts)
{
    makeManagers();
    // Sent while no callback is set. It must not be kept and paid out once the game starts
    // listening, so 40 never appears below.
    report("onVirtualCurrencyGranted", "40");
    Strings amounts;
    rewards->listenForCurrencyEvent(recorder(amounts));
    report("onVirtualCurrencyGranted", "25");
    // A text that is no number is dropped rather than passed on as zero.
    report("onVirtualCurrencyGranted", "lots");
    EXPECT_EQ(amounts, Strings{"25"}) << "a grant before the callback and one of no amount are dropped";
    rewards->showCurrencyOffer();
    // The offer wall has no call of its own here; it is opened by reporting an achievement with
    // that name.
    EXPECT_EQ(newCalls(), Strings{R"(reportAchievement ["offer_wall"])"});
}

TEST_F(RewardAdManagerAdquillTest, AZoneChangeTakesOneJsonValueForItsPlacement)
{
    struct Case {
        std::string placement;
        std::string zone;
        Strings calls;
    };
    // The zone is put into the variables as it stands, so it must be exactly one JSON value: 12345
    // and the quoted "zone-b" pass, while the bare word and the empty text do not. The case with a
    // comma would otherwise add a second key to the object. A refused zone holds back the auto
    // mode call as well, so no half of the change is applied. The neutral kind takes no zone, even
    // a valid one.
    const std::vector<Case> cases = {
        {"achievement",
         "12345",
         {R"(setSuccessAdsAutoMode ["Found it","Ten coins",true])",
          R"(setSuccessAdsVars ["mediabrix","{ \"zone\": 12345 } "])"}},
        {"help",
         R"("zone-b")",
         {R"(setHelperAdsAutoMode ["Found it","Reward:","Ten coins","OK",true])",
          R"(setHelperAdsVars ["mediabrix","{ \"zone\": \"zone-b\" } "])"}},
        {"standard", "12345", {}},
        {"achievement", R"(1, "sdk_key": "x")", {}},
        {"achievement", "zone-b", {}},
        {"help", "", {}},
    };
    // One pair of managers serves all cases, so a refused change must also leave no call behind
    // for the next case to pick up.
    makeManagers();
    for (const auto& one : cases) {
        rewards->changeMediabrixZone(one.placement, "Found it", "Ten coins", true, one.zone);
        EXPECT_EQ(newCalls(), one.calls) << one.placement << " " << one.zone;
    }
}

TEST_F(RewardAdManagerAdquillTest, GameStatesEventsAndNotificationsGoToTheExtension)
{
    makeManagers();
    EXPECT_TRUE(rewards->isPublisherFamily());
    rewards->reportGameState("level_end");
    rewards->reportGameEvent("boss_beaten");
    rewards->enableLocalNotificationWithDelay("Back soon", "The owl waits", 90);
    rewards->registerForNotifications();
    // This call and the next reach neither the extension nor the game, so they are missing from
    // the expected calls and the words stay empty.
    rewards->pause();
    rewards->videoSuccess();
    EXPECT_EQ(newCalls(), (Strings{R"(enterGameScreen ["level_end",true])", R"(reportGameEvent ["boss_beaten"])",
                                   R"(enableLocalNotificationWithDelay ["Back soon","The owl waits",90])",
                                   "enablePushNotifications []"}));
    EXPECT_TRUE(words.empty());
}

TEST_F(RewardAdManagerAdquillTest, WithoutTheExtensionAdvertsDoNothingAndRequestsFail)
{
    settings = settingsOf({{"ombra", "includeSuccess,true"}});
    // With a null binding the interstitial manager takes requests and drops them, and it sends the
    // game no failure word. The rewarded manager is built on this one and on the settings, so both
    // have to exist first.
    interstitials = std::make_unique<InterstitialAdManagerAdquill>(nullptr, log, notify());
    rewards = std::make_unique<RewardAdManagerAdquill>(*settings, *interstitials, tracking, log, notify());
    Strings asked;
    rewards->supplyRewardUI(recorder(asked));
    interstitials->showAd("level_end");
    EXPECT_FALSE(rewards->isRewardedVideoAvailable("achievement", "", "", ""));
    rewards->requestRewardedVideo();
    rewards->requestRewardedVideoFiltered("standard", bridge::Value());
    rewards->requestRewardedVideoFiltered("bonus", bridge::Value());
    // Two words for three requests: the plain one fails for the remembered "achievement", the
    // filtered one for "standard", and the unknown "bonus" stays silent. The game needs the
    // failure word here because no report will ever come to end its wait.
    EXPECT_EQ(words, (Strings{"rewardVideoFail", "rewardVideoFail"}));
    EXPECT_TRUE(asked.empty()) << "the game is not asked about an advert that cannot come";
    EXPECT_FALSE(rewards->isPublisherFamily()) << "notifications take the host's other way";
    // The fixture's kit is still there to record, so an empty list shows that the managers did not
    // find another way to it.
    EXPECT_TRUE(extension().calls().empty());
}

}  // namespace
}  // namespace host::testing
