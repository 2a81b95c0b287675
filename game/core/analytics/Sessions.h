#pragma once
// Application starts ("sessions_count"). Setting the count stores it (without saving) and sets the user
// property "sessions_count". Start-up adds one.

#include <cstdint>

namespace game {

class Sessions {
  public:
    static constexpr const char* KEY = "sessions_count";

    static int32_t Count();
    static void SetCount(int32_t value);
    static void IncrementSession();
};

}  // namespace game
