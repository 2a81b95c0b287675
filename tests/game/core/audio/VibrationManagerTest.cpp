/*
 * Turns vibration on and then off through the one VibrationManager and, in each state, reads the
 * log to see what every haptic type and the default vibration set off.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/audio/VibrationManager.h"
#include "platform/lang/Log.h"
#include "tests/game/GameFixture.h"

namespace game {
namespace {

class VibrationManagerTest : public testing::GameTest {};

constexpr HapticType kAllTypes[] = {
    HapticType::Selection,   HapticType::Success,      HapticType::Warning,     HapticType::Failure,
    HapticType::LightImpact, HapticType::MediumImpact, HapticType::HeavyImpact, HapticType::None};

TEST_F(VibrationManagerTest, PlaysEachHapticTypeWhileOnAndNothingAtAllWhileOff) {
    VibrationManager& vibration = *VibrationManager::Instance();
    EXPECT_TRUE(vibration.IsVibrationEnabled());  // on until the player turns it off
    for (bool enabled : {true, false}) {
        vibration.SetVibrationEnabled(enabled);
        // The fallback is the opposite of the expected value, so a key that was never written
        // fails here instead of passing by default.
        EXPECT_EQ(framework::CustomPlayerPrefs::GetBool(VibrationManager::VIBRATION_KEY, !enabled), enabled);
        for (HapticType type : kAllTypes) {
            const std::string expected = std::string("Haptic: ") + sdk::HapticTypeName(type);
            SCOPED_TRACE(expected + (enabled ? " on" : " off"));
            // A fresh capture for each type keeps the counts apart; with one capture for the loop,
            // earlier lines could count again.
            lang::LogCapture log;
            vibration.PlayVibration(type);
            const bool plays = enabled && type != HapticType::None;
            EXPECT_EQ(log.Count(expected), plays ? 1u : 0u);
            EXPECT_EQ(log.Count("Vibrate"), 0u);  // never a plain vibration in its place
        }
        lang::LogCapture log;
        vibration.PlayDefaultVibration();
        EXPECT_EQ(log.Count("Vibrate"), enabled ? 1u : 0u);
    }
}

}  // namespace
}  // namespace game
