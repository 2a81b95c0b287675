/*
 * Plays voices on SDL_mixer channels, using chunks that are decoded once per clip and resampled
 * once per pitch step. StartVoice fetches a chunk, takes a free channel and records the pairing;
 * gain, pause and stop calls then look the channel up by voice id. A voice that got no channel has
 * no entry, so later calls for it do nothing. A channel stays reserved until StopVoice, even if
 * its sound has already run out.
 */
#include "platform/engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/audio/AudioClip.h"
#include "platform/lang/Log.h"

namespace engine {
namespace {

constexpr int kStartChannels = 32;

// The clamp matters at both ends: SDL_mixer takes a negative volume as a query and would leave the
// level unchanged. Gain 0.5 gives 64 of 128, and 1.5 gives 128.
int ChannelVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes the successful init above, so a failed open leaves no audio subsystem reference
        // behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Must match the initial size of channelBusy_, whose indexes are the mixer's channel numbers.
    Mix_AllocateChannels(kStartChannels);
    (void)frequency;
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(channels));
}

SdlAudioBackend::SdlAudioBackend(int channels)
    : deviceChannels_(channels), channelBusy_(kStartChannels, false) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback halts before the chunks are freed, since channels read directly from their buffers.
    // The two maps never share a chunk: Pitched stores only its own allocations.
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : pitched_) Mix_FreeChunk(chunk);
    for (auto& [id, chunk] : decoded_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Decoded(const AudioClip& clip) {
    if (auto it = decoded_.find(clip.Id()); it != decoded_.end()) return it->second;
    // A failed clip is remembered, so it is neither decoded nor logged again on later plays.
    if (undecodable_.count(clip.Id())) return nullptr;
    const std::string& bytes = clip.EncodedBytes();
    // The last argument makes SDL_mixer close the stream, on failure too.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        undecodable_.insert(clip.Id());
        lang::Log::Error("audio", "Cannot decode audio clip '" + clip.Name() + "': " + Mix_GetError() +
                                      "; it stays silent.");
        return nullptr;
    }
    decoded_[clip.Id()] = chunk;
    return chunk;
}

Mix_Chunk* SdlAudioBackend::Pitched(const AudioClip& clip, float pitch) {
    Mix_Chunk* base = Decoded(clip);
    const int step = static_cast<int>(std::lround(pitch * 100.0f));
    // Pitches that round to 1.00, such as 1.004, share the decoded chunk; a step of zero or less
    // also plays at normal speed.
    if (!base || step == 100 || step <= 0) return base;
    const auto key = std::make_pair(clip.Id(), step);
    if (auto it = pitched_.find(key); it != pitched_.end()) return it->second;

    // Linear resampling of the decoded 16-bit frames: a higher pitch reads through them faster.
    const int ch = std::max(1, deviceChannels_);
    const auto* in = reinterpret_cast<const int16_t*>(base->abuf);
    const size_t frames = base->alen / sizeof(int16_t) / static_cast<size_t>(ch);
    const double speed = step / 100.0;
    // 1000 frames at pitch 2.00 become 500. At least one frame is made, so an empty clip yields
    // one silent frame.
    const auto outFrames =
        static_cast<size_t>(std::max(1.0, std::floor(static_cast<double>(frames) / speed)));
    // SDL's allocator is required because Mix_FreeChunk releases both blocks with SDL's own free.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    auto* out = static_cast<int16_t*>(SDL_malloc(outFrames * static_cast<size_t>(ch) * sizeof(int16_t)));
    if (!chunk || !out) {
        SDL_free(chunk);
        SDL_free(out);
        // Falls back to normal pitch and caches nothing, so a later call tries again.
        return base;
    }
    for (size_t f = 0; f < outFrames; ++f) {
        double at = static_cast<double>(f) * speed;
        auto i = static_cast<size_t>(at);
        double w = at - static_cast<double>(i);
        // Both neighbours stop at the last frame, keeping reads inside the buffer. At speed 1.5,
        // output frame 1 reads position 1.5: the mean of input frames 1 and 2.
        size_t j = std::min(i + 1, frames > 0 ? frames - 1 : 0);
        i = std::min(i, frames > 0 ? frames - 1 : 0);
        for (int c = 0; c < ch; ++c) {
            double a = frames ? in[i * static_cast<size_t>(ch) + static_cast<size_t>(c)] : 0;
            double b = frames ? in[j * static_cast<size_t>(ch) + static_cast<size_t>(c)] : 0;
            out[f * static_cast<size_t>(ch) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(a + (b - a) * w));
        }
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the buffer too
    chunk->abuf = reinterpret_cast<Uint8*>(out);
    chunk->alen = static_cast<Uint32>(outFrames * static_cast<size_t>(ch) * sizeof(int16_t));
    chunk->volume = MIX_MAX_VOLUME;
    pitched_[key] = chunk;
    return chunk;
}

// Only finds a channel, doubling the pool when all are taken (32, 64, 128, 256), or returns -1 at
// the limit. The caller marks it busy.
int SdlAudioBackend::FreeChannel() {
    for (size_t i = 0; i < channelBusy_.size(); ++i)
        if (!channelBusy_[i]) return static_cast<int>(i);
    if (channelBusy_.size() >= kMaxChannels) return -1;
    const size_t grown = std::min<size_t>(kMaxChannels, channelBusy_.size() * 2);
    Mix_AllocateChannels(static_cast<int>(grown));
    const auto first = static_cast<int>(channelBusy_.size());
    channelBusy_.resize(grown, false);
    return first;
}

void SdlAudioBackend::StartVoice(uint64_t voice, const AudioClip& clip, bool loop, float gain, float pitch) {
    Mix_Chunk* chunk = Pitched(clip, pitch);
    if (!chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) {
        if (!reportedFull_)
            lang::Log::Warning("audio", "More than 256 sounds at once; the extra ones are not heard.");
        reportedFull_ = true;
        return;
    }
    // Set before playing, so the sound does not begin at the level left by the channel's previous
    // voice.
    Mix_Volume(channel, ChannelVolume(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    // Reserved only once playback has started; after a failure the channel remains available.
    channelBusy_[static_cast<size_t>(channel)] = true;
    voiceChannels_[voice] = channel;
}

void SdlAudioBackend::SetVoiceGain(uint64_t voice, float gain) {
    if (auto it = voiceChannels_.find(voice); it != voiceChannels_.end())
        Mix_Volume(it->second, ChannelVolume(gain));
}

void SdlAudioBackend::SetVoicePaused(uint64_t voice, bool paused) {
    auto it = voiceChannels_.find(voice);
    if (it == voiceChannels_.end()) return;
    if (paused)
        Mix_Pause(it->second);
    else
        Mix_Resume(it->second);
}

void SdlAudioBackend::StopVoice(uint64_t voice) {
    auto it = voiceChannels_.find(voice);
    if (it == voiceChannels_.end()) return;
    Mix_HaltChannel(it->second);
    // Frees the channel for reuse; without this, finished sounds would use up the pool.
    channelBusy_[static_cast<size_t>(it->second)] = false;
    voiceChannels_.erase(it);
}

}  // namespace engine
