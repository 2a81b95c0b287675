#pragma once
// The rewards' cases: a weapon of power 600 (damage 30 x 20 shots) chosen, the wall clock set by local time
// of day, and this desktop's device, whose window going away and coming back reaches the background event
// as on the phone: leaving on the Java thread while the main loop waits, the return in the next frame.

#include <string>

#include "framework/android/ThreadDispatcher.h"
#include "framework/android/WindowVisibility.h"
#include "platform/android/Device.h"
#include "platform/lang/DateTime.h"
#include "tests/game/BalanceData.h"
#include "tests/game/GameFixture.h"

namespace game::testing {

/// The device and the window's link to it; made after the engine, dropped before it.
class PhoneWindow {
  public:
    explicit PhoneWindow(engine::Engine& engine) : engine_(engine) {
        framework::ThreadDispatcher::Initialize();
        link_ = framework::WindowVisibility::Connect(engine, device_);
    }
    android::Device& Device() { return device_; }
    /// The window is minimised: the background handlers have run on the Java thread when this returns.
    void Leave() { engine_.SetApplicationPause(true); }
    /// The window is back; its handlers run in the next frame.
    void Restore() {
        engine_.SetApplicationPause(false);
        device_.Runtime().Thread().WaitUntilIdle();
    }

  private:
    engine::Engine& engine_;
    android::Device device_;
    lang::SubscriptionSet link_;
};

inline void SetLocalNow(lang::ManualClock& clock, int year, int month, int day, int hour, int minute) {
    clock.SetUtcNowTicks(lang::DateTime(year, month, day, hour, minute, 0, lang::DateTimeKind::Local)
                             .ToUniversalTime()
                             .Ticks());
}

class RewardsTest : public GameTest {
  protected:
    RewardsTest() : window(GetEngine()) {
        WriteWeapons(Assets(), {R"("Desc": "Pistol", "AmmoBase": 20, "DamageBase": 30)"});
        WriteGuids();
    }
    void SetLocalNow(int year, int month, int day, int hour, int minute) {
        testing::SetLocalNow(Clock(), year, month, day, hour, minute);
    }
    void AdvanceMinutes(double minutes) { Clock().Advance(minutes * 60.0); }
    /// Away for `minutes`, back for one frame.
    void BeAway(double minutes) {
        window.Leave();
        AdvanceMinutes(minutes);
        window.Restore();
        StepFrame(0.0f);
    }

    PhoneWindow window;
};

}  // namespace game::testing
