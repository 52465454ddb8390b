/*
 * Checks how a list of chosen entries writes its state back into the entries: active, taken, index
 * and whether they went live. Eight plain entries stand in for room items, and each test picks
 * some by number and removes them one by one. The two refill modes differ in who moves when a live
 * entry goes.
 */
#include "games/play/ChosenEntries.h"

#include <gtest/gtest.h>

namespace games {
namespace {

/// An entry that only keeps the state the list gives it.
class Entry : public runtime::Object, public FindEntry {
public:
    explicit Entry(int number) : name_("entry" + std::to_string(number)) {}
    const std::string& entryName() const override { return name_; }
    bool active() const override { return active_; }
    void setActive(bool active) override { active_ = active; }
    bool taken() const override { return taken_; }
    void setTaken(bool taken) override { taken_ = taken; }
    void makeLive() override { live = true; }
    std::string getPanelText() const override { return name_; }
    HoItem* getItem() override { return nullptr; }
    runtime::Object& poster() override { return *this; }
    void destroy() override {}
    // Set by makeLive and never cleared, so a false value proves the entry has not gone live at
    // all.
    bool live = false;

private:
    std::string name_;
    bool active_ = false;
    // Starts out true, so that a chosen entry reading as untaken shows that the list reset it.
    bool taken_ = true;
};

struct Chosen : ::testing::Test {
    Chosen()
    {
        for (int i = 0; i < 8; ++i) {
            entries.push_back(runtime::make<Entry>(i));
        }
    }
    Entry& at(int i) const { return static_cast<Entry&>(*entries[static_cast<std::size_t>(i)]); }
    std::vector<runtime::Ref<FindEntry>> entries;
};

TEST_F(Chosen, ChoosingMakesEntriesActiveUntakenPlacedAndTheFirstLive)
{
    const ChosenEntries chosen(entries, {6, 2, 4, 1}, 3, Refill::IntoFreedPlace);
    EXPECT_TRUE(at(6).active() && !at(6).taken() && at(6).live);
    // The index is the place in the chosen order, not the entry's number: 6, 2, 4, 1 get 0, 1, 2,
    // 3.
    EXPECT_EQ(at(4).index, 2);
    EXPECT_FALSE(at(1).live);
    EXPECT_EQ(at(1).index, 3);
    EXPECT_FALSE(at(0).active());
    EXPECT_FALSE(chosen.allTapped());
}

TEST_F(Chosen, ThreeSlotsKeepTheirIndicesOnceNoEntryWaits)
{
    ChosenEntries chosen(entries, {6, 2, 4, 1}, 3, Refill::IntoFreedPlace);
    chosen.remove(at(2));
    EXPECT_TRUE(at(1).live);
    EXPECT_EQ(at(1).index, 1);
    chosen.remove(at(6));
    // Nothing waits any more, so removing the entry at index 0 leaves a gap; entries 1 and 4 stay
    // at 1 and 2.
    EXPECT_EQ(at(1).index, 1);
    EXPECT_EQ(at(4).index, 2);
    chosen.remove(at(1));
    EXPECT_EQ(at(4).index, 2);
    EXPECT_FALSE(chosen.empty());
}

TEST_F(Chosen, TwelvePlacesMoveUpAndTheEntryReachingThePanelGoesLive)
{
    ChosenEntries chosen(entries, {6, 2, 4, 1, 7}, 3, Refill::MoveUp);
    chosen.remove(at(2));
    EXPECT_EQ(at(4).index, 1);
    EXPECT_EQ(at(1).index, 2);
    EXPECT_TRUE(at(1).live);
    // Entry 7 moves from 4 to 3, which is still outside the three live places 0 to 2.
    EXPECT_EQ(at(7).index, 3);
    EXPECT_FALSE(at(7).live);
}

}  // namespace
}  // namespace games
