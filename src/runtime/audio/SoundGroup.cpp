#include "runtime/audio/SoundGroup.h"

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundMixer.h"

namespace runtime {

SoundGroup::SoundGroup(SoundMixer& mixer) : members_(std::make_shared<Members>(Members{mixer, {}})) {}

SoundGroup::~SoundGroup()
{
    stopAll();
}

Ref<Sound> SoundGroup::load(std::string name, std::span<const std::uint8_t> ogg, std::string* error)
{
    auto buffer = members_->mixer.device().load(ogg, std::move(name), error);
    if (!buffer) {
        return nullptr;
    }
    return std::make_shared<Sound>(std::move(buffer), members_);
}

void SoundGroup::stopAll()
{
    // Stopping may run no listener, but copy anyway: the list is the group's and a stop must not reshape it.
    const auto channels = members_->channels;
    members_->channels.clear();
    for (const auto& weak : channels) {
        if (auto channel = weak.lock()) {
            channel->stop();
        }
    }
}

std::size_t SoundGroup::playingCount() const
{
    std::size_t count = 0;
    for (const auto& weak : members_->channels) {
        if (auto channel = weak.lock(); channel && channel->playing()) {
            ++count;
        }
    }
    return count;
}

}  // namespace runtime
