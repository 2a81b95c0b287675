#pragma once
// A timed booster won from an in-level offer, a designer-tuned settings asset with a default duration.
// Its remaining time survives pauses and restarts: while it runs, its persistent Timer keeps the start and
// finish in the preference store; while it is paused, the remaining seconds are stored under its time key.
// The state starts Disabled in every process; the arena resumes it at the next level start.
//
//     "{0}booster_time_key" with the type's name for {0}: "Coinsbooster_time_key" holds the coins booster's
//     remaining seconds, "Coinsbooster_timer_key_start_time" and "..._finish_time" its running timer.
//
// Main thread; pausing may also run on the thread of the background event while the main loop waits.

#include <memory>
#include <string>

#include "game/core/boosters/Timer.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace game {

enum class BoosterType {
    None = 0,
    ShooterUpgrades = 1,
    Coins = 2,
};

enum class BoosterState {
    Active = 1,
    Disabled = 2,
};

/// "None", "ShooterUpgrades", "Coins"; the number for a value outside the list.
std::string BoosterTypeName(BoosterType type);

class BaseBooster : public engine::ScriptableObject {
  public:
    static constexpr const char* BOOSTER_TIMER_KEY = "{0}booster_timer_key";
    static constexpr const char* BOOSTER_STATE_KEY = "{0}booster_state_key";
    static constexpr const char* BOOSTER_TIME_KEY = "{0}booster_time_key";

    /// Raised after a booster's state changed: the weapon re-reads its reload and rate of fire on it.
    static lang::Event<BoosterType, BoosterState>& OnBoosterStateChanged();

    /// Designer values.
    BoosterType boosterType = BoosterType::None;
    /// Seconds a new activation runs.
    float defaultBoosterDuration = 30.0f;

    const std::string& BoosterTimerKey();
    const std::string& BoosterTimeKey();
    const std::string& BoosterStateKey();

    /// The stored remaining seconds (0 when absent).
    float BoosterDuration();
    void SetBoosterDuration(float seconds);
    /// Made on first use with the timer key.
    Timer& BoosterTimer();

    BoosterState CurrentBoosterState() const { return currentBoosterState_; }
    /// Disabled stores the timer's time left and stops it; Active starts the timer with the stored
    /// duration; then OnBoosterStateChanged. Setting the current state does nothing.
    void SetCurrentBoosterState(BoosterState state);

    /// Seconds left: the timer's while active, the stored duration otherwise.
    float BoosterDurationLeft();
    /// BoosterDurationLeft over the default duration; 0 when the default is not above 0.
    float PercentOfBoosterDurationLeft();

    /// A full default duration, then Active (an active booster keeps its running timer).
    void ActivateBooster();
    void DisableBooster();
    /// Active when the stored duration is above 0.
    void TryToResumeBooster();
    /// The timer's callback.
    void OnBoosterTimeOver();

    bool IsActive() const { return currentBoosterState_ == BoosterState::Active; }

  protected:
    BaseBooster() = default;

  private:
    std::string Key(const char* pattern) const;

    std::string boosterTimerKey_;
    std::string boosterTimeKey_;
    std::string boosterStateKey_;
    std::unique_ptr<Timer> boosterTimer_;
    BoosterState currentBoosterState_ = BoosterState::Disabled;
};

/// "Game.BoosterType", "Game.BoosterState", "Game.BaseBooster" (boosterType, defaultBoosterDuration).
void DescribeType(lang::TypeBuilder<BoosterType>& t);
void DescribeType(lang::TypeBuilder<BoosterState>& t);
void DescribeType(lang::TypeBuilder<BaseBooster>& t);

}  // namespace game
