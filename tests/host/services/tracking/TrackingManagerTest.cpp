// Usage tracking on scripted analytics kits: which services the settings switch on, what each receives of an
// event, and that the Flurry key never reaches a log line.

#include "host/services/tracking/TrackingManager.h"
#include "host/services/gameservices/KitFixture.h"

namespace host::testing {
namespace {

class TrackingManagerTest : public KitFixture {
protected:
    TrackingManagerTest()
    {
        // The order here fixes the indexes used by google() and flurry() below: 0 and 1. Every
        // later call of useKits in this file must keep it.
        useKits({GoogleAnalyticsExtension::EXTENSION_ID, FlurryExtension::EXTENSION_ID});
        google().answer("isSupported", true);
    }
    runtime::ExtensionStandIn& google() { return kit(0); }
    runtime::ExtensionStandIn& flurry() { return kit(1); }
};

TEST_F(TrackingManagerTest, TheSettingsChooseTheServicesAndEveryEventIsLoggedWhateverIsOn)
{
    // The settings given, and which of the two services they should switch on.
    struct Case {
        std::vector<std::pair<std::string, std::string>> settings;
        bool google;
        bool flurry;
    };
    const std::vector<Case> cases = {
        {{}, false, false},
        {{{"ana", "UA-1234-5"}}, true, false},
        {{{"flr", "FLURRYKEY77"}}, false, true},
        {{{"ana", "UA-1234-5"}, {"flr", "FLURRYKEY77"}}, true, true},
    };
    for (const auto& each : cases) {
        useKits({GoogleAnalyticsExtension::EXTENSION_ID, FlurryExtension::EXTENSION_ID});
        google().answer("isSupported", true);
        lines.clear();
        TrackingManager tracking(settingsOf(each.settings), *bridge, log);
        tracking.trackCustomEvent("GameQuit");
        tracking.endSession();
        EXPECT_EQ(tracking.useGoogle(), each.google);
        EXPECT_EQ(tracking.useFlurry(), each.flurry);
        // A screen view at launch and one for the event; Flurry's session, the event and the session's end.
        EXPECT_EQ(google().callCount("sendScreenView"), each.google ? 2 : 0);
        EXPECT_EQ(flurry().callCount("startSession") + flurry().callCount("logEvent") +
                      flurry().callCount("endSession"),
                  each.flurry ? 3 : 0);
        EXPECT_TRUE(logged("TrackingManager: GameQuit"));
    }
    // The kits are those of the last case, where both services are on, so call 0 is the screen
    // view sent at launch.
    EXPECT_EQ(argsOf(google(), "sendScreenView", 0), (runtime::ExtensionArgs{"UA-1234-5", "GameLaunch"}));
    EXPECT_FALSE(loggedAnything("FLURRYKEY77"));
}

TEST_F(TrackingManagerTest, ParametersReachFlurryOnlyAndAbsentOnesSendThePlainEvent)
{
    TrackingManager tracking(settingsOf({{"ana", "UA-1"}, {"flr", "KEY-ABCDEF"}}), *bridge, log);
    tracking.trackCustomEventWithParams("levelDone", bridge::Record{{"level", 4}, {"room", "attic"}});
    // An empty value means no parameters, so Flurry must get the name alone rather than a name
    // with an empty record.
    tracking.trackCustomEventWithParams("plain", bridge::Value{});

    // Call 0 is the start of the session, which puts the two events at 1 and 2. The integer 4
    // arrives as the number 4.0.
    const auto& flurryCalls = flurry().calls();
    ASSERT_EQ(flurryCalls.size(), 3U);
    EXPECT_EQ(flurryCalls[1].args,
              (runtime::ExtensionArgs{"levelDone", runtime::ExtensionValue{{"level", 4.0}, {"room", "attic"}}}));
    EXPECT_EQ(flurryCalls[2].args, (runtime::ExtensionArgs{"plain"}));
    // Index 0 is the launch view, so the events follow at 1 and 2, each with its name and none of
    // its parameters.
    EXPECT_EQ(argsOf(google(), "sendScreenView", 1), (runtime::ExtensionArgs{"UA-1", "levelDone"}));
    EXPECT_EQ(argsOf(google(), "sendScreenView", 2), (runtime::ExtensionArgs{"UA-1", "plain"}));
}

TEST_F(TrackingManagerTest, AFlurryThatFailsToStartOrAnUnsupportedGoogleStaysOffAndNothingThrows)
{
    // The error text itself contains the key, so the last check also covers a key that comes back
    // from the kit in a failure.
    flurry().fail("startSession", "bad key KEY-ABCDEF");
    // Replaces the answer given in the fixture's constructor, and must come before the manager is
    // built, which is when support is checked.
    google().answer("isSupported", false);
    TrackingManager tracking(settingsOf({{"ana", "UA-1"}, {"flr", "KEY-ABCDEF"}}), *bridge, log);
    EXPECT_FALSE(tracking.useFlurry());
    EXPECT_FALSE(tracking.useGoogle());
    EXPECT_TRUE(logged("Problem setting up flurry."));
    EXPECT_TRUE(logged("No supported.  Most likely extension is not enabled."));
    EXPECT_NO_THROW(tracking.trackCustomEvent("x"));
    EXPECT_FALSE(loggedAnything("KEY-ABCDEF"));
}

}  // namespace
}  // namespace host::testing
