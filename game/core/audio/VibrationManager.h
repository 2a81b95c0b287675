#pragma once
// Every vibration of the game goes through here: the haptic feedback of a type, or the device's standard
// vibration, only while the player's "Vibration" setting is on (stored in the preference store, default on).
// One instance, made on first use under the persistent singleton root. Main thread.

#include "framework/services/SingletonComponent.h"
#include "platform/lang/Type.h"
#include "platform/sdk/haptics/Haptics.h"

namespace game {

/// The haptic types of designer data: Selection 0 ... HeavyImpact 6, None 7.
using HapticType = sdk::HapticType;

class VibrationManager final : public framework::SingletonComponent<VibrationManager> {
  public:
    static constexpr const char* VIBRATION_KEY = "Vibration";

    bool IsVibrationEnabled() const;
    /// Only stores "Vibration".
    void SetVibrationEnabled(bool value);

    /// The haptic of `type`, with no plain vibration in its place; nothing while vibration is off.
    void PlayVibration(HapticType type);
    /// The device's standard vibration; nothing while vibration is off.
    void PlayDefaultVibration();
};

/// "Game.VibrationManager".
void DescribeType(lang::TypeBuilder<VibrationManager>& t);

}  // namespace game
