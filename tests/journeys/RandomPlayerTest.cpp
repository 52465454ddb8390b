#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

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

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value ? std::stoull(value) : fallback;
}

/// The showcase descriptor without the Huale network: its kit keeps the Back key for its own quit prompt, so the
/// player's way back to the picker would never reach the app. Written beside the run's folders; the caller removes it.
std::filesystem::path showcaseDescriptor()
{
    std::ifstream in(packageFolder() / "descriptors" / "showcase.xml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto huale = text.find(R"(<text xml:lang="hua">)");
    EXPECT_NE(huale, std::string::npos) << "the showcase switches the Huale network on";
    if (huale != std::string::npos) {
        text.erase(huale, text.find("</text>", huale) + std::string_view("</text>").size() - huale);
    }
    auto copy = std::filesystem::temp_directory_path() / fmt::format("glimmer-showcase-{}.xml", getpid());
    std::ofstream(copy) << text;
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

TEST(RandomPlayer, TheShowcaseBuildSurvivesRandomInputFromSavedProgress)
{
    const auto descriptor = showcaseDescriptor();
    playAtRandom(descriptor, 1);
    std::filesystem::remove(descriptor);
}

}  // namespace
}  // namespace journeys
