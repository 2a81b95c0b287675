#pragma once
// The Android store this build targets. Fixed when the build is configured (GAME_STORE_TARGET); it never
// changes while the program runs and can be read from any thread, before any service exists.

#include <cstdint>

#include "platform/lang/Type.h"

namespace host {

enum class AndroidTarget : int32_t { None = 0, GooglePlay = 1, Amazon = 2, Samsung = 3, Huawei = 4 };

void DescribeType(lang::TypeBuilder<AndroidTarget>& t);

class PlatformInfo {
  public:
    static host::AndroidTarget AndroidTarget();
};

}  // namespace host
