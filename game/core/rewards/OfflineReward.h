#pragma once
// Offline income: while the application is away the chosen weapon earns coins into a bank, at most three
// hours' worth per absence; the offline-reward dialog pays the bank doubled, or multiplied further after a
// rewarded video. Kept in the preference store:
//
//     "LAST_UTC_DATE"       UTC moment income was last counted to (entering the background, or a credit)
//     "OFFLINE_COINS_BANK"  coins waiting in the bank
//
// The first use in a process hooks the background event and credits the absence before this run; each
// return from the background credits that absence. Every credit moves "LAST_UTC_DATE" to now, so no stretch
// of time is paid twice (a run that ends without going to the background is not paid again at the next
// start). A clock set back earns nothing for that absence.
//
// Threads: entering the background runs on the Java thread while the main loop waits and only stores the
// moment; the return runs on the main thread. Everything else is for the main thread.

#include <cstdint>

#include "platform/lang/DateTime.h"

namespace game {

class OfflineReward {
  public:
    static constexpr const char* LAST_UTC_DATE = "LAST_UTC_DATE";
    static constexpr const char* OFFLINE_COINS_BANK = "OFFLINE_COINS_BANK";
    /// The longest absence that earns, in minutes.
    static constexpr float MAX_MINUTES = 180.0f;

    /// Absent: now.
    static lang::DateTime LastUtcDate();
    static void SetLastUtcDate(lang::DateTime value);
    /// Absent: 0.
    static float OfflineCoinsBank();
    static void SetOfflineCoinsBank(float value);

    /// Credits the time since "LAST_UTC_DATE" (0 to 180 minutes) at the chosen weapon's offline rate, then
    /// counts from now.
    static void AddCoinsToBank();
    /// "LAST_UTC_DATE" = now.
    static void SetLastGameDate();
    /// The background handler: true on leaving (stores the moment), false on the return (credits).
    static void OnGameFocus(bool isGameUnFocus);
    /// Reports the claim and returns the bank, which it leaves as it is.
    static float TakeOfflineReward();
    static void ResetOfflineCoinsBank();
    /// The plain collection's factor: 2.
    static uint32_t GetSimpleMultiplier();
    /// The factor of a collection after a rewarded video: the A/B record's offline multiplier, cut to a whole
    /// number, times 2.
    static uint32_t GetBonusMultiplier();
    /// When this absence's bank is full: now + 180 minutes, local time.
    static lang::DateTime GetFullReward();

  private:
    /// The first use in the process: hooks the background event, then credits.
    static void EnsureStarted();
    static void ResetStatics();
};

}  // namespace game
