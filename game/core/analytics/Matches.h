#pragma once
// Finished levels ("matches"). Setting the count stores it (without saving) and sets the user property
// "matches_count". The level result adds one.

#include <cstdint>

namespace game {

class Matches {
  public:
    static constexpr const char* KEY = "matches";

    static int32_t Count();
    static void SetCount(int32_t value);
    static void Increment();
};

}  // namespace game
