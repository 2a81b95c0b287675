#pragma once
// The first-launch date, the retention-day helpers and the session start time. The analytics processor
// starts it once the back-ends are up; from then on every return to the foreground restarts the session
// clock. Nothing writes "first_launch" in this program, so no retention day is ever current and no
// retention event is sent.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/DateTime.h"

namespace services {

class CommonGameAnalyticsTracker {
  public:
    static constexpr int32_t FirstDayRetentionHoursOffset = 4;
    static constexpr std::string_view RetentionEventFormat = "retention_{0}";
    static constexpr std::string_view FirstLaunchKey = "first_launch";

    /// The days that have a retention event: 1 and 2.
    static const std::vector<int64_t>& RetentionsDays();

    /// Listens to the background event; a second call in a run does nothing.
    static void Initialize();
    /// Unscaled seconds since start-up at the last return to the foreground (0 before one).
    static float SessionStartTimeInSeconds();

    /// The minimum date when absent. Setting saves the store at once.
    static lang::DateTime FirstLaunchDate();
    static void SetFirstLaunchDate(lang::DateTime value);
    /// The retention day now (local time): -1 without a first launch, in the first
    /// FirstDayRetentionHoursOffset hours after it, and on any day that is not a retention day; otherwise
    /// the whole days from the first launch's midnight.
    static int64_t CurrentRetentionDay();
    static std::string RetentionEventName(int64_t day);
    static bool IsRetentionEventAvailable(std::string_view eventName);
    static void SaveRetentionEvent(std::string_view eventName);
    /// Sends nothing in this program.
    static void TrySendRetentionEvent() {}

    /// Not listening, session clock at 0 (framework::StaticState, tests).
    static void ResetStatics();

  private:
    static void OnApplicationEnteredBackground(bool entered);
};

}  // namespace services
