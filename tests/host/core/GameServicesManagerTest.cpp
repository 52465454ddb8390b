// The game-services composite: every provider hears every call in the order it joined, answers are ORed with
// none skipped, and a provider that fails keeps none of the others from hearing the call.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/GameServicesManager.h"

namespace host {
namespace {

/// A provider that writes down what it hears in a journal shared by all of them.
class JournalProvider : public IGameServicesAPI {
public:
    // With fails set, calls that go through note() throw, so the answer is never returned. The
    // journal is held by reference and must outlive the provider.
    JournalProvider(std::string name, std::vector<std::string>& journal, bool answer = false, bool fails = false)
        : name_(std::move(name)), journal_(journal), answer_(answer), fails_(fails)
    {
    }
    void initialize() override { note("initialize"); }
    // Does not go through note(), so a failing provider can still be named in the log and the name
    // lookup leaves no entry in the journal.
    std::string getName() const override { return name_; }
    void openOverlay() override { note("openOverlay"); }
    void displayScoreboard(std::string_view id) override { note("displayScoreboard " + std::string(id)); }
    void hideScoreboard() override { note("hideScoreboard"); }
    void submitScore(std::string_view id, double score, std::string_view extra) override
    {
        // The cast to int makes a score of 12 read "12", where std::to_string on the double would
        // give "12.000000".
        note("submitScore " + std::string(id) + " " + std::to_string(static_cast<int>(score)) + " " +
             std::string(extra));
    }
    void displayAchievements() override { note("displayAchievements"); }
    void grantAchievement(std::string_view id) override { note("grantAchievement " + std::string(id)); }
    bool hasAchievement(std::string_view id) override
    {
        note("hasAchievement " + std::string(id));
        return answer_;
    }
    void receiveGameState(std::string_view state) override { note("receiveGameState " + std::string(state)); }
    bool disableAds() override
    {
        note("disableAds");
        return answer_;
    }

private:
    void note(const std::string& what)
    {
        // Writes the entry before throwing, so the journal proves that a failing provider was
        // reached as well.
        journal_.push_back(name_ + ": " + what);
        if (fails_) {
            throw std::runtime_error("broken");
        }
    }

    std::string name_;
    std::vector<std::string>& journal_;
    bool answer_;
    bool fails_;
};

// With no provider the composite must still accept calls: questions are answered with false, and
// no log function is needed to construct it.
TEST(GameServicesManagerTest, WithoutProvidersNothingIsHeldAndTheNameStands)
{
    GameServicesManager composite;
    composite.grantAchievement("level_end");
    EXPECT_FALSE(composite.hasAchievement("level_end"));
    EXPECT_FALSE(composite.disableAds());
    EXPECT_EQ(composite.getName(), "Game Service Manager");
}

TEST(GameServicesManagerTest, EveryProviderIsAskedInOrderAndAnyYesCounts)
{
    std::vector<std::string> journal;
    GameServicesManager composite;
    // The first provider answers false and the second true, so a true result can only come from
    // asking beyond the first.
    composite.addProvider(std::make_shared<JournalProvider>("first", journal));
    composite.addProvider(std::make_shared<JournalProvider>("second", journal, true));
    EXPECT_TRUE(composite.disableAds());
    EXPECT_TRUE(composite.hasAchievement("gem"));
    composite.submitScore("best", 12, "x");
    // One shared journal shows the order across providers: a call reaches both of them before the
    // next call begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"first: disableAds", "second: disableAds", "first: hasAchievement gem",
                                                 "second: hasAchievement gem", "first: submitScore best 12 x",
                                                 "second: submitScore best 12 x"}));
}

TEST(GameServicesManagerTest, AProviderAddedTwiceHearsTwiceAndAFailingOneStopsNobody)
{
    std::vector<std::string> journal;
    std::vector<std::string> log;
    GameServicesManager composite([&log](const std::string& line) { log.push_back(line); });
    auto twice = std::make_shared<JournalProvider>("twice", journal);
    // Set to answer true and also to fail. The exception comes before the return, so this yes
    // never counts and disableAds() stays false. It joins first, so that its failure would be able
    // to stop the two entries after it.
    composite.addProvider(std::make_shared<JournalProvider>("broken", journal, true, true));
    // The same object is added twice on purpose: the composite does not filter duplicates, so each
    // call is heard once per entry.
    composite.addProvider(twice);
    composite.addProvider(twice);
    composite.receiveGameState("level_end");
    EXPECT_FALSE(composite.disableAds()) << "a provider that fails answers nothing";
    EXPECT_EQ(journal,
              (std::vector<std::string>{"broken: receiveGameState level_end", "twice: receiveGameState level_end",
                                        "twice: receiveGameState level_end", "broken: disableAds", "twice: disableAds",
                                        "twice: disableAds"}));
    // Two calls reached the broken provider, so there are two lines. Each gives the provider's
    // name, the method and the exception's text; the last "broken" is the text and the first is
    // the name.
    ASSERT_EQ(log.size(), 2U);
    EXPECT_EQ(log[0], "broken failed in receiveGameState: broken");
}

}  // namespace
}  // namespace host
