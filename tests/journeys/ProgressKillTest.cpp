#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DriveProcess.h"
#include "PlayerBot.h"
#include "SavedProgress.h"
#include "runtime/machine/OutputEvent.h"
#include "runtime/storage/FileIo.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A short run by default; GLIMMER_KILLS asks for more.
constexpr int DEFAULT_KILLS = 6;
/// How many more kills a run may make when none of its own landed during a save.
constexpr int EXTRA_KILLS = 30;
/// Half the kills wait until a write is seen under way, then up to this long.
constexpr int LONGEST_WRITE_WAIT_US = 400;
constexpr auto WRITE_SEEN_WITHIN = std::chrono::seconds(20);
/// The user a process runs as when the test is root and a folder's mode must bind it.
constexpr uid_t NOBODY = 65534;
/// Marks the log lines at the problem level in what `logsOf` answers.
const std::string PROBLEM = "problem: ";

const games::GameTable& fernhollow()
{
    return games::fernhollow::gameTable();
}

/// From the picker into Fernhollow's arcade map again and again, at each difficulty in turn: every start of a run
/// saves the record at once, with the difficulty chosen.
std::string savingScript(int rounds)
{
    std::string script = "wait 2\ntap btn_loadgame_fernhollow\nwait 12\n";
    for (int round = 0; round < rounds; ++round) {
        script += "tap 0\nwait 1\ntap ArcadeMode\nwait 1\n";
        script += round % 2 == 0 ? "tap Casual\n" : "tap Normal\n";
        script += "wait 1\ntap menu\nwait 1\n";
    }
    return script;
}

int commandsIn(const std::string& script)
{
    return static_cast<int>(std::count(script.begin(), script.end(), '\n'));
}

fs::path storeFile(const fs::path& data)
{
    return data / runtime::NamedStores::FOLDER / *runtime::storeFileName(fernhollow().saveName);
}

/// The record the store file holds, in its stored form; why not, when it cannot be read or needs mending.
std::string storedRecord(const fs::path& data, std::string& why)
{
    std::ifstream file(storeFile(data));
    const auto stored = nlohmann::json::parse(file, nullptr, false);
    if (stored.is_discarded() || !stored.is_object() || !stored.contains("saveData")) {
        why = "the store file holds no progress";
        return {};
    }
    std::vector<std::string> mends;
    const auto record = games::decodeGameInfo(stored["saveData"], fernhollow().record, mends);
    if (!mends.empty()) {
        why = "the stored progress needed mending: " + mends.front();
        return {};
    }
    return games::encodeGameInfo(record).dump();
}

/// The names of the temporary files of saves cut short, in the folder of the stores.
std::set<std::string> partialWrites(const fs::path& data)
{
    std::set<std::string> names;
    std::error_code code;
    for (auto it = fs::directory_iterator(data / runtime::NamedStores::FOLDER, code); !code && it != fs::end(it);
         it.increment(code)) {
        if (runtime::isPartialWrite(it->path().filename().string())) {
            names.insert(it->path().filename().string());
        }
    }
    return names;
}

/// Whether `now` holds a name that `before` does not.
bool hasNew(const std::set<std::string>& now, const std::set<std::string>& before)
{
    return std::any_of(now.begin(), now.end(), [&before](const std::string& name) { return !before.contains(name); });
}

fs::path descriptor()
{
    return packageFolder() / "descriptors" / "player.xml";
}

class ProgressKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = fs::temp_directory_path() / fmt::format("glimmer-kill-{}-{}",
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                                                       getpid());
        fs::remove_all(data);
        // The story well under way, the arcade map new: a visit to the arcade then chooses a difficulty at once.
        games::GameInfo record = progressAt(fernhollow(), Depth::Midway);
        record.resetArcadeMode();
        record.difficultLevel = games::DifficultLevel::NORMAL;
        writeProgress(data, fernhollow(), record);
        std::string why;
        initial = storedRecord(data, why);
        ASSERT_TRUE(why.empty()) << why;
    }
    void TearDown() override { fs::remove_all(data); }

    /// Plays `script` to its end, and the records the store held after each answer.
    std::set<std::string> playThrough(const std::string& script, DriveLimits limits = {})
    {
        std::set<std::string> records;
        DriveProcess drive(descriptor(), data, limits);
        EXPECT_TRUE(drive.started() && drive.send(script));
        drive.endInput();
        for (int line = 0; line < commandsIn(script); ++line) {
            const auto answer = drive.answer();
            if (!answer) {
                ADD_FAILURE() << "the process ended before answer " << line;
                break;
            }
            const auto json = nlohmann::json::parse(*answer, nullptr, false);
            EXPECT_TRUE(json.value("ok", false)) << "answer " << line << ": " << *answer;
            std::string why;
            if (const std::string record = storedRecord(data, why); why.empty()) {
                records.insert(record);
            }
        }
        EXPECT_EQ(drive.wait(), 0);
        return records;
    }

    /// Every log and error line the process sent, asked for at the end of `script`.
    std::vector<std::string> logsOf(const std::string& script, DriveLimits limits)
    {
        DriveProcess drive(descriptor(), data, limits);
        EXPECT_TRUE(drive.started() && drive.send(script + "events\n"));
        drive.endInput();
        std::vector<std::string> lines;
        for (int line = 0; line <= commandsIn(script); ++line) {
            const auto answer = drive.answer();
            if (!answer) {
                ADD_FAILURE() << "the process ended before answer " << line;
                return lines;
            }
            const auto json = nlohmann::json::parse(*answer, nullptr, false);
            EXPECT_TRUE(json.value("ok", false)) << "play goes on: answer " << line << ": " << *answer;
            for (const auto& event : json.value("events", nlohmann::json::array())) {
                EXPECT_NE(event.value("kind", ""), "error") << event.dump();
                if (event.value("kind", "") == "log") {
                    // A line at the problem level is one the desktop prints even to a player who does not trace.
                    const bool problem = event.value("level", "") == runtime::PROBLEM_LEVEL;
                    lines.push_back((problem ? PROBLEM : "") + event.value("text", ""));
                }
            }
        }
        EXPECT_EQ(drive.wait(), 0);
        return lines;
    }

    fs::path data;
    std::string initial;
};

TEST_F(ProgressKill, TheRealProcessKilledWhileItSavesKeepsTheOldOrTheNewProgress)
{
    const char* asked = std::getenv("GLIMMER_KILLS");
    const int kills = asked ? std::stoi(asked) : DEFAULT_KILLS;
    const std::string script = savingScript(4);

    // A run to its end tells which records the process writes, and how long it takes to get there.
    const auto started = Clock::now();
    std::set<std::string> accepted = playThrough(script);
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    accepted.insert(initial);
    ASSERT_GE(accepted.size(), 2U) << "the script saves records other than the first";

    std::mt19937 random(20261229);
    int interrupted = 0;
    int missed = 0;
    int made = 0;
    // A save can end within the wait before a kill, so a short run goes on killing until one lands in a save.
    for (int kill = 0; kill < kills || (interrupted == 0 && kill < kills + EXTRA_KILLS); ++kill, ++made) {
        const auto leftover = partialWrites(data);
        DriveProcess drive(descriptor(), data);
        ASSERT_TRUE(drive.started() && drive.send(script));
        bool sawWrite = true;
        if (kill % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % runTime.count()));
        } else {
            // Random moments mostly land between saves; these land while one is on its way to the disk.
            sawWrite = false;
            const auto giveUp = Clock::now() + WRITE_SEEN_WITHIN;
            while (!sawWrite && Clock::now() < giveUp) {
                sawWrite = hasNew(partialWrites(data), leftover);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % LONGEST_WRITE_WAIT_US));
        }
        drive.kill();
        drive.wait();
        // A save can slip between two looks at the folder; what the process answered up to the kill must be fine.
        missed += sawWrite ? 0 : 1;
        while (const auto answer = drive.answer()) {
            ASSERT_TRUE(nlohmann::json::parse(*answer, nullptr, false).value("ok", false))
                << "kill " << kill << ": " << *answer;
        }

        std::string why;
        const std::string record = storedRecord(data, why);
        ASSERT_TRUE(why.empty()) << "after kill " << kill << ": " << why;
        ASSERT_TRUE(accepted.contains(record)) << "after kill " << kill << " the progress is neither old nor new:\n"
                                               << record;
        // The app clears what an interrupted save left once it opens the store, so at most the last one stays.
        const auto left = partialWrites(data);
        ASSERT_LE(left.size(), 1U) << "after kill " << kill;
        interrupted += hasNew(left, leftover) ? 1 : 0;
    }
    // What a long run tested: how many kills cut a save short, the case that matters.
    fmt::print("{} kills, {} of them while a save was on its way to the disk\n", made, interrupted);
    EXPECT_GT(interrupted, 0) << "no kill landed during a save, so nothing was tested";
    EXPECT_LE(missed, made / 4) << "most waits for a save see one";
}

TEST_F(ProgressKill, AFullDiskIsLoggedAndPlayGoesOnWithTheOldProgressKept)
{
    // Too small for any record: each save fails as it would on a full disk.
    const auto logs = logsOf(savingScript(2), DriveLimits{.fileBytes = 64});
    const auto failed = std::count_if(logs.begin(), logs.end(), [](const std::string& line) {
        return line.starts_with(PROBLEM) && line.find("progress of Fernhollow could not be saved") != std::string::npos;
    });
    EXPECT_GE(failed, 2) << "each failed save is logged as a problem";
    std::string why;
    EXPECT_EQ(storedRecord(data, why), initial) << why;
}

TEST_F(ProgressKill, AReadOnlyDataFolderIsLoggedAndPlayGoesOn)
{
    const fs::path stores = data / runtime::NamedStores::FOLDER;
    DriveLimits limits;
    if (::geteuid() == 0) {
        // Root writes anywhere; the process runs as a user whom the folder's mode binds.
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            ASSERT_EQ(::chown(entry.path().c_str(), NOBODY, NOBODY), 0);
        }
        ASSERT_EQ(::chown(data.c_str(), NOBODY, NOBODY), 0);
        limits.user = NOBODY;
    }
    fs::permissions(stores, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto logs = logsOf(savingScript(2), limits);
    fs::permissions(stores, fs::perms::owner_all, fs::perm_options::add);
    const auto failed = std::count_if(logs.begin(), logs.end(), [](const std::string& line) {
        return line.starts_with(PROBLEM) && line.find("progress of Fernhollow could not be saved") != std::string::npos;
    });
    EXPECT_GE(failed, 2) << "each failed save is logged as a problem";
    std::string why;
    EXPECT_EQ(storedRecord(data, why), initial) << why;
}

}  // namespace
}  // namespace journeys
