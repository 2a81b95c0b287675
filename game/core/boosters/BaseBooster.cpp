/*
 * Runs a timed booster whose remaining seconds are kept in the player prefs while it is off and in
 * a Timer while it is on. Activating, disabling, resuming and running out all go through
 * SetCurrentBoosterState, which moves the time between the two and raises the shared event. The
 * pref and timer keys are built from the booster's type on first use and then kept.
 */
#include "game/core/boosters/BaseBooster.h"

#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"

namespace game {

using framework::CustomPlayerPrefs;

void DescribeType(lang::TypeBuilder<BoosterType>& t) {
    t.Named("Game.BoosterType")
        .Value("None", BoosterType::None)
        .Value("ShooterUpgrades", BoosterType::ShooterUpgrades)
        .Value("Coins", BoosterType::Coins);
}

void DescribeType(lang::TypeBuilder<BoosterState>& t) {
    t.Named("Game.BoosterState")
        .Value("Active", BoosterState::Active)
        .Value("Disabled", BoosterState::Disabled);
}

void DescribeType(lang::TypeBuilder<BaseBooster>& t) {
    t.Named("Game.BaseBooster")
        .Base<engine::ScriptableObject>()
        .Field("boosterType", &BaseBooster::boosterType)
        .Field("defaultBoosterDuration", &BaseBooster::defaultBoosterDuration);
}

// These names become part of the storage keys, so changing one would lose sight of values already
// saved. A value outside the enum gives its number, such as "7".
std::string BoosterTypeName(BoosterType type) {
    switch (type) {
        case BoosterType::None:
            return "None";
        case BoosterType::ShooterUpgrades:
            return "ShooterUpgrades";
        case BoosterType::Coins:
            return "Coins";
    }
    return std::to_string(static_cast<int>(type));
}

namespace {

// Handlers belong to the process; a test's reset drops them with the framework's own statics.
void ResetStatics() {
    BaseBooster::OnBoosterStateChanged().Clear();
}

}  // namespace

// One event serves all boosters; handlers tell them apart by the type argument.
lang::Event<BoosterType, BoosterState>& BaseBooster::OnBoosterStateChanged() {
    static lang::Event<BoosterType, BoosterState> event;
    static const bool registered = (framework::StaticState::Register(&ResetStatics), true);
    (void)registered;
    return event;
}

// The pattern must contain {0}: if find fails, replace throws std::out_of_range.
std::string BaseBooster::Key(const char* pattern) const {
    std::string key(pattern);
    key.replace(key.find("{0}"), 3, BoosterTypeName(boosterType));
    return key;
}

// The key is cached, so boosterType has to be set before the first call; a later change would not
// reach it.
const std::string& BaseBooster::BoosterTimerKey() {
    if (boosterTimerKey_.empty()) boosterTimerKey_ = Key(BOOSTER_TIMER_KEY);
    return boosterTimerKey_;
}

const std::string& BaseBooster::BoosterTimeKey() {
    if (boosterTimeKey_.empty()) boosterTimeKey_ = Key(BOOSTER_TIME_KEY);
    return boosterTimeKey_;
}

const std::string& BaseBooster::BoosterStateKey() {
    if (boosterStateKey_.empty()) boosterStateKey_ = Key(BOOSTER_STATE_KEY);
    return boosterStateKey_;
}

float BaseBooster::BoosterDuration() {
    return CustomPlayerPrefs::GetFloat(BoosterTimeKey(), 0.0f);
}

void BaseBooster::SetBoosterDuration(float seconds) {
    CustomPlayerPrefs::SetFloat(BoosterTimeKey(), seconds, false);
}

Timer& BaseBooster::BoosterTimer() {
    if (!boosterTimer_) boosterTimer_ = std::make_unique<Timer>(BoosterTimerKey());
    return *boosterTimer_;
}

void BaseBooster::SetCurrentBoosterState(BoosterState state) {
    // Setting the same state again does nothing, so the timer is not restarted and handlers are
    // not called twice.
    if (state == currentBoosterState_) return;
    currentBoosterState_ = state;
    if (state == BoosterState::Disabled) {
        // The time left is saved before Stop, while the timer is still running, so that a later
        // resume can start from it.
        SetBoosterDuration(static_cast<float>(BoosterTimer().GetTimeLeft().TotalSeconds()));
        BoosterTimer().Stop();
    } else if (state == BoosterState::Active) {
        // Starts from the stored seconds, so callers must have put the wanted duration there
        // first.
        BoosterTimer().Start(BoosterDuration(), Timer::Action(this, &BaseBooster::OnBoosterTimeOver));
    }
    // Raised after the state and timer have changed, so handlers that query the booster see the
    // new situation.
    OnBoosterStateChanged().Raise(boosterType, state);
}

// While active, the stored duration still holds the value the timer started from, so the timer has
// to be asked instead.
float BaseBooster::BoosterDurationLeft() {
    if (IsActive()) return static_cast<float>(BoosterTimer().GetTimeLeft().TotalSeconds());
    return BoosterDuration();
}

float BaseBooster::PercentOfBoosterDurationLeft() {
    // A booster tuned without a duration has no bar to fill, rather than a division by zero.
    if (!(defaultBoosterDuration > 0.0f)) return 0.0f;
    // The result is a fraction, not a number out of 100: 30 seconds left of 120 gives 0.25.
    return BoosterDurationLeft() / defaultBoosterDuration;
}

void BaseBooster::ActivateBooster() {
    SetBoosterDuration(defaultBoosterDuration);
    SetCurrentBoosterState(BoosterState::Active);
}

void BaseBooster::DisableBooster() {
    SetCurrentBoosterState(BoosterState::Disabled);
}

// A stored duration of 0, also the default when nothing was saved, leaves the booster as it is.
void BaseBooster::TryToResumeBooster() {
    if (BoosterDuration() > 0.0f) SetCurrentBoosterState(BoosterState::Active);
}

// Running out takes the same path as DisableBooster, so the stored time is updated and the event
// raised here too.
void BaseBooster::OnBoosterTimeOver() {
    SetCurrentBoosterState(BoosterState::Disabled);
}

}  // namespace game
