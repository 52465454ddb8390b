/*
 * Opens each packaged game and plays its sounds without a real device, to prove that the package
 * holds what the sound code asks for. Sounds registers its names with the SoundManager, which
 * fetches the bytes through a callback into the module and plays them through the group and mixer.
 * A manual clock stands in for time, and anything the module reports on the way fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "games/core/Constants.h"
#include "games/core/Sounds.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/OggInfo.h"
#include "runtime/audio/SoundGroup.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Tweens.h"

namespace games {
namespace {

TEST(PackagedSounds, EachGameCarriesItsSixSoundsAndTheyPlay)
{
    for (const char* game : {"ashgrove", "fernhollow", "briarstone"}) {
        // Declared before the module, whose callback writes to it, so it outlives the module.
        std::vector<std::string> told;
        auto module = runtime::ModuleFile::open(runtime::testing::packageFolder() / (std::string(game) + ".ghm"),
                                                [&](std::string_view line) { told.emplace_back(line); });
        ASSERT_TRUE(module.ok()) << game << ": " << module.error();
        // The order of these locals matters: later ones refer to earlier ones, and they are
        // destroyed in reverse.
        runtime::ManualClock clock;
        runtime::NullAudioDevice device(clock);
        runtime::SoundMixer mixer(device);
        runtime::SoundGroup group(mixer);
        runtime::Scheduler scheduler;
        runtime::Tweens tweens(scheduler);
        auto manager = runtime::make<SoundManager>(group, tweens, [&](std::string_view name) {
            auto bytes = module->readSound(name);
            // A sound the module cannot give becomes nullopt rather than an error.
            return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
        });
        Constants constants(GameTunables{});
        Sounds sounds(*manager, constants);
        sounds.addSoundsToLibrary();
        EXPECT_EQ(manager->names().size(), 6U) << game;
        // A player hears the music for hours: a loop shorter than a minute soon wears.
        const auto music = module->readSound(Sounds::MUSIC);
        ASSERT_TRUE(music) << game;
        const auto info = runtime::readOggInfo(*music);
        ASSERT_TRUE(info) << game;
        EXPECT_GE(info->lengthMs(), 60000) << game;

        sounds.playMusic();
        clock.advance(20000);
        mixer.update();
        EXPECT_TRUE(manager->isPlaying(Sounds::MUSIC)) << game << ": the music repeats";
        sounds.playEffect(Sounds::TAKE_ITEM);
        EXPECT_TRUE(manager->isPlaying(Sounds::TAKE_ITEM)) << game;
        // front() is asked only when something was told, as it is undefined on an empty vector.
        EXPECT_TRUE(told.empty()) << game << ": " << (told.empty() ? "" : told.front());
    }
}

}  // namespace
}  // namespace games
