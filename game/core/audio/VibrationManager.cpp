/*
 * Puts both kinds of vibration behind one stored setting. The setting is read again at each
 * request and no copy is kept, so a change made through SetVibrationEnabled already applies to the
 * next request.
 */
#include "game/core/audio/VibrationManager.h"

#include "framework/storage/CustomPlayerPrefs.h"

namespace game {

void DescribeType(lang::TypeBuilder<VibrationManager>& t) {
    t.Named("Game.VibrationManager").Base<engine::Behaviour>();
}

bool VibrationManager::IsVibrationEnabled() const {
    return framework::CustomPlayerPrefs::GetBool(VIBRATION_KEY, true);
}

void VibrationManager::SetVibrationEnabled(bool value) {
    framework::CustomPlayerPrefs::SetBool(VIBRATION_KEY, value, false);
}

void VibrationManager::PlayVibration(HapticType type) {
    if (IsVibrationEnabled()) sdk::Haptics::Play(type);
}

void VibrationManager::PlayDefaultVibration() {
    if (IsVibrationEnabled()) sdk::Haptics::Vibrate();
}

}  // namespace game
