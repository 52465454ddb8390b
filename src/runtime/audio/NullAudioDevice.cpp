/*
 * Plays sounds as arithmetic on the clock: a channel is a start time and a timeline, and positions
 * and ends are worked out when asked, with no thread or callback. play adds a channel to the
 * shared table, and only stop or takeFinished removes it, so one that has ended stays there until
 * it is collected.
 */
#include "runtime/audio/NullAudioDevice.h"

#include <algorithm>

#include "runtime/audio/OggInfo.h"
#include "runtime/time/Clock.h"

namespace runtime {

namespace {

// Keeps a sound's name and length but no samples, as timing needs nothing more.
class MeasuredSound : public AudioBuffer {
public:
    MeasuredSound(std::string name, double lengthMs) : AudioBuffer(std::move(name)), length_(lengthMs) {}
    double lengthMs() const override { return length_; }

private:
    double length_;
};

}  // namespace

NullAudioDevice::NullAudioDevice(const Clock& clock) : clock_(clock) {}

std::shared_ptr<AudioBuffer> NullAudioDevice::load(std::span<const std::uint8_t> ogg, std::string name,
                                                   std::string* error)
{
    const auto info = readOggInfo(ogg, error);
    if (!info) {
        return nullptr;
    }
    return std::make_shared<MeasuredSound>(std::move(name), info->lengthMs());
}

std::optional<ChannelId> NullAudioDevice::play(const std::shared_ptr<AudioBuffer>& sound, const PlayRequest& request)
{
    if (!sound) {
        return std::nullopt;
    }
    const ChannelId id = nextId_++;
    // A 1000 ms sound played from 400 with two loops at clock time 5000 runs 600 ms three times
    // and ends at 6800; at 5700 it stands at 500. The channel's own pointer keeps the sound alive.
    channels_.emplace(id, Channel{sound, ChannelTimeline(clock_.nowMs(), sound->lengthMs(), request), request});
    return id;
}

void NullAudioDevice::stop(ChannelId channel)
{
    // With its entry gone, a stopped channel can't turn up in takeFinished. An unknown id changes
    // nothing.
    channels_.erase(channel);
}

double NullAudioDevice::positionMs(ChannelId channel) const
{
    const auto found = channels_.find(channel);
    // An ended channel not yet collected gives the end of its sound; an unknown one gives 0.
    return found == channels_.end() ? 0.0 : found->second.timeline.positionAt(clock_.nowMs());
}

void NullAudioDevice::setVolume(ChannelId channel, double volume)
{
    if (auto found = channels_.find(channel); found != channels_.end()) {
        found->second.settings.volume = volume;
    }
}

void NullAudioDevice::setPan(ChannelId channel, double pan)
{
    if (auto found = channels_.find(channel); found != channels_.end()) {
        found->second.settings.pan = pan;
    }
}

std::vector<ChannelId> NullAudioDevice::takeFinished()
{
    const double now = clock_.nowMs();
    // Gathered first because erasing inside the loop would break its iterator. Ends of 900 for id
    // 3, 900 for id 5 and 700 for id 7 come out as 7, 3, 5.
    std::vector<std::pair<double, ChannelId>> ended;
    for (const auto& [id, channel] : channels_) {
        if (channel.timeline.finishedAt(now)) {
            ended.emplace_back(channel.timeline.endMs(), id);
        }
    }
    // By end time, then by age: ids grow with each play.
    std::sort(ended.begin(), ended.end());
    std::vector<ChannelId> finished;
    for (const auto& [end, id] : ended) {
        channels_.erase(id);
        finished.push_back(id);
    }
    return finished;
}

std::optional<double> NullAudioDevice::nextEndMs() const
{
    std::optional<double> next;
    for (const auto& [id, channel] : channels_) {
        // Ended channels still in the table count too, so the answer can lie in the past until
        // takeFinished is called.
        const double end = channel.timeline.endMs();
        if (!next || end < *next) {
            next = end;
        }
    }
    return next;
}

std::optional<PlayRequest> NullAudioDevice::channelSettings(ChannelId channel) const
{
    const auto found = channels_.find(channel);
    if (found == channels_.end()) {
        return std::nullopt;
    }
    return found->second.settings;
}

}  // namespace runtime
