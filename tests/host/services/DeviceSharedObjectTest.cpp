/*
 * Checks how the values kept on disk for one device are merged with a server's reply, and when the
 * store reports itself synced or offline. prefetch() builds a service over the fixture's client,
 * stores and scheduler, takes a store from it and records both events in one list, so tests
 * compare their order and number. What lies on disk is prepared and read through separate
 * NamedStores over the same folder. Tests poll until pending() is zero or an event has come, and
 * move the scheduler by hand where the time-out matters.
 */
#include "host/services/DeviceSharedObject.h"
#include "host/services/DeviceStoreService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "ServiceServer.h"
#include "runtime/net/LoopbackServer.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/time/Scheduler.h"

namespace host {
namespace {

using testing::Misbehaviour;
using testing::ServiceServer;

// The three parts are stored under different keys: subObjects under their own names (volume),
// serverSettings with the prefix "s." (s.ads), and the package list as a whole under
// "s:packageNames".
constexpr const char* GOOD = R"({"subObjects":{"volume":3,"name":"server"},"serverSettings":{"ads":"off"},
                                 "packageNames":["air.one","air.two"]})";

// `service` is declared after the client, stores, scheduler and log it is built from, and so is
// destroyed before them.
class DeviceSharedObjectTest : public ::testing::Test {
protected:
    // Replaces `service`, so a test that wants two stores from one service calls
    // DeviceSharedObject::prefetch itself the second time. In the loops the store of the previous
    // round has gone out of scope before this runs.
    runtime::Ref<DeviceSharedObject> prefetch(std::string base, std::string_view id = "tovid-0001",
                                              std::optional<std::string> context = "googleplay")
    {
        service = std::make_unique<DeviceObjectService>(
            DeviceObjectService{http, stores, scheduler, std::move(base), log, {}});
        auto store = DeviceSharedObject::prefetch(*service, id, "air.app", std::move(context));
        // Listening starts only after the store has been made, so an event sent during prefetch()
        // is not recorded. The desktop test relies on this.
        hear(*store);
        return store;
    }
    // Events of all stores passed here land in the same list without saying which store sent them.
    void hear(DeviceSharedObject& store)
    {
        store.listen(DeviceSharedObject::EVENT_SYNCED, listener.get(), [this] { events.emplace_back("synced"); });
        store.listen(DeviceSharedObject::EVENT_OFFLINE, listener.get(), [this] { events.emplace_back("offline"); });
    }
    /// The store's keys and values as they lie on the disk, read afresh.
    nlohmann::json onDisk(std::string_view name = "tovid-0001") const
    {
        // A new NamedStores has to load the file, so values that were set but not yet written do
        // not show up.
        runtime::NamedStores fresh(folder.path());
        auto& store = fresh.open(name);
        nlohmann::json all = nlohmann::json::object();
        for (const auto& key : store.keys()) {
            all[key] = *store.find(key);
        }
        return all;
    }
    // Stands in for an earlier run of the program. Call it before prefetch(), so that the values
    // are on disk before the fixture's own `stores` opens that name.
    void remember(const nlohmann::json& values)
    {
        runtime::NamedStores earlier(folder.path());
        auto& store = earlier.open("tovid-0001");
        for (const auto& [key, value] : values.items()) {
            store.set(key, value);
        }
        ASSERT_TRUE(store.flush());
    }

    ServiceServer server;
    runtime::HttpClient http{testing::quickOptions()};
    runtime::TempFolder folder;
    runtime::NamedStores stores{folder.path()};
    runtime::Scheduler scheduler;
    std::vector<std::string> debug;
    std::vector<std::string> traces;
    ServiceLog log{[this](std::string_view line) { traces.emplace_back(line); },
                   [this](std::string_view line) { debug.emplace_back(line); }};
    std::unique_ptr<DeviceObjectService> service;
    runtime::Ref<runtime::Object> listener = runtime::make<runtime::Object>();
    std::vector<std::string> events;
};

TEST_F(DeviceSharedObjectTest, TheFetchCarriesTheThreeHeadersInOrderWithoutLineBreaks)
{
    // This server keeps the request head as raw text, which the test needs to check header order
    // and line breaks.
    runtime::testing::RawServer recorder("HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\n{\"subObjects\":{}}");
    service =
        std::make_unique<DeviceObjectService>(DeviceObjectService{http, stores, scheduler, recorder.url(""), log, {}});
    // The package name carries a line break followed by what would be a header of its own if it
    // were sent unchanged.
    const auto store = DeviceSharedObject::prefetch(*service, "tovid-0001", "air.app\r\nX-Evil: 1", "googleplay");
    ASSERT_TRUE(testing::pollUntil(http, [&] { return store->pending() == 0; }));

    ASSERT_EQ(recorder.heads().size(), 1U);
    const auto head = recorder.heads()[0];
    EXPECT_TRUE(head.starts_with("GET / HTTP/1.1\r\n")) << head;
    const auto tovid = head.find("\r\ndso-tovid: tovid-0001\r\n");
    // Only the two line break characters are dropped. The rest joins the value, so "air.app" and
    // "X-Evil: 1" end up on one header line.
    const auto package = head.find("\r\ndso-package: air.appX-Evil: 1\r\n");
    const auto context = head.find("\r\ndso-ctx: googleplay");
    EXPECT_NE(tovid, std::string::npos) << head;
    // Positions in the raw head stand for the order of the headers. A missing package header would
    // give npos, the largest value, and fail the next comparison.
    EXPECT_LT(tovid, package);
    EXPECT_LT(package, context);
    EXPECT_EQ(head.find("\r\nX-Evil"), std::string::npos) << head;
    // The device id must not be logged in full. Of the ten characters of "tovid-0001" the first
    // six become stars and the last four stay, which gives ******0001.
    for (const auto& line : debug) {
        EXPECT_EQ(line.find("tovid-0001"), std::string::npos) << line;
    }
    EXPECT_NE(std::find(debug.begin(), debug.end(), "|          dso-tovid: ******0001"), debug.end());
}

TEST_F(DeviceSharedObjectTest, AGoodReplyIsMergedKeptOnDiskAndSynced)
{
    // Three cases for the merge: a key the reply replaces, a setting the reply does not mention,
    // and a key of the client's own.
    remember({{"name", "mine"}, {"s.old", 1}, {"keep", true}});
    server.answer("/", 200, GOOD);
    const auto store = prefetch(server.base());
    EXPECT_EQ(*store->data().find("name"), "mine") << "until the reply, the store holds what earlier runs kept";
    // A local change that was not sent loses to the reply, which brings its own "name".
    store->data().set("name", "changed but not pushed");
    ASSERT_TRUE(testing::pollUntil(http, [&] { return !events.empty(); }));

    EXPECT_EQ(events, std::vector<std::string>{"synced"});
    EXPECT_TRUE(store->synced());
    // The merge replaces and adds but removes nothing: `keep` and `s.old` are not in the reply and
    // stay. The test has not called flush(), so the merge itself wrote the file.
    EXPECT_EQ(onDisk(), (nlohmann::json{{"name", "server"},
                                        {"volume", 3},
                                        {"keep", true},
                                        {"s.old", 1},
                                        {"s.ads", "off"},
                                        {"s:packageNames", {"air.one", "air.two"}}}));
    EXPECT_EQ(store->getServerSetting("ads"), "off");

    // A reply without settings or package names keeps the settings and empties the list.
    server.answer("/", 200, R"({"subObjects":{}})");
    // Marking a key dirty leads to another request, whose reply is merged like the first and gives
    // the second "synced".
    store->setDirty("anything");
    ASSERT_TRUE(testing::pollUntil(http, [&] { return events.size() == 2; }));
    EXPECT_EQ(store->getServerSetting("ads"), "off");
    EXPECT_EQ(store->getPackageNames(), nlohmann::json::array());
}

TEST_F(DeviceSharedObjectTest, ABadFirstReplyIsNeverSyncedAndCountsAsOffline)
{
    // Each body, and the trace line it leaves: the server's own answer as it came, or why it cannot be read.
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"<html>down</html>", "Error:the reply is not JSON"},
        {R"({"settings":{}})", R"(API Error:{"settings":{}})"},
        {R"({"subObjects":[1]})", R"(API Error:{"subObjects":[1]})"},
        {R"({"subObjects":{},"serverSettings":3})", "Error:serverSettings is not an object"},
        {R"({"subObjects":{"a":1},"packageNames":[{"x":1}]})", "Error:packageNames holds something that is no name"},
        {"null", "API Error:null"},
    };
    remember({{"name", "mine"}});
    for (const auto& [body, line] : bodies) {
        SCOPED_TRACE(body);
        events.clear();
        traces.clear();
        server.answer("/", 200, body);
        const auto store = prefetch(server.base());
        ASSERT_TRUE(testing::pollUntil(http, [&] { return store->pending() == 0; }));
        // Keeps polling for a moment after the last request has ended, so that an event sent twice
        // would be caught.
        testing::pollFor(http, std::chrono::milliseconds(10));
        EXPECT_EQ(events, std::vector<std::string>{"offline"});
        EXPECT_FALSE(store->synced());
        // The body with {"a":1} and a bad package list leaves no `a` behind: a reply is either
        // taken whole or not at all.
        EXPECT_EQ(onDisk(), (nlohmann::json{{"name", "mine"}}));
        EXPECT_NE(std::find(traces.begin(), traces.end(), line), traces.end());
    }
}

TEST_F(DeviceSharedObjectTest, EveryFailedRequestLeavesTheValuesAndGoesOfflineOnce)
{
    remember({{"name", "mine"}});
    const std::vector<std::pair<std::string, std::function<std::string()>>> faults = {
        {"refused", [] { return "http://127.0.0.1:" + std::to_string(runtime::testing::closedPort()); }},
        {"no address", [] { return std::string(); }},
        {"error status",
         [this] {
             server.answer("/", 503, "busy", "text/plain");
             return server.base();
         }},
        {"cut off",
         [this] {
             server.answer("/", 200, GOOD);
             server.misbehave("/", Misbehaviour::CutOff);
             return server.base();
         }},
        {"oversized",
         [this] {
             server.answer("/", 200, GOOD);
             server.misbehave("/", Misbehaviour::Oversized);
             return server.base();
         }},
        {"silence",
         [this] {
             server.misbehave("/", Misbehaviour::Silence);
             return server.base();
         }},
    };
    for (const auto& [name, arrange] : faults) {
        SCOPED_TRACE(name);
        events.clear();
        // Compared only in the round without an address, where the request has to fail before a
        // socket is opened.
        const auto socketsBefore = http.socketsOpened();
        const auto store = prefetch(arrange());
        // Called while the fetch is still unanswered. Whatever requests are open in a round, their
        // failure may give only one "offline".
        EXPECT_TRUE(store->flush()) << "the local write does not wait for the server";
        ASSERT_TRUE(testing::pollUntil(http, [&] { return store->pending() == 0; }));
        EXPECT_EQ(events, std::vector<std::string>{"offline"});
        EXPECT_EQ(onDisk(), (nlohmann::json{{"name", "mine"}}));
        if (name == "no address") {
            EXPECT_EQ(http.socketsOpened(), socketsBefore);
        }
    }
}

TEST_F(DeviceSharedObjectTest, AnUnansweredFetchTimesOutAndALateReplyStillMerges)
{
    server.answer("/", 200, GOOD);
    const auto store = prefetch(server.base());
    // The client is not polled between these steps, so the reply cannot be taken in, even if it
    // has already arrived. The limit is exact: nothing happens one millisecond before it, and
    // "offline" comes at the limit itself.
    scheduler.advanceTo(DeviceSharedObject::FETCH_TIMEOUT_MS - 1);
    EXPECT_TRUE(events.empty());
    scheduler.advanceTo(DeviceSharedObject::FETCH_TIMEOUT_MS);
    EXPECT_EQ(events, std::vector<std::string>{"offline"});
    EXPECT_NE(std::find(debug.begin(), debug.end(), "Manual Timeout triggered.  DSO if offline."), debug.end());
    // The time-out does not cancel the request. Polling now brings in the late reply, which is
    // merged and reported after the "offline".
    ASSERT_TRUE(testing::pollUntil(http, [&] { return events.size() == 2; }));
    EXPECT_EQ(events[1], "synced");
    EXPECT_EQ(*store->data().find("volume"), 3);
}

TEST_F(DeviceSharedObjectTest, AnsweredInTimeTheTimeOutNeverFires)
{
    server.answer("/", 200, GOOD);
    const auto store = prefetch(server.base());
    ASSERT_TRUE(testing::pollUntil(http, [&] { return !events.empty(); }));
    // Twice the limit would set off a timer that was still running. That "synced" remains the only
    // event shows that the reply stopped it.
    scheduler.advanceTo(DeviceSharedObject::FETCH_TIMEOUT_MS * 2);
    EXPECT_EQ(events, std::vector<std::string>{"synced"});
}

TEST_F(DeviceSharedObjectTest, PushesSendEveryClientOwnedKeyAndEventsTheirOwnBody)
{
    server.answer("/", 200, R"({"subObjects":{}})");
    server.answer("/event", 200, R"({"subObjects":{}})");
    const auto store = prefetch(server.base());
    // Lets the first fetch finish, so that it is entry 0 in the list of requests to "/" and the
    // push is entry 1.
    ASSERT_TRUE(testing::pollUntil(http, [&] { return store->pending() == 0; }));
    store->data().set("level", 4);
    // A null is a value like any other and is sent as null, not left out. The "s." key below
    // belongs to the server's side and is kept out of the push.
    store->data().set("nothing", nullptr);
    store->data().set("s.server", "not mine");
    EXPECT_TRUE(store->flush());
    store->transmitEvent("opened", {{"page", 2}});
    ASSERT_TRUE(testing::pollUntil(http, [&] { return store->pending() == 0; }));

    const auto pushes = server.seen("/");
    ASSERT_EQ(pushes.size(), 2U);
    EXPECT_EQ(pushes[1].method, "POST");
    EXPECT_EQ(nlohmann::json::parse(pushes[1].body), (nlohmann::json{{"level", 4}, {"nothing", nullptr}}));
    // The body is JSON text sent under the form content type; both are pinned here.
    EXPECT_EQ(pushes[1].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(pushes[1].header("dso-tovid"), "tovid-0001");
    ASSERT_EQ(server.seen("/event").size(), 1U);
    // An event goes to its own path and carries only its name and data, none of the stored keys.
    EXPECT_EQ(nlohmann::json::parse(server.seen("/event")[0].body),
              (nlohmann::json{{"event", "opened"}, {"data", {{"page", 2}}}}));
    EXPECT_EQ(onDisk()["level"], 4);
}

TEST_F(DeviceSharedObjectTest, TheHostWritesTextsKeepsWhatItOnlyReadAndDumpsEachKeyWithItsValue)
{
    remember({{"level", 4}, {"name", "mine"}});
    server.answer("/", 200, R"({"subObjects":{}})");
    const auto store = prefetch(server.base());
    ASSERT_TRUE(testing::pollUntil(http, [&] { return store->pending() == 0; }));
    const auto host = runtime::make<DeviceStoreService>(store);
    auto& data = host->data();
    // The host sees every value as text, so the number 4 reads as "4". Reading must not write that
    // text back: the push below still carries level as a number.
    EXPECT_EQ(data["level"], "4");
    data["name"] = "changed";
    data["fresh"] = "1";
    host->flush();
    ASSERT_TRUE(testing::pollUntil(http, [&] { return store->pending() == 0; }));

    ASSERT_EQ(server.seen("/").size(), 2U);
    // Only what the host wrote becomes text: `fresh` goes out as "1", not as the number 1.
    EXPECT_EQ(nlohmann::json::parse(server.seen("/")[1].body),
              (nlohmann::json{{"level", 4}, {"name", "changed"}, {"fresh", "1"}}));
    std::vector<std::string> lines;
    host->dump([&lines](const std::string& line) { lines.push_back(line); });
    // After the heading the keys follow in sorted order. The empty list comes from the first
    // reply, which named no packages.
    EXPECT_EQ(lines, (std::vector<std::string>{"Dump--------------", "fresh: 1", "level: 4", "name: changed",
                                               "s:packageNames: []"}));
}

TEST_F(DeviceSharedObjectTest, TheDesktopStoreIsOfflineBeforeAnyoneListens)
{
    server.answer("/", 200, GOOD);
    // In the "desktop" context the store goes offline inside prefetch(), before hear() has run.
    // The event is therefore missed, and offline() is the way to learn of it.
    const auto store = prefetch(server.base(), "tovid-0001", "desktop");
    // Gives a request sent by mistake the time to reach the server before the count is checked.
    testing::pollFor(http, std::chrono::milliseconds(30));
    EXPECT_TRUE(store->offline());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(server.count(), 0U);
}

TEST_F(DeviceSharedObjectTest, ASecondStoreForTheSameDeviceSharesTheFirstsValuesAndFetchesNothing)
{
    server.answer("/", 200, GOOD);
    const auto first = prefetch(server.base());
    ASSERT_TRUE(testing::pollUntil(http, [&] { return first->synced(); }));
    // Taken from the same service; the helper would have built a new one.
    const auto second = DeviceSharedObject::prefetch(*service, "tovid-0001", "air.app", "googleplay");
    hear(*second);
    scheduler.advanceTo(DeviceSharedObject::FETCH_TIMEOUT_MS * 2);
    testing::pollFor(http, std::chrono::milliseconds(30));
    EXPECT_EQ(server.count(), 1U);
    // The same address means one set of values: what is set through one store is seen through the
    // other.
    EXPECT_EQ(&second->data(), &first->data());
    // The one event came from the first store. The second reports neither "synced" nor "offline",
    // even after twice the time-out.
    EXPECT_EQ(events, std::vector<std::string>{"synced"});
}

TEST_F(DeviceSharedObjectTest, ADeviceIdNeverNamesAFileOutsideTheStores)
{
    server.answer("/", 200, GOOD);
    const auto store = prefetch(server.base(), "../../escape");
    ASSERT_TRUE(testing::pollUntil(http, [&] { return store->synced(); }));
    // Used unchanged as a file name, the id would climb out of the folder, so the levels above are
    // checked for the file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "../escape.json"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "../../escape.json"));
    // The id is not refused either: opening the same name again finds the merged values.
    EXPECT_EQ(onDisk("../../escape")["volume"], 3);
}

TEST_F(DeviceSharedObjectTest, ConnectAndSendAreRefused)
{
    // The desktop context and an empty address keep the network out of this test. Both calls have
    // to throw at once instead of reporting an event.
    const auto store = prefetch("", "tovid-0001", "desktop");
    EXPECT_THROW(store->connect(), std::logic_error);
    EXPECT_THROW(store->send(), std::logic_error);
}

}  // namespace
}  // namespace host
