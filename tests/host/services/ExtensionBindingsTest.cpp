// The bindings of the publisher's own small extensions: what each answers without its extension, when a native
// call fails, and what reaches the native side.

#include <gtest/gtest.h>

#include "host/services/AndroidOS.h"
#include "host/services/HyprMXExtension.h"
#include "host/services/Invocation.h"
#include "host/services/LootsieExtension.h"
#include "host/services/Tovid.h"
#include "host/services/ZKNotifyExtension.h"
#include "runtime/extensions/ExtensionStandIn.h"

namespace host {
namespace {

using runtime::ExtensionStandIn;

/// A bridge that lists `ids`, each provided as a stand-in that a test scripts.
struct Extensions {
    explicit Extensions(std::vector<std::string_view> ids) : bridge(listed(ids), {})
    {
        for (const auto id : ids) {
            standIns.push_back(runtime::make<ExtensionStandIn>(std::string(id)));
            bridge.provide(standIns.back());
        }
    }
    // Static because it runs in the initialiser list, while the members are still being built. It
    // copies the views into strings that own their text.
    static std::vector<std::string> listed(const std::vector<std::string_view>& ids)
    {
        return {ids.begin(), ids.end()};
    }
    ExtensionStandIn& operator[](std::size_t index) { return *standIns.at(index); }

    runtime::ExtensionBridge bridge;
    std::vector<runtime::Ref<ExtensionStandIn>> standIns;
};

TEST(TovidTest, AnswersUnknownWithoutTheExtensionAndEmptyWhenItFails)
{
    runtime::ExtensionBridge nothing({}, {});
    const Tovid missing(nothing);
    EXPECT_EQ(missing.getTovid(), "unknown");
    EXPECT_EQ(missing.getPackageName(), "unknown");
    // There is no result to check; the call only has to return without throwing.
    missing.logcat({"a", 1});

    Extensions extensions({Tovid::EXTENSION_ID});
    const Tovid tovid(extensions.bridge);
    // Three outcomes are told apart: no extension gives "unknown", a failed native call gives an
    // empty text, and an answer of another type, here 42, gives no value.
    extensions[0].fail("getTovid", "no id");
    extensions[0].answer("getPackageName", 42);
    EXPECT_EQ(tovid.getTovid(), "");
    EXPECT_EQ(tovid.getPackageName(), std::nullopt) << "an answer that is no text is absent";

    // Nothing is kept: each call asks again.
    extensions[0].answer("getTovid", "first");
    EXPECT_EQ(tovid.getTovid(), "first");
    extensions[0].answer("getTovid", "second");
    EXPECT_EQ(tovid.getTovid(), "second");
    tovid.logcat({"x", 2, true});
    // logcat() reaches the native side under the name "log", with its arguments in order and their
    // types unchanged.
    EXPECT_EQ(extensions[0].calls().back().function, "log");
    EXPECT_EQ(extensions[0].calls().back().args, (runtime::ExtensionArgs{"x", 2, true}));
}

TEST(AndroidOSTest, DoesNothingWithoutItsExtensionAndSwallowsFailures)
{
    runtime::ExtensionBridge nothing({}, {});
    AndroidOS(nothing).launchViewIntent("appplace://x");

    Extensions extensions({AndroidOS::EXTENSION_ID});
    extensions[0].fail("makeToast", "no screen");
    const AndroidOS os(extensions.bridge);
    os.launchViewIntent("appplace://store/12");
    // The scripted failure must stay inside the binding, unlike in HyprMXExtension and
    // LootsieExtension, whose callers get the exception.
    EXPECT_NO_THROW(os.makeToast("hi"));
    EXPECT_EQ(extensions[0].calls()[0].args, (runtime::ExtensionArgs{"appplace://store/12"}));
}

TEST(ZKNotifyExtensionTest, ChannelsShareOneContextInitialisedOnce)
{
    Extensions extensions({ZKNotifyExtension::EXTENSION_ID});
    // The bindings below are temporaries that live for one statement, so the fact that the
    // extension has been initialised has to be kept in this shared object.
    NotifyContext shared;
    // Letters, digits and underscores are accepted, and so is an empty channel.
    for (const auto* channel : {"news_1", "Offers2", ""}) {
        ZKNotifyExtension(extensions.bridge, shared, {}).checkPollService(channel, std::string("googleplay"));
    }
    ZKNotifyExtension(extensions.bridge, shared, {}).checkPollService("late", std::nullopt);
    EXPECT_EQ(extensions[0].callCount("initExtension"), 1);
    EXPECT_EQ(extensions[0].callCount("checkPollService"), 4);
    // Entry 0 is the single initExtension, so the four channels are entries 1 to 4: the empty
    // channel is entry 3 and "late" is entry 4.
    EXPECT_EQ(extensions[0].calls()[1].args, (runtime::ExtensionArgs{"news_1", "googleplay"}));
    EXPECT_EQ(extensions[0].calls()[3].args, (runtime::ExtensionArgs{"", "googleplay"}));
    // A missing context still takes its place in the arguments, as null.
    EXPECT_EQ(extensions[0].calls()[4].args, (runtime::ExtensionArgs{"late", nullptr}));

    // A space, a dot, a hyphen and a letter outside ASCII (é, two bytes in UTF-8) are each enough
    // to refuse a channel.
    for (const auto* channel : {"two words", "dot.ted", "hy-phen", "caf\xc3\xa9"}) {
        // Written as try and catch because the message is checked as well as the type. The line
        // after the call is reached only if nothing was thrown.
        try {
            ZKNotifyExtension(extensions.bridge, shared, {}).checkPollService(channel, std::nullopt);
            ADD_FAILURE() << channel << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), ZKNotifyExtension::BAD_CHANNEL);
        }
    }
    EXPECT_EQ(extensions[0].callCount("checkPollService"), 4) << "a refused channel never reaches the native side";
}

TEST(ZKNotifyExtensionTest, WithoutTheExtensionAChannelFailsAndTheNextBindingTriesAgain)
{
    runtime::ExtensionBridge nothing({}, {});
    NotifyContext shared;
    ZKNotifyExtension binding(nothing, shared, {});
    EXPECT_THROW(binding.checkPollService("news", std::nullopt), std::runtime_error);
    // The failed attempt leaves the shared context empty, so the next binding starts afresh
    // instead of taking over a failure.
    EXPECT_FALSE(shared.context);

    Extensions extensions({ZKNotifyExtension::EXTENSION_ID});
    // Only the poll call is scripted to fail. Its error has to reach the caller as an
    // ExtensionError and not be swallowed.
    extensions[0].fail("checkPollService", "service down");
    ZKNotifyExtension later(extensions.bridge, shared, {});
    EXPECT_THROW(later.checkPollService("news", std::nullopt), runtime::ExtensionError);
}

TEST(HyprMXExtensionTest, WithoutItsExtensionItCannotBeMade)
{
    runtime::ExtensionBridge nothing({}, {});
    const auto invocations = runtime::make<runtime::Object>();
    // The constructor itself throws, so no unusable object is left. LootsieExtension differs: it
    // can be made and fails at each call.
    EXPECT_THROW(HyprMXExtension(nothing, *invocations, {}), runtime::ExtensionError);
}

TEST(HyprMXExtensionTest, AvailabilityComesFromStatusAndOutcomesOnlyFromAShownOffer)
{
    Extensions extensions({HyprMXExtension::EXTENSION_ID});
    const auto invocations = runtime::make<runtime::Object>();
    // Two bindings share one extension and one source of invocations, to show that both hear what
    // is sent.
    const auto first = runtime::make<HyprMXExtension>(extensions.bridge, *invocations, ServiceLog{});
    const auto second = runtime::make<HyprMXExtension>(extensions.bridge, *invocations, ServiceLog{});
    std::vector<std::string> heard;
    const auto listener = runtime::make<runtime::Object>();
    for (const auto word : {HyprMXExtension::EVENT_OFFER_AVAILABLE, HyprMXExtension::EVENT_ERROR,
                            HyprMXExtension::EVENT_OFFER_COMPLETED, HyprMXExtension::EVENT_USER_OPTED_OUT}) {
        // `word` is captured by value because the loop variable is gone by the time the listener
        // runs. The prefix tells which binding was heard.
        first->listen(word, listener.get(), [&heard, word] { heard.push_back("first " + std::string(word)); });
        second->listen(word, listener.get(), [&heard, word] { heard.push_back("second " + std::string(word)); });
    }
    const auto invoke = [&](std::vector<std::string> arguments) {
        InvocationEvent event(std::string(INVOKED), std::move(arguments));
        invocations->post(event);
    };

    // Statuses wait in a queue until deliverStatus() hands them over. The known word reaches both
    // bindings, and the unknown one is dropped without an error event.
    extensions[0].queueStatus("offersAvailable", "status");
    extensions[0].queueStatus("somethingElse", "status");
    extensions[0].deliverStatus();
    EXPECT_EQ(heard, (std::vector<std::string>{"first offersAvailable", "second offersAvailable"}));

    heard.clear();
    invoke({"onOfferCompleted"});
    EXPECT_TRUE(heard.empty()) << "no offer is on screen";
    first->show();
    second->show();
    // An invocation may come without arguments, so there may be no first word to look at.
    invoke({});
    invoke({"unrelated", "args"});
    // The first argument names the outcome and the extra one does no harm. The outcome also ends
    // the showing state, which is why the opt-out that follows is heard by neither binding.
    invoke({"onOfferCompleted", "extra"});
    invoke({"onUserOptedOut"});
    EXPECT_EQ(heard, (std::vector<std::string>{"first onOfferCompleted", "second onOfferCompleted"}));
    EXPECT_FALSE(first->showing());
    // Each show() makes a native call of its own, even while the other binding already has its
    // offer on screen.
    EXPECT_EQ(extensions[0].callCount("showFunctionKey"), 2);
}

TEST(HyprMXExtensionTest, NativeFailuresReachTheCaller)
{
    Extensions extensions({HyprMXExtension::EXTENSION_ID});
    const auto invocations = runtime::make<runtime::Object>();
    const auto hyprmx = runtime::make<HyprMXExtension>(extensions.bridge, *invocations, ServiceLog{});
    hyprmx->init("dist", "prop");
    hyprmx->overrideUserId("pkg::id");
    EXPECT_EQ(extensions[0].calls()[0].args, (runtime::ExtensionArgs{"dist", "prop"}));
    EXPECT_EQ(extensions[0].calls()[1].function, "overrideFunctionKey");
    extensions[0].fail("showFunctionKey", "no player");
    EXPECT_THROW(hyprmx->show(), runtime::ExtensionError);
    // A native call that failed must not count as an offer on screen, or later invocations would
    // be taken for its outcome.
    EXPECT_FALSE(hyprmx->showing());
}

TEST(LootsieExtensionTest, EveryCallFailsWithoutTheExtensionAndPositionsDefaultToEmpty)
{
    runtime::ExtensionBridge nothing({}, {});
    // Making the object works without the extension; the error comes with each call.
    LootsieExtension missing(nothing);
    EXPECT_THROW(missing.init("key"), runtime::ExtensionError);
    EXPECT_THROW(missing.showWebView(), runtime::ExtensionError);

    Extensions extensions({LootsieExtension::EXTENSION_ID});
    LootsieExtension lootsie(extensions.bridge);
    lootsie.awardAchievement("levelComplete");
    lootsie.awardAchievement("timer", "top");
    // A position left out is sent as an empty text, so the native side gets two arguments either
    // way.
    EXPECT_EQ(extensions[0].calls()[0].args, (runtime::ExtensionArgs{"levelComplete", ""}));
    EXPECT_EQ(extensions[0].calls()[1].args, (runtime::ExtensionArgs{"timer", "top"}));
}

}  // namespace
}  // namespace host
