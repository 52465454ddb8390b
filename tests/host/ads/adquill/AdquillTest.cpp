// The binding of the mediation extension: it is made once and initialises the extension once, cannot be made
// without the extension, passes each native call its arguments in order, and hands the extension's reports to
// the one dispatcher set last, whatever their code.

#include "AdquillFixture.h"

namespace host::testing {
namespace {

using runtime::ExtensionValue;

class AdquillTest : public AdquillFixture {
protected:
    /// A dispatcher that keeps every report it hears of `code`, as type and param.
    runtime::Ref<runtime::Object> dispatcher(std::vector<std::string>& heard, std::string_view code)
    {
        auto made = runtime::make<runtime::Object>();
        // The listener keeps the caller's list by reference, so that list has to outlive the
        // dispatcher; the test declares its lists first. An event with an empty param is kept as
        // its type and a bare bar, as in "onSomethingNew|".
        made->listen<AdquillEvent>(
            code, made.get(), [&heard](AdquillEvent& event) { heard.push_back(event.type() + "|" + event.param); });
        return made;
    }
};

TEST_F(AdquillTest, ReportsReachOnlyTheLatestDispatcherAndNoneAreKeptForLater)
{
    auto adquill = Adquill::make(*bridge);
    // Looking at the calls also marks them as seen, so a later look starts after this one.
    EXPECT_EQ(newCalls(), std::vector<std::string>{"initialize []"});
    // Nobody is listening yet, and the poll inside this helper already delivers the report, so it
    // is used up here.
    report("onInterstitialAdDismissed", "early");

    std::vector<std::string> first;
    std::vector<std::string> second;
    auto older = dispatcher(first, "onInterstitialAdDismissed");
    adquill->setEventDispatcher(older);
    // Gives a kept report one more chance to arrive, so the empty list below is not just a matter
    // of timing.
    poll();
    EXPECT_TRUE(first.empty()) << "a report before the dispatcher is lost, not replayed";

    auto newer = dispatcher(second, "onInterstitialAdDismissed");
    newer->listen<AdquillEvent>("onSomethingNew", newer.get(),
                                [&second](AdquillEvent& event) { second.push_back(event.type() + "|" + event.param); });
    // The older dispatcher is still alive and still has its listener; it hears nothing more only
    // because the binding now sends to the newer one.
    adquill->setEventDispatcher(newer);
    report("onInterstitialAdDismissed", "late");
    report("onSomethingNew", "");
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::string>{"onInterstitialAdDismissed|late", "onSomethingNew|"}));
    // Setting a dispatcher, even twice, must not initialise the extension again.
    EXPECT_EQ(extension().callCount("initialize"), 1);
}

TEST_F(AdquillTest, WithoutTheExtensionItCannotBeMadeAndCallsNothing)
{
    // Replaces the kit that the fixture's constructor put in place, leaving a bridge without the
    // extension.
    useKits({});
    EXPECT_THROW(Adquill::make(*bridge), runtime::ExtensionError);
    // A failed attempt must leave nothing behind that would let a second one succeed.
    EXPECT_THROW(Adquill::make(*bridge), runtime::ExtensionError) << "each try fails again";
    EXPECT_TRUE(callOrder.empty());
}

TEST_F(AdquillTest, NativeCallsPassTheirArgumentsInOrderAndAbsentTextsAsNull)
{
    auto adquill = Adquill::make(*bridge);
    // Takes the initialize call off the list, so the first case is compared with its own call
    // alone.
    newCalls();
    // An absent text keeps its place as null, so the arguments after it do not shift. Number kinds
    // show in the expected text as well: the overlay's four measures go out as fractions, 1
    // becoming 1.0, while 250 stays whole.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { adquill->showSuccessAd("success", std::nullopt); }, R"(showSuccessAd ["success",null])"},
        {[&] { adquill->setHelperAdsAutoMode("Stuck?", "Reward:", std::nullopt, "OK", true); },
         R"(setHelperAdsAutoMode ["Stuck?","Reward:",null,"OK",true])"},
        {[&] { adquill->enableLocalNotificationWithDelay("Back soon", "The owl waits", 3600); },
         R"(enableLocalNotificationWithDelay ["Back soon","The owl waits",3600])"},
        {[&] { adquill->enterGameScreen("level_end", true); }, R"(enterGameScreen ["level_end",true])"},
        {[&] { adquill->reportPurchase("lantern", 1.5); }, R"(reportPurchase ["lantern",1.5])"},
        {[&] { adquill->showAdOverlay(1, 2, 3, 4, 250, false); }, "showAdOverlay [1.0,2.0,3.0,4.0,250,false]"},
        {[&] { adquill->showFreeGames(); }, "showFreeGames []"},
    };
    for (const auto& [call, expected] : cases) {
        call();
        EXPECT_EQ(newCalls(), std::vector<std::string>{expected});
    }
}

TEST_F(AdquillTest, QueriesAnswerWhatTheExtensionGivesAndFailuresReachTheCaller)
{
    auto adquill = Adquill::make(*bridge);
    extension().answer("getNeutralAdNetworkName", "Vungle");
    // A number on purpose, where the query expects a text.
    extension().answer("getHelperAdNetworkName", 7);
    extension().answer("doesHelperAdProvideGUI", true);
    EXPECT_EQ(adquill->getNeutralAdNetworkName(std::string(FIRST_NEUTRAL)), "Vungle");
    EXPECT_EQ(adquill->getHelperAdNetworkName(std::nullopt), std::nullopt) << "a name that is no text is absent";
    // No answer was scripted for this query or for the last one below, so they show the defaults:
    // no name, and no opt-in of its own.
    EXPECT_EQ(adquill->getSuccessAdNetworkName(std::nullopt), std::nullopt);
    EXPECT_TRUE(adquill->doesHelperAdProvideGUI(std::nullopt));
    EXPECT_FALSE(adquill->doesSuccessAdProvideGUI(std::nullopt));

    extension().fail("showInterstitialAd", "no activity");
    // The binding does not swallow a native failure, so whoever calls it has to be ready for the
    // exception.
    EXPECT_THROW(adquill->showInterstitialAd(), runtime::ExtensionError);
}

}  // namespace
}  // namespace host::testing
