#include "runtime/extensions/ExtensionBridge.h"

#include <gtest/gtest.h>

#include "runtime/extensions/ExtensionStandIn.h"

namespace runtime {
namespace {

constexpr std::string_view DEVICE = "com.example.device";
constexpr std::string_view ADS = "com.example.ads";
constexpr std::string_view UNLISTED = "com.example.unlisted";

/// The machine's own extensions: a device identity, and one the configuration does not list.
class BridgeTest : public ::testing::Test {
protected:
    BridgeTest()
    {
        device->define("getId", [](const ExtensionArgs&) { return ExtensionValue("device-42"); });
        device->define("broken", [](const ExtensionArgs&) -> ExtensionValue { throw ExtensionError("no id today"); });
        // Adds one to its first argument; a string there makes get<int> throw the JSON library's
        // own error, which the bridge has to translate.
        device->define("typed", [](const ExtensionArgs& args) { return ExtensionValue(args.at(0).get<int>() + 1); });
        machine.add(device);
        // Present on the machine but not in the bridge's list, so it must count as missing.
        machine.add(make<FunctionExtension>(std::string(UNLISTED)));
    }

    ExtensionSet machine;
    Ref<FunctionExtension> device = make<FunctionExtension>(std::string(DEVICE));
    // Declared after machine, whose address it takes, so it is built later and destroyed earlier.
    // The ads id is listed here but has no extension until a test provides one.
    ExtensionBridge bridge{{std::string(DEVICE), std::string(ADS), "com.example.nowhere"}, {&machine}};
};

TEST_F(BridgeTest, AMissingExtensionAnswersTheCallersDefaultAndNeverThrows)
{
    std::vector<std::string> observed;
    bridge.setCallObserver(
        [&](const std::string& id, std::string_view, const ExtensionArgs&) { observed.push_back(id); });
    // Covers both ways to be missing: supplied by the machine but not listed, and listed but
    // supplied by nobody.
    for (const auto id : {UNLISTED, std::string_view("com.example.nowhere")}) {
        const auto context = bridge.find(id);
        EXPECT_FALSE(context.available()) << id;
        EXPECT_EQ(context.id(), id);
        EXPECT_EQ(context.call("getId", {}, "unknown"), "unknown");
        // The third argument answers for a missing extension and the fourth for a failed call, so
        // this gives -1 and not -2.
        EXPECT_EQ(context.callOr("anything", {1, "two"}, -1, -2), -1);
        EXPECT_FALSE(context.onStatus(nullptr, [](StatusEvent&) {}).has_value());
    }
    // The observer hears nothing of calls to a missing extension.
    EXPECT_TRUE(observed.empty());
}

TEST_F(BridgeTest, AListedExtensionAnswersAndItsFailuresAreTheCallersToHandle)
{
    std::vector<std::string> observed;
    bridge.setCallObserver([&](const std::string& id, std::string_view function, const ExtensionArgs& args) {
        observed.push_back(id + "." + std::string(function) + ExtensionValue(args).dump());
    });
    const auto context = bridge.find(DEVICE);
    ASSERT_TRUE(context.available());
    EXPECT_FALSE(context.isStandIn());
    EXPECT_EQ(context.call("getId", {}, "unknown"), "device-42");
    EXPECT_THROW(context.call("broken"), ExtensionError);
    EXPECT_THROW(context.call("noSuchFunction"), ExtensionError);
    // A wrong argument inside the extension reaches the caller as an extension error too.
    EXPECT_THROW(context.call("typed", {"not a number"}), ExtensionError);
    EXPECT_EQ(context.call("typed", {41}), 42);
    // The extension is there but throws, so the last argument is the answer, not "unknown".
    EXPECT_EQ(context.callOr("broken", {}, "unknown", ""), "");
    // Each call that reaches the extension is observed, including those that throw and the one
    // made through callOr. Arguments are shown as a JSON array, so an empty list reads [].
    EXPECT_EQ(observed, (std::vector<std::string>{"com.example.device.getId[]", "com.example.device.broken[]",
                                                  "com.example.device.noSuchFunction[]",
                                                  R"(com.example.device.typed["not a number"])",
                                                  "com.example.device.typed[41]", "com.example.device.broken[]"}));
}

TEST_F(BridgeTest, AStandInIsFoundAheadOfTheMachineAndAnswersAsProgrammed)
{
    auto standIn = make<ExtensionStandIn>(std::string(DEVICE));
    standIn->answer("getId", "stand-in-id");
    standIn->fail("broken", "scripted failure");
    bridge.provide(standIn);
    const auto context = bridge.find(DEVICE);
    EXPECT_TRUE(context.isStandIn());
    EXPECT_EQ(context.call("getId"), "stand-in-id");
    // A function with no programmed answer returns null instead of throwing.
    EXPECT_EQ(context.call("neverScripted", {true}), nullptr);
    EXPECT_THROW(context.call("broken"), ExtensionError);
    EXPECT_EQ(standIn->callCount("getId"), 1);
    // The failed call is recorded as well, so the order is getId, neverScripted, broken, and index
    // 1 holds the one with an argument.
    ASSERT_EQ(standIn->calls().size(), 3U);
    EXPECT_EQ(standIn->calls()[1].args, ExtensionArgs{true});
    // Provided but not listed is still missing.
    bridge.provide(make<ExtensionStandIn>(std::string(UNLISTED)));
    EXPECT_FALSE(bridge.find(UNLISTED).available());
}

TEST_F(BridgeTest, StatusEventsComeAtTheNextPollInOrderAndNeverInsideTheCall)
{
    auto ads = make<ExtensionStandIn>(std::string(ADS));
    // Each call to load queues both statuses, in the order they were programmed.
    ads->statusOnCall("load", "loaded", "zone;1");
    ads->statusOnCall("load", "shown", "");
    bridge.provide(ads);
    const auto context = bridge.find(ADS);
    auto listener = make<Object>();
    std::vector<std::string> heard;
    const auto key = context.onStatus(listener.get(), [&](StatusEvent& event) {
        heard.push_back(event.code + ":" + event.level);
        if (event.code == "loaded") {
            // Queued while delivering: goes out at the next poll.
            ads->queueStatus("later", "x");
        }
    });
    ASSERT_TRUE(key.has_value());
    context.call("load", {"zone"});
    // The call has returned, yet the listener has heard nothing: delivery waits for poll.
    EXPECT_TRUE(heard.empty());
    bridge.poll();
    // The status queued by the listener during this poll is not part of it; it arrives alone in
    // the next.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded:zone;1", "shown:"}));
    bridge.poll();
    EXPECT_EQ(heard.back(), "later:x");

    context.offStatus(*key);
    context.call("load");
    bridge.poll();
    // Still loaded, shown and later: the statuses of the second load find no listener.
    EXPECT_EQ(heard.size(), 3U);

    // A listener whose owner is gone hears nothing.
    auto shortLived = make<Object>();
    int late = 0;
    // The key is dropped on purpose, since here the owner's end is what stops the listener.
    context.onStatus(shortLived.get(), [&late](StatusEvent&) { ++late; });
    shortLived.reset();
    context.call("load");
    bridge.poll();
    EXPECT_EQ(late, 0);
}

}  // namespace
}  // namespace runtime
