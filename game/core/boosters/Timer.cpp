/*
 * Runs a countdown whose state is two stored moments plus a per-frame subscription. Start writes
 * the moments and Init picks up a stored pair; both then subscribe, and OnUpdate reads the finish
 * back from the store until it has passed, runs the callback and calls Stop. The callback lives
 * only in memory, so Init must be given it again after a restart.
 */
#include "game/core/boosters/Timer.h"

#include "framework/scheduling/Sheduler.h"
#include "framework/storage/CustomPlayerPrefs.h"

namespace game {

using framework::CustomPlayerPrefs;

Timer::Timer(std::string key) : key_(std::move(key)) {}

void Timer::Start(float duration, Action callback) {
    const lang::DateTime now = lang::DateTime::UtcNow();
    CustomPlayerPrefs::SetDateTime(StartKey(), now, false);
    // Started at 12:00:00 with 30 seconds, the finish is 12:00:30.
    CustomPlayerPrefs::SetDateTime(FinishKey(), now + lang::TimeSpan::FromSeconds(duration), false);
    timeOverCallback_ = std::move(callback);
    Subscribe();
}

void Timer::Init(Action callback) {
    if (!CustomPlayerPrefs::HasKey(StartKey()) || !CustomPlayerPrefs::HasKey(FinishKey())) return;
    timeOverCallback_ = std::move(callback);
    Subscribe();
}

void Timer::Subscribe() {
    // One check a frame however often it is started.
    if (!update_.Active())
        update_ = framework::Sheduler::OnUpdate().Subscribe(Action(this, &Timer::OnUpdate));
}

void Timer::Stop() {
    update_.Reset();
    CustomPlayerPrefs::DeleteKey(StartKey());
    CustomPlayerPrefs::DeleteKey(FinishKey());
}

void Timer::OnUpdate() {
    // Exactly zero left still counts as running.
    if (GetTimeLeft() >= lang::TimeSpan::Zero()) return;
    // Runs before Stop, so the callback can still read the stored finish.
    if (Action callback = timeOverCallback_) callback();
    Stop();
}

lang::TimeSpan Timer::GetTimeLeft() const {
    return GetFinishTime() - lang::DateTime::UtcNow();
}

lang::DateTime Timer::GetStartTime() const {
    return CustomPlayerPrefs::GetDateTime(StartKey(), lang::DateTime::UtcNow());
}

lang::DateTime Timer::GetFinishTime() const {
    return CustomPlayerPrefs::GetDateTime(FinishKey(), lang::DateTime::UtcNow());
}

bool Timer::IsTimeOver() const {
    return GetTimeLeft() < lang::TimeSpan::Zero();
}

}  // namespace game
