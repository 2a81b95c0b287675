#pragma once
// Levels lost in a row ("level_losses"): the level result raises it on a loss and resets it on a win.

#include <cstdint>

namespace game {

class LevelLosses {
  public:
    static constexpr const char* KEY = "level_losses";

    static int32_t Count();
    static void SetCount(int32_t value);
    static void Increase();
    static void Reset();
};

}  // namespace game
