/*
 * Plays decoded sounds through SDL_mixer and keeps a map from the ids handed to callers to the
 * mixer channels behind them. A play picks a free mixer channel, sets its volume and pan, starts
 * it and records it with a timeline; later calls find it again by id. The mixer decides whether a
 * channel has ended, while positions and expected ends are computed from the clock, so the two may
 * differ slightly. An ended channel keeps its number until `takeFinished` collects it or `stop`
 * removes it, so the owner has to go on collecting.
 */
#include "platform/desktop/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <alsa/asoundlib.h>

#include "runtime/audio/OggInfo.h"
#include "runtime/time/Clock.h"

namespace platform::desktop {

namespace {

constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
// At 44100 frames a second, 1024 frames are about 23 ms of sound in each buffer.
constexpr int OUTPUT_BUFFER_FRAMES = 1024;
constexpr int FIRST_CHANNEL_COUNT = 32;
constexpr int MOST_CHANNELS = 256;
/// How soon to look again at a channel that should have ended but is still draining the device's buffer.
constexpr double OVERDUE_RETRY_MS = 10;

/// A machine without a sound card is a normal case here; ALSA would describe its absence at length.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Owns its decoded samples and frees them with the last reference. Each playing channel holds such
// a reference, so a caller may drop a sound while it is still heard.
class MixerSound : public runtime::AudioBuffer {
public:
    MixerSound(std::string name, Mix_Chunk* chunk, double lengthMs)
        : AudioBuffer(std::move(name)), chunk_(chunk), length_(lengthMs)
    {
    }
    ~MixerSound() override { Mix_FreeChunk(chunk_); }
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    double lengthMs() const override { return length_; }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
    double length_;
};

// Volumes outside 0 to 1 are clamped, then scaled to the mixer's whole steps: 0.5 of 128 gives 64.
int mixerVolume(double volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// Full on the side panned to, fading on the other.
void applyPan(int mixerChannel, double pan)
{
    const double p = std::clamp(pan, -1.0, 1.0);
    // A pan of 0.25 gives left 0.75 and right 1, sent to the mixer as 191 and 255; a pan of 0
    // leaves both sides at 255.
    const double left = p > 0 ? 1 - p : 1;
    const double right = p < 0 ? 1 + p : 1;
    Mix_SetPanning(mixerChannel, static_cast<Uint8>(std::lround(left * 255)),
                   static_cast<Uint8>(std::lround(right * 255)));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(const runtime::Clock& clock, std::string& error)
{
    // Set before the device is opened, because opening is when ALSA would report a missing card.
    snd_lib_error_set_handler(quietAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, OUTPUT_BUFFER_FRAMES) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may open with another rate or channel count than requested, so lengths and
    // offsets are worked out from what it reports. With 16-bit stereo a frame is 16 / 8 * 2 = 4
    // bytes.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(FIRST_CHANNEL_COUNT);
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return std::make_unique<MixerAudioDevice>(OpenKey{}, clock, rate, frameBytes);
}

MixerAudioDevice::MixerAudioDevice(OpenKey, const runtime::Clock& clock, int rate, int frameBytes)
    : clock_(clock), rate_(rate), frameBytes_(frameBytes)
{
}

MixerAudioDevice::~MixerAudioDevice()
{
    // The order matters: playback stops first, then the entries release the tails and sounds the
    // mixer was reading, and only then does the mixer close.
    Mix_HaltChannel(-1);
    channels_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<runtime::AudioBuffer> MixerAudioDevice::load(std::span<const std::uint8_t> ogg, std::string name,
                                                             std::string* error)
{
    // The mixer takes other formats too; our sounds are OGG Vorbis, and anything else is refused alike everywhere.
    if (!runtime::readOggInfo(ogg, error)) {
        return nullptr;
    }
    // The stream reads the caller's bytes in place, so they need to last only for this call. The 1
    // passed to the loader makes it close the stream, on failure too.
    SDL_RWops* source = SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        if (error) {
            *error = Mix_GetError();
        }
        return nullptr;
    }
    // With 4-byte frames at 44100 Hz, 176400 decoded bytes are 44100 frames, or 1000 ms.
    const double frames = static_cast<double>(chunk->alen) / frameBytes_;
    return std::make_shared<MixerSound>(std::move(name), chunk, frames * 1000.0 / rate_);
}

// Returns the lowest number that is neither in the map nor playing, and nothing once all 256 are
// taken. An argument of -1 to `Mix_AllocateChannels` only asks for the count.
std::optional<int> MixerAudioDevice::freeMixerChannel()
{
    std::set<int> held;
    for (const auto& [id, channel] : channels_) {
        held.insert(channel.mixerChannel);
    }
    // A channel that has ended stays held until `takeFinished` reports it, so its number is never reused early.
    const int count = Mix_AllocateChannels(-1);
    for (int number = 0; number < count; ++number) {
        if (!held.contains(number) && Mix_Playing(number) == 0) {
            return number;
        }
    }
    if (count >= MOST_CHANNELS) {
        return std::nullopt;
    }
    // Doubling goes 32, 64, 128, 256. The old count is the first new number: with 0 to 31 taken,
    // the mixer grows to 64 and 32 is returned.
    Mix_AllocateChannels(std::min(count * 2, MOST_CHANNELS));
    return count;
}

std::optional<runtime::ChannelId> MixerAudioDevice::play(const std::shared_ptr<runtime::AudioBuffer>& sound,
                                                         const runtime::PlayRequest& request)
{
    // A null sound, or one of another class, has no chunk to play and is refused here.
    auto* mixerSound = dynamic_cast<MixerSound*>(sound.get());
    if (!mixerSound) {
        return std::nullopt;
    }
    const auto number = freeMixerChannel();
    if (!number) {
        return std::nullopt;
    }
    Mix_Chunk* whole = mixerSound->chunk();
    ChunkPtr tail;
    Mix_Chunk* played = whole;
    // Rounding down to a whole frame keeps left and right samples in step: 500 ms at 44100 Hz is
    // frame 22050, byte 88200 with 4-byte frames. A negative start becomes 0, and the byte offset
    // never passes the sound's end.
    const auto startFrame = static_cast<Uint32>(std::max(0.0, std::floor(request.startMs * rate_ / 1000.0)));
    const Uint32 startByte = std::min(whole->alen, startFrame * static_cast<Uint32>(frameBytes_));
    if (startByte > 0) {
        // A view into the decoded sound that does not own its bytes; the channel keeps the sound alive.
        tail.reset(Mix_QuickLoad_RAW(whole->abuf + startByte, whole->alen - startByte));
        if (!tail) {
            return std::nullopt;
        }
        played = tail.get();
    }
    // Both are set before the start so that the first samples already have them; the mixer channel
    // may still carry the volume of an earlier play.
    Mix_Volume(*number, mixerVolume(request.volume));
    applyPan(*number, request.pan);
    // The mixer counts repeats after the first pass, so 2 plays three times. It takes -1 as
    // endless, which is why negative values become 0.
    const int loops = std::max(0, request.loops);
    if (Mix_PlayChannel(*number, played, loops) < 0) {
        return std::nullopt;
    }
    const runtime::ChannelId id = nextId_++;
    // The entry takes over the tail, which has to live as long as the mixer reads it. The timeline
    // starts from the clock's time now, after the mixer has accepted the play.
    channels_.emplace(id, Channel{sound, std::move(tail), *number,
                                  runtime::ChannelTimeline(clock_.nowMs(), sound->lengthMs(), request)});
    return id;
}

// Leaves the map entry in place; both callers erase it afterwards, so the tail is freed only once
// the mixer has let go of it.
void MixerAudioDevice::halt(Channel& channel)
{
    Mix_HaltChannel(channel.mixerChannel);
    // Panning stays on a mixer channel until it is reset.
    Mix_SetPanning(channel.mixerChannel, 255, 255);
}

// The entry goes at once, so `takeFinished` does not report a channel that was stopped. An unknown
// id is ignored.
void MixerAudioDevice::stop(runtime::ChannelId channel)
{
    if (auto found = channels_.find(channel); found != channels_.end()) {
        halt(found->second);
        channels_.erase(found);
    }
}

double MixerAudioDevice::positionMs(runtime::ChannelId channel) const
{
    const auto found = channels_.find(channel);
    return found == channels_.end() ? 0.0 : found->second.timeline.positionAt(clock_.nowMs());
}

void MixerAudioDevice::setVolume(runtime::ChannelId channel, double volume)
{
    if (auto found = channels_.find(channel); found != channels_.end()) {
        Mix_Volume(found->second.mixerChannel, mixerVolume(volume));
    }
}

void MixerAudioDevice::setPan(runtime::ChannelId channel, double pan)
{
    if (auto found = channels_.find(channel); found != channels_.end()) {
        applyPan(found->second.mixerChannel, pan);
    }
}

// Reports each ended channel once, since its entry is erased in the same step; that also makes its
// mixer number free for the next play.
std::vector<runtime::ChannelId> MixerAudioDevice::takeFinished()
{
    std::vector<runtime::ChannelId> finished;
    for (auto it = channels_.begin(); it != channels_.end();) {
        if (Mix_Playing(it->second.mixerChannel) == 0) {
            halt(it->second);
            finished.push_back(it->first);
            it = channels_.erase(it);
        } else {
            ++it;
        }
    }
    return finished;
}

std::optional<double> MixerAudioDevice::nextEndMs() const
{
    const double now = clock_.nowMs();
    std::optional<double> next;
    for (const auto& [id, channel] : channels_) {
        // An end that is past or very near is moved to 10 ms from now, so a channel still draining
        // does not make the caller wake without pause: at 5000, an end of 4990 becomes 5010.
        const double end = std::max(channel.timeline.endMs(), now + OVERDUE_RETRY_MS);
        if (!next || end < *next) {
            next = end;
        }
    }
    return next;
}

}  // namespace platform::desktop
