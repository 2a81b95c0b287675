#pragma once
// The engine's shared random generator (main thread). Seeded from the machine's entropy at start;
// InitState makes it repeatable. See RandomGenerator for the ranges.

#include "platform/engine/math/RandomGenerator.h"

namespace engine {

class Random {
  public:
    static void InitState(int seed) { Shared().InitState(seed); }
    /// 0..1, both ends included.
    static float Value() { return Shared().Value(); }
    /// min..max, both ends included.
    static float Range(float min, float max) { return Shared().Range(min, max); }
    /// min included, max excluded; min when equal.
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    /// The generator behind the facade.
    static RandomGenerator& Shared();
};

}  // namespace engine
