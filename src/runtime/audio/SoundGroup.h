#pragma once
/// The sounds of one module and the channels it started. Unloading the module destroys its group, which stops
/// everything the module still plays; a sound kept beyond that plays no more.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/audio/SoundChannel.h"

namespace runtime {

class Sound;
class SoundMixer;

class SoundGroup {
public:
    explicit SoundGroup(SoundMixer& mixer);
    ~SoundGroup();
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    /// Decodes OGG Vorbis bytes into a sound of this group; null, with the reason in `error`, when they hold none.
    Ref<Sound> load(std::string name, std::span<const std::uint8_t> ogg, std::string* error = nullptr);
    /// Stops every channel that this group's sounds started.
    void stopAll();
    std::size_t playingCount() const;

    /// What the group's sounds reach it by; it outlives the group only as an expired handle.
    struct Members {
        SoundMixer& mixer;
        std::vector<Weak<SoundChannel>> channels;
    };

private:
    std::shared_ptr<Members> members_;
};

}  // namespace runtime
