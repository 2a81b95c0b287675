#pragma once
// The device's vibration and haptic feedback. On the desktop there is no motor: each call is written to
// the platform log (category "haptics", level Info), so anyone can see what a phone would have felt.
// Safe from any thread.

#include <string_view>

#include "platform/lang/Type.h"

namespace sdk {

/// The kinds of haptic feedback, by the numbers designer data stores.
enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,  ///< plays nothing
};

/// "Selection", ..., "None"; "Unknown" for a value outside the list.
const char* HapticTypeName(HapticType type);

class Haptics {
  public:
    /// Plays the feedback of `type` (logs "Haptic: <type>"); None, or a value outside the list, plays
    /// nothing.
    static void Play(HapticType type);
    /// The device's standard vibration (logs "Vibrate").
    static void Vibrate();
};

void DescribeType(lang::TypeBuilder<HapticType>& t);

}  // namespace sdk
