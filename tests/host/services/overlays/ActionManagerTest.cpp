// The action dispatcher: how action texts split into verbs and arguments, and what happens to parts that no one
// handles or whose handler fails.

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/core/GameConfig.h"
#include "host/services/overlays/ActionManager.h"
#include "host/services/overlays/AssetLibrary.h"
#include "host/services/overlays/CustomButton.h"
#include "host/services/overlays/MenuContext.h"

namespace host {
namespace {

// Feeds action texts to the dispatcher and compares the calls its handlers record and the lines it
// traces. A text is cut at semicolons into parts and each part at commas into a verb and its
// arguments; the parts then run in order. The fixture registers four recording verbs, the empty
// one among them, and tests add their own handlers beside these. The last test goes through
// `CustomButton::runAction`, which puts values into the text before the dispatcher sees it.
class ActionManagerTest : public ::testing::Test {
protected:
    ActionManagerTest()
    {
        for (const char* verb : {"showMenunotifyDynamic", "setVar", "", "close"}) {
            // The verb is copied into a string held by the handler, so each handler names its own
            // verb when it runs later.
            actions.registerVerb(verb, [this, verb = std::string(verb)](const ActionManager::Arguments& arguments) {
                // The brackets make blanks and empty arguments visible: `setVar, name ,` is
                // recorded as `[setVar]( name )()`.
                std::string call = "[" + verb + "]";
                for (const auto& argument : arguments) {
                    call += "(" + argument + ")";
                }
                calls.push_back(call);
            });
        }
    }

    std::vector<std::string> traces;
    std::vector<std::string> calls;
    // Declared last, so that the lists its tracer and handlers write to are built before it and
    // destroyed after it.
    ActionManager actions{[this](std::string_view line) { traces.emplace_back(line); }};
};

TEST_F(ActionManagerTest, PartsRunInOrderWithTheirArgumentsAsWritten)
{
    struct Case {
        const char* action;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"showMenunotifyDynamic,102;setVar,channel,false",
         {"[showMenunotifyDynamic](102)", "[setVar](channel)(false)"}},
        // An empty part is the empty verb, between its neighbours.
        {"close,a;;close,b", {"[close](a)", "[]", "[close](b)"}},
        // No trimming: a blank belongs to its field; a trailing comma gives an empty last argument.
        {"setVar, name ,", {"[setVar]( name )()"}},
        {"close", {"[close]"}},
    };
    for (const auto& test : cases) {
        calls.clear();
        actions.doAction(test.action);
        EXPECT_EQ(calls, test.calls) << test.action;
    }
}

TEST_F(ActionManagerTest, AnUnhandledPartIsTracedAndTheNextStillRuns)
{
    // The leading blank makes the first verb " close", which is not the registered "close". It is
    // therefore traced as unhandled, with the blank kept in the message.
    actions.doAction(" close,a;undefined;close,b");
    EXPECT_EQ(calls, (std::vector<std::string>{"[close](b)"}));
    EXPECT_EQ(traces, (std::vector<std::string>{"Unhandled action:  close", "Unhandled action: undefined"}));
}

TEST_F(ActionManagerTest, TheDefaultHandlerHearsAnUnhandledPartWhole)
{
    std::vector<std::string> heard;
    // The default handler gets the part as one single argument, commas included, and not split as
    // for a named verb.
    actions.registerVerb(std::string(ActionManager::DEFAULT_VERB),
                         [&heard](const ActionManager::Arguments& arguments) { heard = arguments; });
    actions.doAction("openThing,a,b");
    EXPECT_EQ(heard, (std::vector<std::string>{"openThing,a,b"}));

    // After `clear` there is no default list left, though the flag stays set: nothing is called.
    heard.clear();
    actions.clear();
    actions.doAction("openThing,c");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ActionManagerTest, HandlersRunInRegistrationOrderAndAFailingOneStopsNothing)
{
    std::vector<int> order;
    actions.registerVerb("go", [&order](const auto&) { order.push_back(1); });
    // Registering gives back a token, the means to take out this one handler later and leave the
    // others of the same verb.
    const auto second = actions.registerVerb("go", [](const auto&) -> void { throw std::runtime_error("broken"); });
    actions.registerVerb("go", [&order](const auto&) { order.push_back(3); });

    // The failure is traced and goes no further: the third handler of "go" still runs, and so does
    // the next part.
    actions.doAction("go;close,after");
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(calls, (std::vector<std::string>{"[close](after)"}));
    EXPECT_EQ(traces, (std::vector<std::string>{"Action go failed: broken"}));

    actions.unregisterVerb("go", second);
    order.clear();
    traces.clear();
    actions.doAction("go");
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_TRUE(traces.empty());
}

TEST_F(ActionManagerTest, AHandlerMayRegisterMoreOfItsOwnVerbWithoutRunningItNow)
{
    int runs = 0;
    // The new handler is added while the verb's handlers are being run, so the dispatcher must not
    // be upset by its list growing under it. The first action counts 1. The second counts 1 more
    // and runs the handler added the first time, 1 + 1 + 10 = 12; had the one added just then run
    // too, it would be 22.
    actions.registerVerb("grow", [&](const auto&) {
        ++runs;
        actions.registerVerb("grow", [&runs](const auto&) { runs += 10; });
    });
    actions.doAction("grow");
    EXPECT_EQ(runs, 1);
    actions.doAction("grow");
    EXPECT_EQ(runs, 12);
}

TEST_F(ActionManagerTest, AButtonScopesItsMenuVerbOnceTheValuesAreIn)
{
    GameConfig config;
    config.set("notifyChannel", "channel");
    config.set("goTo", "showMenu");
    // The context needs a library, but no pack is loaded here, so the reader does nothing and
    // returns an empty handle.
    const AssetLibrary assets([](const std::string&, const auto&) { return DelayHandle{}; }, {});
    const MenuContext context{assets, actions, config, nullptr, {}};
    struct Case {
        const char* action;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"showMenu,102;setVar,{notifyChannel},false", {"[showMenunotifyDynamic](102)", "[setVar](channel)(false)"}},
        // A value naming the menu verb is scoped like a written one; a value adds no argument of its own.
        {"{goTo},102", {"[showMenunotifyDynamic](102)"}},
        {"setVar,{goTo},showMenu", {"[setVar](showMenunotifyDynamic)(showMenu)"}},
    };
    for (const auto& test : cases) {
        calls.clear();
        // Values go in first, then the menu's name is appended to the first `showMenu` in the
        // text, even where it stands as an argument. `setVar,{goTo},showMenu` turns into
        // `setVar,showMenu,showMenu` and then `setVar,showMenunotifyDynamic,showMenu`.
        CustomButton::runAction(context, "notifyDynamic", test.action);
        EXPECT_EQ(calls, test.calls) << test.action;
    }
}

}  // namespace
}  // namespace host
