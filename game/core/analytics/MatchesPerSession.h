#pragma once
// Levels finished in this process, in memory only.

#include <cstdint>

namespace game {

class MatchesPerSession {
  public:
    static int32_t Count();
    static void Increment();

  private:
    static void ResetStatics();
};

}  // namespace game
