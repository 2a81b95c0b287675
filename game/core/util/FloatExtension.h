#pragma once
// The short number form of every coin, gem and price text ("1.23K", "1.5M", "12.3K" with three digits). The
// framework's helper is the game's: one rule for every number the screens show.

#include "framework/util/FloatExtension.h"

namespace game {

using FloatExtension = framework::FloatExtension;

}  // namespace game
