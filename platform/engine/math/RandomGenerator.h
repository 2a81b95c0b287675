#pragma once
// A seedable pseudo-random generator (xoshiro128**, seeded through splitmix64). The same seed gives
// the same sequence on every machine. Not thread-safe; one per thread or behind the caller's lock.

#include <array>
#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace engine {

class RandomGenerator {
  public:
    /// Seeded from the machine's entropy.
    RandomGenerator();
    explicit RandomGenerator(int seed) { InitState(seed); }

    void InitState(int seed);

    /// The next raw 32-bit draw; every other operation is one draw mapped, except InsideUnitCircle (two).
    uint32_t NextUInt();
    /// Uniform in 0..1, both ends included.
    float Value() { return UnitFromBits(NextUInt()); }
    /// Uniform in min..max, both ends included (min > max works the same way round).
    float Range(float min, float max) { return RangeFromBits(NextUInt(), min, max); }
    /// Uniform integer, min included, max excluded; min when they are equal. When min > max the
    /// result lies in (max, min]: max excluded, min included.
    int Range(int min, int max) { return RangeFromBits(NextUInt(), min, max); }
    /// Uniform point inside (or on) the circle of radius 1.
    Vector2 InsideUnitCircle();

    /// The mapping of a raw draw to 0..1: 0 gives 0, the top draw gives exactly 1.
    static float UnitFromBits(uint32_t bits);
    static float RangeFromBits(uint32_t bits, float min, float max);
    /// The mapping of a raw draw to [min, max): 0 gives min, the top draw gives max - 1.
    static int RangeFromBits(uint32_t bits, int min, int max);

  private:
    std::array<uint32_t, 4> s_{};
};

}  // namespace engine
