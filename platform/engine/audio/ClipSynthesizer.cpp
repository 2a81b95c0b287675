/*
 * Turns a JSON description into sound by parsing and checking every field first, then adding each
 * layer into one buffer of doubles, and finally clamping that buffer to 16-bit samples.
 * SynthesizeClip drives this: the Read helpers fill Layer records or set an error, and Render
 * mixes the records. The output is written only after all checks pass, so a rejected description
 * leaves the caller's object untouched. MakeWavImage is independent of that path and wraps samples
 * that are already finished.
 */
#include "platform/engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace engine::detail {
namespace {

using Json = nlohmann::json;

// Shortest text that reads back as the same double, independent of locale. to_chars writes no
// terminating zero, so the string is built from the end pointer.
std::string Number(double v) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

enum class Wave { Sine, Square, Triangle, Saw };

struct Envelope {
    bool present = false;
    double attack = 0, decay = 0, sustain = 1, release = 0;
};

// The initial values double as the defaults for absent keys. A length of -1 means "to the end of
// the clip"; it lies outside the accepted 0..60, so it arises only by omission.
struct Layer {
    bool noise = false;
    Wave wave = Wave::Sine;
    double frequency = 440, frequencyEnd = 440;
    double volume = 1;
    double start = 0, length = -1;
    uint32_t seed = 1;
    Envelope envelope;
};

/// Reads an optional number within [min, max]; false with `error` set otherwise.
bool ReadNumber(const Json& object, const char* key, double min, double max, double& value,
                const std::string& where, std::string& error) {
    auto it = object.find(key);
    // An absent key counts as success and leaves `value` alone, so callers must put the default
    // there beforehand.
    if (it == object.end()) return true;
    if (!it->is_number()) {
        error = where + "'" + key + "' must be a number";
        return false;
    }
    double v = it->get<double>();
    if (!std::isfinite(v) || v < min || v > max) {
        error = where + "'" + key + "' must lie in " + Number(min) + ".." + Number(max);
        return false;
    }
    value = v;
    return true;
}

bool ReadEnvelope(const Json& layer, Envelope& envelope, const std::string& where, std::string& error) {
    auto it = layer.find("envelope");
    if (it == layer.end()) return true;
    if (!it->is_object()) {
        error = where + "'envelope' must be an object";
        return false;
    }
    // Even an empty envelope object counts as present; its defaults then hold the level at 1.
    envelope.present = true;
    std::string inner = where + "envelope: ";
    return ReadNumber(*it, "attack", 0, 60, envelope.attack, inner, error) &&
           ReadNumber(*it, "decay", 0, 60, envelope.decay, inner, error) &&
           ReadNumber(*it, "sustain", 0, 1, envelope.sustain, inner, error) &&
           ReadNumber(*it, "release", 0, 60, envelope.release, inner, error);
}

bool ReadLayer(const Json& json, size_t index, Layer& layer, std::string& error) {
    std::string where = "layer " + std::to_string(index) + ": ";
    if (!json.is_object()) {
        error = where + "must be an object";
        return false;
    }
    auto kind = json.find("kind");
    if (kind == json.end() || !kind->is_string()) {
        error = where + "'kind' must be \"tone\" or \"noise\"";
        return false;
    }
    const std::string k = kind->get<std::string>();
    if (k == "noise") {
        layer.noise = true;
    } else if (k == "tone") {
        auto wave = json.find("wave");
        // A wave that is not a string becomes an empty name, which matches no branch and ends in
        // the same error as an unknown name.
        std::string w = wave == json.end() ? "sine" : (wave->is_string() ? wave->get<std::string>() : "");
        if (w == "sine")
            layer.wave = Wave::Sine;
        else if (w == "square")
            layer.wave = Wave::Square;
        else if (w == "triangle")
            layer.wave = Wave::Triangle;
        else if (w == "saw")
            layer.wave = Wave::Saw;
        else {
            error = where + "'wave' must be sine, square, triangle or saw";
            return false;
        }
        if (!ReadNumber(json, "frequency", 1, 20000, layer.frequency, where, error)) return false;
        // Must sit between the two reads: without a frequencyEnd the tone then holds its own pitch
        // instead of sliding to the 440 default.
        layer.frequencyEnd = layer.frequency;
        if (!ReadNumber(json, "frequencyEnd", 1, 20000, layer.frequencyEnd, where, error)) return false;
    } else {
        error = where + "'kind' must be \"tone\" or \"noise\", not \"" + k + "\"";
        return false;
    }
    // Read as a double, which holds every 32-bit integer exactly; the range check keeps the cast
    // below defined, and a fraction is dropped.
    double seed = 1;
    if (!ReadNumber(json, "volume", 0, 1, layer.volume, where, error) ||
        !ReadNumber(json, "start", 0, 60, layer.start, where, error) ||
        !ReadNumber(json, "length", 0, 60, layer.length, where, error) ||
        !ReadNumber(json, "seed", 0, 4294967295.0, seed, where, error) ||
        !ReadEnvelope(json, layer.envelope, where, error))
        return false;
    layer.seed = static_cast<uint32_t>(seed);
    return true;
}

/// Level of an envelope at `t` seconds into a layer of `length` seconds.
double EnvelopeLevel(const Envelope& e, double t, double length) {
    if (!e.present) return 1.0;
    double level;
    // The strict comparisons also guard the divisions: with attack or decay at 0 the matching
    // branch is never entered. With attack 0.1, decay 0.2 and sustain 0.5, t = 0.2 gives 1 - 0.5 *
    // 0.1 / 0.2 = 0.75.
    if (t < e.attack)
        level = t / e.attack;
    else if (t < e.attack + e.decay)
        level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    else
        level = e.sustain;
    double releaseStart = length - e.release;
    // The release scales whatever level the earlier stages reached. In a 1 s layer with release
    // 0.2, t = 0.9 halves it. A release longer than the layer is already fading at the first
    // sample.
    if (e.release > 0 && t > releaseStart) level *= std::max(0.0, (length - t) / e.release);
    return level;
}

double WaveValue(Wave wave, double phase) {  // phase in cycles, 0..1
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Wave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle:
            // Rises from -1 at phase 0 to 1 at 0.5, then falls back; phase 0.75 gives 0.
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Wave::Saw:
            return 2.0 * phase - 1.0;
    }
    return 0.0;
}

void Render(const Layer& layer, int rate, double volume, std::vector<double>& mix) {
    const auto total = static_cast<int64_t>(mix.size());
    auto first = static_cast<int64_t>(std::llround(layer.start * rate));
    // A layer starting at or past the end of the clip adds nothing and is not an error.
    if (first >= total) return;
    int64_t count =
        layer.length < 0 ? total - first : static_cast<int64_t>(std::llround(layer.length * rate));
    count = std::min(count, total - first);
    if (count <= 0) return;
    // Taken from the trimmed count, so a layer cut off by the clip's end still completes its
    // release and frequency slide there.
    const double length = static_cast<double>(count) / rate;
    double phase = 0.0;
    // Unsigned arithmetic wraps by definition, so any seed works, 0 included (it gives 1).
    uint32_t noise = layer.seed * 2654435761u + 1u;
    for (int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        double value;
        if (layer.noise) {
            noise = noise * 1664525u + 1013904223u;  // a plain LCG: the same seed renders the same clip
            // The top 24 bits divided by 2^23 span 0 to just under 2; subtracting 1 centres the
            // noise on zero.
            value = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
        } else {
            value = WaveValue(layer.wave, phase);
            double f = layer.frequency + (layer.frequencyEnd - layer.frequency) * (t / length);
            // Phase is accumulated rather than computed from t, so a sliding frequency causes no
            // jumps in the wave. At 441 Hz and 22050 samples a second each step adds 0.02 cycles;
            // dropping the whole cycles keeps it in the range WaveValue expects.
            phase += f / rate;
            phase -= std::floor(phase);
        }
        mix[static_cast<size_t>(first + i)] +=
            value * layer.volume * volume * EnvelopeLevel(layer.envelope, t, length);
    }
}

// Lowest byte first whatever the host's byte order: 0x1234 in two bytes becomes 34 12.
void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool SynthesizeClip(std::string_view text, SynthesizedPcm& out, std::string& error) {
    // The final false turns parse exceptions off; bad text yields a discarded value instead.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        error = "the description must be a JSON object";
        return false;
    }
    double rate = 22050, duration = 0, volume = 1;
    if (!ReadNumber(json, "sampleRate", 8000, 96000, rate, "", error) ||
        !ReadNumber(json, "volume", 0, 1, volume, "", error))
        return false;
    // Checked separately because ReadNumber accepts an absent key.
    if (!json.contains("duration")) {
        error = "'duration' is missing";
        return false;
    }
    if (!ReadNumber(json, "duration", 0, 60, duration, "", error)) return false;
    if (duration <= 0) {
        error = "'duration' must be above 0";
        return false;
    }
    auto layers = json.find("layers");
    if (layers == json.end() || !layers->is_array() || layers->empty()) {
        error = "'layers' must be a non-empty array";
        return false;
    }
    std::vector<Layer> parsed(layers->size());
    for (size_t i = 0; i < layers->size(); ++i)
        if (!ReadLayer((*layers)[i], i, parsed[i], error)) return false;

    const int sampleRate = static_cast<int>(rate);
    // At least one sample, even when a tiny duration rounds to zero.
    std::vector<double> mix(static_cast<size_t>(std::max<int64_t>(1, std::llround(duration * sampleRate))),
                            0.0);
    for (const Layer& layer : parsed) Render(layer, sampleRate, volume, mix);
    out.sampleRate = sampleRate;
    out.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out.samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767.0));
    // Layers may add up beyond full level, and clamping happens only on the finished sum: 1.5
    // becomes 32767 and -1.5 becomes -32767.
    return true;
}

std::string MakeWavImage(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size excludes its own 8-byte header: 100 mono samples make 200 data bytes, a size
    // field of 236 and a 244-byte image.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, static_cast<uint32_t>(channels), 2);
    PutLe(out, static_cast<uint32_t>(sampleRate), 4);
    PutLe(out, static_cast<uint32_t>(sampleRate * channels * 2), 4);
    PutLe(out, static_cast<uint32_t>(channels * 2), 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (int16_t s : samples) PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace engine::detail
