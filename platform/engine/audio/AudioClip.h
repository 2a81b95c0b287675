#pragma once
// A sound: a WAV or Ogg Vorbis file, or a clip synthesised from a JSON description and rendered to PCM
// once. A clip is immutable and shared (std::shared_ptr); sources and the backend read it. As an asset,
// Resources::Load<AudioClip>(path) reads <path>.wav, <path>.ogg, or <path>.json naming its type
// ("$type": "Engine.AudioClip"), and templates name clips by resource path (AudioSystem::RegisterTypes
// plugs the loaders in).
//
// Synthesised clips (assets/<path>.json): a mono 16-bit clip of `duration` seconds that sums its layers.
//     { "sampleRate": 22050, "duration": 0.3, "volume": 0.8,
//       "layers": [
//         { "kind": "tone", "wave": "square", "frequency": 660, "frequencyEnd": 330, "volume": 0.5,
//           "envelope": { "attack": 0.01, "decay": 0.05, "sustain": 0.6, "release": 0.1 } },
//         { "kind": "noise", "volume": 0.3, "start": 0.0, "length": 0.1, "seed": 7 } ] }
// sampleRate 8000..96000 (22050 unless given); duration 0 < d <= 60 seconds; volume 0..1 (1 unless given);
// layers: kind "tone" (wave sine, square, triangle or saw; frequency in Hz, sliding to frequencyEnd) or
// "noise" (white, from `seed`, so a clip renders alike every time); start and length in seconds place a
// layer inside the clip (0 and the rest of the clip unless given); envelope: attack, decay and release in
// seconds, sustain level 0..1 (none: full level throughout). The sum is clipped to full scale.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources/Asset.h"
#include "platform/lang/Type.h"

namespace engine {

class AudioClip : public Asset {
  public:
    enum class Encoding { Wav, OggVorbis };

    /// Reads assets/<path>.wav, .ogg or .json (the first that exists) under the running engine's assets
    /// folder ("assets" without an engine). Null, with the cause logged, when none exists or it is damaged.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    /// Reads one file, its kind chosen by its extension (.wav, .ogg, .json). Null, logged, on failure.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& file, std::string name);
    /// Renders a synthesised clip from its JSON description. Null with `error` set on bad input.
    static std::shared_ptr<AudioClip> Synthesize(std::string_view json, std::string name, std::string& error);
    /// A clip from the bytes of a WAV or Ogg Vorbis file. Null with `error` set on bad input.
    static std::shared_ptr<AudioClip> FromEncoded(std::string bytes, std::string name, std::string& error);

    /// Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(samples_) / frequency_); }
    /// Sample frames per second.
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    /// Sample frames.
    int64_t Samples() const { return samples_; }
    Encoding GetEncoding() const { return encoding_; }
    /// The file image the backend decodes (synthesised clips are kept as a WAV image).
    const std::string& EncodedBytes() const { return bytes_; }
    /// Unique for the life of the process; the backend keys its decoded copies by it.
    uint64_t Id() const { return id_; }

    AudioClip(std::string name, Encoding encoding, int frequency, int channels, int64_t samples,
              std::string bytes);

  private:
    Encoding encoding_;
    int frequency_;
    int channels_;
    int64_t samples_;
    std::string bytes_;
    uint64_t id_;
};

/// "Engine.AudioClip", an asset.
void DescribeType(lang::TypeBuilder<AudioClip>& t);

}  // namespace engine
