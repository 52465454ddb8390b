/*
 * Checks that a Signal delivers typed values in connection order, ties each listener to its
 * owner's lifetime and survives handlers that change or destroy it. Handlers write to locals,
 * which are compared after each emit. The cases cover disconnecting, edits during an emit, freed
 * owners and a handler that throws.
 */
#include "runtime/events/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace runtime {
namespace {

class Sink : public ErrorSink {
public:
    void reportError(std::string_view text) override { errors.emplace_back(text); }
    std::vector<std::string> errors;
};

/// A module that owns a signal and the objects listening to it, as a game would.
struct Module {
    Signal<int> changed;
    Ref<Object> listener = make<Object>();
};

TEST(Signal, DeliversTypedValuesInConnectionOrderUntilDisconnected)
{
    Signal<const std::string&, int> scored;
    auto first = make<Object>();
    // The owner can be any shared pointer, not just an Object; the int's value is never used, only
    // its lifetime and address.
    auto second = std::make_shared<int>(0);
    std::vector<std::string> heard;
    const auto connection = scored.connect(*first, [&](const std::string& who, int points) {
        heard.push_back("1 " + who + " " + std::to_string(points));
    });
    scored.connect(second, [&](const std::string& who, int points) {
        heard.push_back("2 " + who + " " + std::to_string(points));
    });
    scored.emit("ash", 10);
    scored.disconnect(connection);
    scored.emit("fern", 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 ash 10", "2 ash 10", "2 fern 5"}));
    scored.disconnectAll(second.get());
    EXPECT_EQ(scored.listenerCount(), 0u);
}

TEST(Signal, AnEmitDeliversToTheListenersOfItsStart)
{
    Signal<> tick;
    auto owner = make<Object>();
    std::vector<std::string> heard;
    // Declared ahead of the first handler, which captures it by reference, and filled in before
    // the first emit.
    SignalConnection second;
    tick.connect(*owner, [&] {
        heard.push_back("first");
        tick.disconnect(second);
        // Each emit connects one more "late" listener, which is heard from the following emit on.
        // That is why the second emit logs it once, although a second one is connected during it.
        tick.connect(*owner, [&] { heard.push_back("late"); });
    });
    second = tick.connect(*owner, [&] { heard.push_back("second"); });
    tick.emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    heard.clear();
    tick.emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST(Signal, AFreedOwnerIsNeverCalledAndAHandlerMayFreeItsWholeModule)
{
    auto module = std::make_unique<Module>();
    auto gone = make<Object>();
    int calls = 0;
    module->changed.connect(*gone, [&](int) { ++calls; });
    gone.reset();
    // The count leaves out a listener whose owner is gone, without any disconnect call.
    EXPECT_EQ(module->changed.listenerCount(), 0u);

    // The handler frees the module that holds both the signal and the handler's owner, then still uses its owner.
    std::weak_ptr<Object> owner = module->listener;
    module->changed.connect(*module->listener, [&](int value) {
        // Destroys the signal while it is emitting. The owner must stay alive until this handler
        // returns, as the next line checks.
        module.reset();
        EXPECT_FALSE(owner.expired());
        calls += value;
    });
    // Its owner is gone by its turn, so it is skipped: calls ends at 5, where running it would
    // give 6.
    module->changed.connect(*module->listener, [&](int) { ++calls; });
    module->changed.emit(5);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(owner.expired());
}

TEST(Signal, AThrowingListenerIsReportedAndTheRestStillHear)
{
    Sink sink;
    ErrorScope scope(sink);
    Signal<int> changed;
    auto owner = make<Object>();
    int heard = 0;
    changed.connect(*owner, [](int) { throw std::runtime_error("bad value"); });
    changed.connect(*owner, [&](int value) { heard = value; });
    changed.emit(3);
    EXPECT_EQ(heard, 3);
    // The reported text is the exception's message behind a fixed prefix, and the match is exact.
    EXPECT_EQ(sink.errors, (std::vector<std::string>{"listener of a signal: bad value"}));
}

}  // namespace
}  // namespace runtime
