/*
 * Checks how an Object delivers posted events: order, duplicate subscriptions, changes made during
 * a post, owners that die, listeners that throw and typed payloads. Most cases append to a local
 * log from their listeners and compare it with the exact sequence expected. The error cases
 * install a Sink through an ErrorScope before posting, so failures can be counted.
 */
#include "runtime/events/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/events/Errors.h"

namespace runtime {
namespace {

// Offers one handler that takes the event and one that takes nothing, since on accepts both. The
// log is held by reference and must outlive the recorder.
class Recorder : public Object {
public:
    explicit Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void heard(Event& event) { log_.push_back(tag_ + ":" + event.type()); }
    void plain() { log_.push_back(tag_ + ":plain"); }

private:
    std::vector<std::string>& log_;
    std::string tag_;
};

class Sink : public ErrorSink {
public:
    void reportError(std::string_view text) override { errors.emplace_back(text); }
    std::vector<std::string> errors;
};

TEST(Object, DeliversInSubscriptionOrderAndCountsADoubleSubscriptionOnce)
{
    std::vector<std::string> log;
    auto bus = make<Object>();
    auto a = make<Recorder>(log, "a");
    auto b = make<Recorder>(log, "b");
    bus->on("tick", b.get(), &Recorder::heard);
    bus->on("tick", a.get(), &Recorder::heard);
    // Repeating the same owner and method neither adds a call nor moves b behind a. The next line
    // names another method, so it counts as a separate subscription.
    bus->on("tick", b.get(), &Recorder::heard);
    bus->on("tick", a.get(), &Recorder::plain);
    bus->post("tick");
    EXPECT_EQ(log, (std::vector<std::string>{"b:tick", "a:tick", "a:plain"}));
    EXPECT_TRUE(bus->hasListener("tick"));
    EXPECT_FALSE(bus->hasListener("Tick"));
}

TEST(Object, DeliversFromTheSnapshotTakenWhenThePostBegins)
{
    std::vector<std::string> log;
    auto bus = make<Object>();
    auto late = make<Recorder>(log, "late");
    auto removed = make<Recorder>(log, "removed");
    // Runs first and edits the list in mid-delivery. The first post still reaches the removed
    // recorder and not the late one; the second shows both changes. Adding late again in the
    // second post has no visible effect.
    bus->listen("click", bus.get(), [&] {
        bus->on("click", late.get(), &Recorder::heard);
        bus->off("click", removed.get(), &Recorder::heard);
    });
    bus->on("click", removed.get(), &Recorder::heard);
    bus->post("click");
    EXPECT_EQ(log, (std::vector<std::string>{"removed:click"}));
    log.clear();
    bus->post("click");
    EXPECT_EQ(log, (std::vector<std::string>{"late:click"}));
}

TEST(Object, NestedPostsRunInsideTheOuterOne)
{
    std::vector<std::string> log;
    auto bus = make<Object>();
    bus->listen("outer", bus.get(), [&] {
        log.push_back("outer-1");
        // The inner post finishes before this listener returns, so "inner" is logged ahead of
        // "outer-2".
        bus->post("inner");
    });
    bus->listen("inner", bus.get(), [&] { log.push_back("inner"); });
    bus->listen("outer", bus.get(), [&] { log.push_back("outer-2"); });
    bus->post("outer");
    EXPECT_EQ(log, (std::vector<std::string>{"outer-1", "inner", "outer-2"}));
}

TEST(Object, SkipsListenersWhoseOwnerIsGoneAndKeepsTheTargetAliveDuringDelivery)
{
    std::vector<std::string> log;
    auto bus = make<Object>();
    auto owner = make<Recorder>(log, "owner");
    bus->on("ping", owner.get(), &Recorder::heard);
    owner.reset();
    bus->post("ping");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(bus->hasListener("ping"));

    // A listener drops the last reference to the object it listens on, and later listeners still run.
    Weak<Object> watch = bus;
    // With a null owner, the listener is not tied to another object's lifetime.
    bus->listen("ping", nullptr, [&] { bus.reset(); });
    bus->listen("ping", nullptr, [&] { log.push_back(watch.expired() ? "freed" : "alive"); });
    // The reference from lock() lasts until the end of the statement, so the object outlives
    // bus.reset() and is gone by the last check.
    watch.lock()->post("ping");
    EXPECT_EQ(log, (std::vector<std::string>{"alive"}));
    EXPECT_TRUE(watch.expired());
}

TEST(Object, AnErrorInOneListenerIsReportedAndTheRestRun)
{
    Sink sink;
    // Declared after the sink, so the scope ends before the sink it refers to is destroyed.
    ErrorScope scope(sink);
    std::vector<std::string> log;
    auto bus = make<Object>();
    bus->listen("go", nullptr, [] { throw std::runtime_error("boom"); });
    bus->listen("go", nullptr, [&] { log.push_back("after"); });
    bus->post("go");
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
    ASSERT_EQ(sink.errors.size(), 1u);
    EXPECT_NE(sink.errors[0].find("boom"), std::string::npos);
}

TEST(Object, TypedListenersGetTheirPayloadAndAMismatchIsReported)
{
    Sink sink;
    ErrorScope scope(sink);
    auto bus = make<Object>();
    int got = 0;
    bus->listen<DataEvent<int>>("value", nullptr, [&](DataEvent<int>& event) { got = event.data; });
    DataEvent<int> event("value", 7);
    bus->post(event);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(event.target(), bus.get());
    // This event carries no int, so the typed listener is not run: got stays 7 and one error is
    // reported.
    bus->post("value");
    EXPECT_EQ(got, 7);
    EXPECT_EQ(sink.errors.size(), 1u);
}

}  // namespace
}  // namespace runtime
