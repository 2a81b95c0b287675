#pragma once
// Private to the engine library: renders the JSON description of a synthesised clip (see AudioClip.h) to
// mono 16-bit PCM, and wraps PCM in a WAV file image.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

struct SynthesizedPcm {
    int sampleRate = 0;
    std::vector<int16_t> samples;  ///< mono
};

/// False with `error` set (naming the field at fault) on a bad description.
bool SynthesizeClip(std::string_view json, SynthesizedPcm& out, std::string& error);

/// A canonical 44-byte-header PCM WAV file holding `samples` (interleaved when channels > 1).
std::string MakeWavImage(const std::vector<int16_t>& samples, int sampleRate, int channels);

}  // namespace engine::detail
