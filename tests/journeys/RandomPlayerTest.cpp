#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "RandomPlayer.h"
#include "SavedProgress.h"

namespace journeys {
namespace {

/// Inputs between two returns to the picker, where what is alive is checked.
constexpr std::size_t INPUTS_PER_VISIT = 2000;
/// A short run by default; GLIMMER_RANDOM_INPUTS and GLIMMER_RANDOM_SEED ask for a longer or another one, and
/// GLIMMER_RANDOM_TOLERATE names errors that a long run counts rather than stops at.
constexpr std::size_t DEFAULT_INPUTS = 300;
constexpr std::uint64_t DEFAULT_SEED = 7;
/// Replays of more commands than this are only written to their folder, not printed.
constexpr std::size_t LONGEST_PRINTED_REPLAY = 4000;
/// Inputs of the run whose kept replay must give back every answer.
constexpr std::size_t REPLAYED_INPUTS = 150;

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value ? std::stoull(value) : fallback;
}

std::vector<std::string> linesOf(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::filesystem::path showcaseDescriptor()
{
    return packageFolder() / "descriptors" / "showcase.xml";
}

/// A copy of the showcase descriptor beside the run's folders, which the caller removes.
std::filesystem::path showcaseCopy()
{
    auto copy = std::filesystem::temp_directory_path() / fmt::format("glimmer-showcase-{}.xml", getpid());
    std::filesystem::copy_file(showcaseDescriptor(), copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

#if defined(__SANITIZE_ADDRESS__)
/// What a sanitizer that ends the process prints last: where the run's replay is.
std::string deathNote;

void diesWithReplayIn(std::uint64_t seed, const std::filesystem::path& folder)
{
    deathNote = folder.empty() ? std::string()
                               : fmt::format("seed {}: the replay's data, descriptor and commands are in {}\n", seed,
                                             folder.string());
    __sanitizer_set_death_callback([] { std::fputs(deathNote.c_str(), stderr); });
}
#else
void diesWithReplayIn(std::uint64_t, const std::filesystem::path&) {}
#endif

void playAtRandom(const std::filesystem::path& descriptor, std::uint64_t salt)
{
    const std::uint64_t seed = fromEnvironment("GLIMMER_RANDOM_SEED", DEFAULT_SEED) * 3 + salt;
    const std::size_t inputs = fromEnvironment("GLIMMER_RANDOM_INPUTS", DEFAULT_INPUTS);
    const auto data = std::filesystem::temp_directory_path() / fmt::format("glimmer-random-{}-{}", seed, getpid());
    std::filesystem::remove_all(data);
    // Each game starts fresh, midway or completed, in a different mix for each seed.
    for (std::size_t game = 0; game < gameTables().size(); ++game) {
        const auto depth = static_cast<Depth>((seed + game) % 3);
        if (depth != Depth::Fresh) {
            writeProgress(data, *gameTables()[game], progressAt(*gameTables()[game], depth));
        }
    }
    bool passed = false;
    {
        const auto kept = std::filesystem::temp_directory_path() / fmt::format("glimmer-random-replay-{}", seed);
        RandomPlayer player(seed, descriptor, data, kept);
        diesWithReplayIn(seed, kept);
        if (const char* known = std::getenv("GLIMMER_RANDOM_TOLERATE")) {
            player.tolerate(known);
        }
        passed = player.start();
        for (std::size_t given = 0; passed && given < inputs; given += INPUTS_PER_VISIT) {
            passed = player.play(std::min(INPUTS_PER_VISIT, inputs - given)) && player.leaveToThePicker();
        }
        std::cout << fmt::format("seed {}: {} commands, {} long stays on one screen left on purpose\n", seed,
                                 player.commandCount(), player.leaveChecks());
        if (player.toleratedErrors() > 0) {
            std::cout << fmt::format("seed {}: {} tolerated errors\n", seed, player.toleratedErrors());
        }
        if (!passed) {
            ADD_FAILURE() << player.fault() << "\nreplay:\n"
                          << player.replay(player.commandCount() <= LONGEST_PRINTED_REPLAY);
        }
        diesWithReplayIn(seed, {});
    }
    std::filesystem::remove_all(data);
}

TEST(RandomPlayer, ThePlayersBuildSurvivesRandomInputFromSavedProgress)
{
    playAtRandom(packageFolder() / "descriptors" / "player.xml", 0);
}

// Every ad network is on, the Huale kit among them, whose quit prompt keeps the back key from the games.
TEST(RandomPlayer, TheShowcaseBuildSurvivesRandomInputFromSavedProgress)
{
    playAtRandom(showcaseDescriptor(), 1);
}

TEST(RandomPlayer, TheShowcasePlayerLeavesEachGameByItsButtonsWhenTheKitKeepsTheBackKey)
{
    const auto data = std::filesystem::temp_directory_path() / fmt::format("glimmer-random-way-out-{}", getpid());
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("glimmer-random-way-out-kept-{}", getpid());
    std::filesystem::remove_all(data);
    for (const auto* table : gameTables()) {
        writeProgress(data, *table, progressAt(*table, Depth::Midway));
    }
    {
        RandomPlayer player(DEFAULT_SEED, showcaseDescriptor(), data, folder);
        ASSERT_TRUE(player.start()) << player.fault();
        for (const char* game : {"ashgrove", "fernhollow", "briarstone"}) {
            ASSERT_TRUE(player.give(fmt::format("tap btn_loadgame_{}", game))) << player.fault();
            ASSERT_TRUE(player.give("wait 8"));
            EXPECT_TRUE(player.leaveToThePicker()) << game << ": " << player.fault() << "\nreplay:\n"
                                                   << player.replay();
            EXPECT_TRUE(player.backKeyKept()) << "the Huale kit answers the back key with its quit prompt";
        }
    }
    std::filesystem::remove_all(data);
}

TEST(RandomPlayer, TheShowcaseBuildReplaysAKeptRunAnswerForAnswer)
{
    constexpr std::uint64_t SEED = DEFAULT_SEED;
    const auto temp = std::filesystem::temp_directory_path();
    const auto data = temp / fmt::format("glimmer-random-kept-run-{}", getpid());
    const auto kept = temp / fmt::format("glimmer-random-kept-{}", getpid());
    const auto replayed = temp / fmt::format("glimmer-random-replayed-{}", getpid());
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(kept);
    std::filesystem::remove_all(replayed);
    for (const auto* table : gameTables()) {
        writeProgress(data, *table, progressAt(*table, Depth::Midway));
    }
    {
        // The run's descriptor is a temporary copy, gone by the time anyone replays the run.
        const auto descriptor = showcaseCopy();
        const auto folder = temp / fmt::format("glimmer-random-kept-folder-{}", getpid());
        RandomPlayer player(SEED, descriptor, data, folder);
        ASSERT_TRUE(player.start()) << player.fault();
        player.play(REPLAYED_INPUTS);
        // A run without a fault takes its folder with it; what it holds is what a failed run leaves.
        std::filesystem::copy(folder, kept, std::filesystem::copy_options::recursive);
        std::filesystem::remove(descriptor);
    }
    const auto commands = linesOf(kept / "commands");
    const auto answers = linesOf(kept / "answers");
    ASSERT_EQ(commands.size(), answers.size());
    ASSERT_GT(commands.size(), REPLAYED_INPUTS);

    // As the printed replay says: the kept descriptor, a copy of the kept data and the same seed.
    std::filesystem::copy(kept / "data", replayed, std::filesystem::copy_options::recursive);
    {
        drive::DriveOptions options;
        options.app.descriptor = kept / "descriptor.xml";
        options.app.dataDir = replayed;
        options.seed = SEED;
        std::string error;
        const auto driver = drive::Driver::open(options, error);
        ASSERT_TRUE(driver) << error;
        for (std::size_t line = 0; line < commands.size(); ++line) {
            const std::string answer = driver->execute(commands[line]).dump();
            if (RandomPlayer::digestOf(answer) != answers[line]) {
                ADD_FAILURE() << "command " << line << ", \"" << commands[line] << "\", answers " << answer
                              << " on the replay, not what it answered on the run";
                break;
            }
        }
    }
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(kept);
    std::filesystem::remove_all(replayed);
}

}  // namespace
}  // namespace journeys
