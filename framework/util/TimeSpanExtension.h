#pragma once
// Timer texts of a time span. Components are the span's own (hours 0..23, minutes and seconds 0..59, all
// carrying the span's sign); two-digit fields are zero-padded. Pure functions, any thread.

#include <string>

#include "platform/lang/TimeSpan.h"

namespace framework {

class TimeSpanExtension {
  public:
    /// "hh:mm:ss", whole days dropped (25:03:04 gives "01:03:04"); "00:00:00" for a span of 0 or less.
    static std::string ToHHMMSS(const lang::TimeSpan& timeSpan);
    /// "hh:mm", days dropped; "00:00" for a span of 0 or less.
    static std::string ToHHMM(const lang::TimeSpan& timeSpan);
    /// "mm:ss", hours and days dropped; "00:00" for a span of 0 or less.
    static std::string ToMMSS(const lang::TimeSpan& timeSpan);
    /// Minutes including the hours, then seconds: 1:02:03 gives "62:03" (days dropped).
    static std::string ToTimerString(const lang::TimeSpan& timeSpan);
    /// Hours including the days, unpadded, then minutes and seconds: 25:03:04 gives "25:03:04", 5 s
    /// "0:00:05".
    static std::string ToShortTimeString(const lang::TimeSpan& timeSpan);
};

}  // namespace framework
