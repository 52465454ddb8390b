#include "host/services/ReferralExtension.h"

#include <gtest/gtest.h>

#include "ServiceServer.h"
#include "host/services/ReferralTransmitter.h"
#include "runtime/extensions/ExtensionStandIn.h"
#include "runtime/net/LoopbackServer.h"
#include "runtime/storage/TestFiles.h"

namespace host {
namespace {

using runtime::ExtensionStandIn;
using testing::ServiceServer;

// Acceptance by this path is stored under "ombra", acceptance by the next one under "appebee".
constexpr const char* INSTALL = "/api/logInstall";
constexpr const char* ATTRIBUTION = "/web_services/google_play_notification.php";

class ReferralTest : public ::testing::Test {
protected:
    // The values contain a slash, a space, an equals sign and an ampersand so that the encoding
    // shows in the body. The answers "true" and "OK" are the ones that count as acceptance.
    ReferralTest()
    {
        referral->answer("getDeviceID", "dev/1");
        referral->answer("getPackageName", "air.app");
        referral->answer("getReferralTag", "appebee");
        referral->answer("getReferral", runtime::ExtensionValue::array({"raw_referrer", "utm_source=a b&c", "k", "1"}));
        bridge.provide(referral);
        server.answer(INSTALL, 200, "true", "text/plain");
        server.answer(ATTRIBUTION, 200, "OK", "text/plain");
    }

    /// One start of the app: a report run until both destinations have answered.
    void start(runtime::ExtensionBridge& extensions)
    {
        // A new extension object for each start, so what an earlier run achieved can reach this
        // one only through the shared stores.
        ReferralExtension extension(extensions, http, stores, {server.base(), server.base()}, {});
        extension.run("googleplay");
        ASSERT_TRUE(testing::pollUntil(http, [&] { return extension.pending() == 0; }));
    }

    /// What the local store says on the disk, read afresh.
    nlohmann::json transmitted() const
    {
        runtime::NamedStores fresh(folder.path());
        auto& store = fresh.open(ReferralTransmitter::STORE_NAME);
        nlohmann::json keys = nlohmann::json::object();
        for (const auto& key : store.keys()) {
            keys[key] = *store.find(key);
        }
        return keys;
    }

    ServiceServer server;
    runtime::HttpClient http{testing::quickOptions()};
    runtime::TempFolder folder;
    runtime::NamedStores stores{folder.path()};
    runtime::Ref<ExtensionStandIn> referral =
        runtime::make<ExtensionStandIn>(std::string(ReferralExtension::EXTENSION_ID));
    // The extension's id has to be listed here for the bridge to offer it; a bridge with an empty
    // list behaves as if the extension were absent.
    runtime::ExtensionBridge bridge{{std::string(ReferralExtension::EXTENSION_ID)}, {}};
};

TEST_F(ReferralTest, WithoutTheExtensionNothingIsSentOrStored)
{
    runtime::ExtensionBridge nothing({}, {});
    ReferralExtension extension(nothing, http, stores, {server.base(), server.base()}, {});
    extension.run("googleplay");
    // With no extension there is no report to wait for, so the test polls for a fixed time to
    // catch a request that should not happen.
    testing::pollFor(http, std::chrono::milliseconds(50));
    EXPECT_EQ(server.count(), 0U);
    EXPECT_EQ(transmitted(), nlohmann::json::object());
    // A fixed replacement id is returned when there is no extension to ask, whereas the referral
    // has no value at all.
    EXPECT_EQ(extension.getDeviceID(), "x0000000-00000000");
    EXPECT_EQ(extension.getReferral(), std::nullopt);
}

TEST_F(ReferralTest, TheReportTravelsWithItsValuesEncodedTwice)
{
    start(bridge);
    const auto reports = server.seen(INSTALL);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].method, "POST");
    EXPECT_EQ(reports[0].header("Content-Type"), "application/x-www-form-urlencoded");
    // The named fields are encoded twice: "dev/1" becomes dev%2F1 and then dev%252F1, as the
    // percent sign is encoded again. The ref_ pairs are encoded once and come in key order, so k
    // stands before raw_referrer although the native list has them the other way round.
    EXPECT_EQ(reports[0].body, "package_name=air.app&device_id=dev%252F1&referral_tag=appebee"
                               "&referral_data=utm_source%253Da%2520b%2526c&context=googleplay"
                               "&ref_k=1&ref_raw_referrer=utm_source%3Da%20b%26c");
    ASSERT_EQ(server.seen(ATTRIBUTION).size(), 1U);
    EXPECT_EQ(server.seen(ATTRIBUTION)[0].body, reports[0].body);
    EXPECT_EQ(referral->callCount("init"), 1);
    EXPECT_EQ(referral->callCount("getDeviceID"), 2) << "each destination reads the native values again";
}

TEST_F(ReferralTest, ADestinationThatAcceptedIsNeverAskedAgain)
{
    start(bridge);
    EXPECT_EQ(transmitted(), (nlohmann::json{{"ombra", true}, {"appebee", true}}));
    // The second start finds both marks in the store, so the request counts stay at one each.
    start(bridge);
    EXPECT_EQ(server.seen(INSTALL).size(), 1U);
    EXPECT_EQ(server.seen(ATTRIBUTION).size(), 1U);
}

TEST_F(ReferralTest, OnlyTheExactAnswerCountsAsAcceptance)
{
    struct Case {
        int status;
        std::string answer;
    };
    // A trailing line break, another word, or the right word with an error status are all
    // refusals. The comparison is exact and the status counts as well.
    for (const auto& each : std::vector<Case>{{200, "true\n"}, {200, "false"}, {500, "true"}}) {
        server.answer(INSTALL, each.status, each.answer, "text/plain");
        start(bridge);
        EXPECT_FALSE(transmitted().contains("ombra")) << each.status << " " << each.answer;
    }
    EXPECT_EQ(server.seen(INSTALL).size(), 3U) << "every start tries again";
}

TEST_F(ReferralTest, TheAttributionServiceHearsOnlyOfItsOwnInstalls)
{
    // The text "null" is treated as no tag: the field is sent empty and the attribution service is
    // left out. A failing getReferral turns into the single pair transmitted=false, which travels
    // as ref_transmitted.
    referral->answer("getReferralTag", "null");
    referral->fail("getReferral", "unreadable");
    start(bridge);
    EXPECT_TRUE(server.seen(ATTRIBUTION).empty());
    ASSERT_EQ(server.seen(INSTALL).size(), 1U);
    EXPECT_EQ(server.seen(INSTALL)[0].body, "package_name=air.app&device_id=dev%252F1&referral_tag="
                                            "&referral_data=&context=googleplay&ref_transmitted=false");
    EXPECT_EQ(transmitted(), (nlohmann::json{{"ombra", true}}));
}

TEST_F(ReferralTest, NoFailedReportIsRememberedAsSent)
{
    const std::vector<std::pair<std::string, std::function<std::string()>>> faults = {
        {"refused", [] { return "http://127.0.0.1:" + std::to_string(runtime::testing::closedPort()); }},
        {"silence",
         [this] {
             server.misbehave(INSTALL, testing::Misbehaviour::Silence);
             return server.base();
         }},
        {"cut off",
         [this] {
             server.misbehave(INSTALL, testing::Misbehaviour::CutOff);
             return server.base();
         }},
        {"oversized",
         [this] {
             server.misbehave(INSTALL, testing::Misbehaviour::Oversized);
             return server.base();
         }},
        {"garbage",
         [this] {
             server.answer(INSTALL, 200, "<html>busy</html>", "text/html");
             return server.base();
         }},
    };
    for (const auto& [name, arrange] : faults) {
        SCOPED_TRACE(name);
        // The empty second address leaves the attribution service without a destination, so only
        // the fault on the install report is under test.
        ReferralExtension extension(bridge, http, stores, {arrange(), ""}, {});
        extension.run("amazon");
        ASSERT_TRUE(testing::pollUntil(http, [&] { return extension.pending() == 0; }));
        EXPECT_FALSE(transmitted().contains("ombra"));
    }
}

// An empty address ends the report without opening a socket, and pending() still falls to zero, so
// a caller waiting on it is not left hanging.
TEST_F(ReferralTest, AnUnreachableServiceStoresNothing)
{
    ReferralExtension extension(bridge, http, stores, {"", ""}, {});
    extension.run("amazon");
    ASSERT_TRUE(testing::pollUntil(http, [&] { return extension.pending() == 0; }));
    EXPECT_EQ(transmitted(), nlohmann::json::object());
    EXPECT_EQ(http.socketsOpened(), 0U);
}

TEST_F(ReferralTest, TheLogKeepsItsNewestLinesOnlyWhileLoggingIsOn)
{
    ReferralExtension extension(bridge, http, stores, {}, {});
    extension.log({"ignored"});
    EXPECT_EQ(extension.getLog(), "");
    extension.setLoggingEnabled(true);
    for (const auto* line : {"one", "two", "three"}) {
        extension.log({line, "x"});
    }
    // Asking for two lines also cuts the stored log to two, so "one x" is lost even for the later
    // call without a limit. The words of one entry are joined by a space.
    EXPECT_EQ(extension.getLog(2), "two x\nthree x");
    EXPECT_EQ(extension.getLog(), "two x\nthree x") << "dropped lines are gone for good";
    EXPECT_EQ(extension.getLog(0), "");
    // Switching logging on is passed to the native side, and it is still the last call there after
    // the logging above.
    EXPECT_EQ(referral->calls().back().args, (runtime::ExtensionArgs{true}));
}

TEST(ReferralMapTest, PairsOfTheNativeListMakeTheMapAndATrailingKeyHasNoValue)
{
    runtime::HttpClient http;
    runtime::TempFolder folder;
    runtime::NamedStores stores(folder.path());
    auto referral = runtime::make<ExtensionStandIn>(std::string(ReferralExtension::EXTENSION_ID));
    runtime::ExtensionBridge bridge({std::string(ReferralExtension::EXTENSION_ID)}, {});
    bridge.provide(referral);
    referral->answer("getReferral", runtime::ExtensionValue::array({"a", "1", "b", 2, "a", "3", "tail"}));
    const ReferralExtension extension(bridge, http, stores, {}, {});
    // The flat list is read two by two: the later "a" replaces the earlier one, the number 2
    // becomes text, and "tail" has no partner and so no value.
    EXPECT_EQ(*extension.getReferral(), (ReferralExtension::Referral{{"a", "3"}, {"b", "2"}, {"tail", std::nullopt}}));
    referral->answer("getReferral", "not a list");
    // An answer that is not a list gives the same single pair as a failed call, not an empty
    // result.
    EXPECT_EQ(*extension.getReferral(), (ReferralExtension::Referral{{"transmitted", "false"}}));
}

}  // namespace
}  // namespace host
