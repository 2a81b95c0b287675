/*
 * Counts sessions, matches and level losses in the preference store, where a missing key reads as
 * 0, and matches per session in memory only. Changes to the session and match counts go through
 * SetCount, which also refreshes an analytics user property.
 */
#include <atomic>

#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/analytics/LevelLosses.h"
#include "game/core/analytics/Matches.h"
#include "game/core/analytics/MatchesPerSession.h"
#include "game/core/analytics/Sessions.h"

// The play counters: plain stored integers (and one in memory), so they share this file.

namespace game {

using framework::CustomPlayerPrefs;

int32_t Sessions::Count() {
    return CustomPlayerPrefs::GetInt(KEY, 0);
}
void Sessions::SetCount(int32_t value) {
    CustomPlayerPrefs::SetInt(KEY, value);
    // Called after the new value is stored, so a Count read from there already gives it.
    GameAnalytics::SetSessionsUserProperty();
}
void Sessions::IncrementSession() {
    SetCount(Count() + 1);
}

int32_t Matches::Count() {
    return CustomPlayerPrefs::GetInt(KEY, 0);
}
void Matches::SetCount(int32_t value) {
    CustomPlayerPrefs::SetInt(KEY, value);
    GameAnalytics::SetMatchesUserProperty();
}
void Matches::Increment() {
    SetCount(Count() + 1);
}

int32_t LevelLosses::Count() {
    return CustomPlayerPrefs::GetInt(KEY, 0);
}
void LevelLosses::SetCount(int32_t value) {
    CustomPlayerPrefs::SetInt(KEY, value);
}
void LevelLosses::Increase() {
    SetCount(Count() + 1);
}
void LevelLosses::Reset() {
    SetCount(0);
}

namespace {
// Atomic, so increments from several threads are not lost.
std::atomic<int32_t> matchesPerSession{0};
}  // namespace

int32_t MatchesPerSession::Count() {
    return matchesPerSession;
}
void MatchesPerSession::Increment() {
    // Registered before the count rises, so a count above zero is never without its reset.
    framework::StaticState::Register(&MatchesPerSession::ResetStatics);
    ++matchesPerSession;
}
void MatchesPerSession::ResetStatics() {
    matchesPerSession = 0;
}

}  // namespace game
