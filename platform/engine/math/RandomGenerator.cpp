/*
 * Turns a seed into four state words, and raw draws into floats, integers or points. InitState
 * fills the state and NextUInt advances it, while the static mappings depend only on the bits
 * passed in.
 */
#include "platform/engine/math/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/engine/math/Mathf.h"

namespace engine {
namespace {

// k must be 1..31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

RandomGenerator::RandomGenerator() {
    std::random_device device;
    InitState(static_cast<int>(device()));
}

void RandomGenerator::InitState(int seed) {
    // Going through uint32_t stops a negative seed from sign-extending: -1 becomes 0xFFFFFFFF.
    uint64_t state = static_cast<uint32_t>(seed);
    uint64_t a = SplitMix64(state), b = SplitMix64(state);
    s_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
          static_cast<uint32_t>(b >> 32)};
    if (s_[0] == 0 && s_[1] == 0 && s_[2] == 0 && s_[3] == 0) s_[0] = 1;  // the all-zero state never moves
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
    // Saved before s_[1] changes; reordering the updates below would change the sequence.
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

Vector2 RandomGenerator::InsideUnitCircle() {
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    float radius = std::sqrt(Value());
    float angle = Value() * 2.0f * Mathf::PI;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// 24 bits: every value is exact in a float, and the top one is 1.
float RandomGenerator::UnitFromBits(uint32_t bits) {
    return static_cast<float>(bits >> 8) / static_cast<float>(0xFFFFFF);
}

float RandomGenerator::RangeFromBits(uint32_t bits, float min, float max) {
    float v = min + (max - min) * UnitFromBits(bits);
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

int RandomGenerator::RangeFromBits(uint32_t bits, int min, int max) {
    if (min == max) return min;
    // The span of two ints can overflow an int, hence 64 bits.
    int64_t span = static_cast<int64_t>(max) - static_cast<int64_t>(min);
    uint64_t width = static_cast<uint64_t>(span < 0 ? -span : span);
    // Scales bits into 0..width - 1: for 10..14, 0x80000000 gives offset 2, so 12.
    auto offset = static_cast<int64_t>((static_cast<uint64_t>(bits) * width) >> 32);
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

}  // namespace engine
