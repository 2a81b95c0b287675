#pragma once
// A signed time interval in ticks of 100 ns, with the original runtime's arithmetic, limits and text.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lang/Clock.h"

namespace lang {

class TimeSpan {
  public:
    static constexpr int64_t TicksPerMillisecond = lang::TicksPerMillisecond;
    static constexpr int64_t TicksPerSecond = lang::TicksPerSecond;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(int64_t ticks) : ticks_(ticks) {}
    /// Throw ArgumentOutOfRangeException "TimeSpan overflowed because the duration is too long."
    /// when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    /// value x units, cut toward zero to whole ticks. NaN throws ArgumentException, a result
    /// outside the range throws OverflowException "TimeSpan overflowed because the duration is too long."
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return ticks_; }
    /// Components carry the sign of the span: -1.02:03:04 has Days -1, Hours -2, Minutes -3.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    /// The absolute value; MinValue throws OverflowException.
    TimeSpan Duration() const;
    /// MinValue throws OverflowException.
    TimeSpan Negate() const;
    /// Throw OverflowException when the result leaves the range.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    /// Ticks x factor (or / divisor) rounded half to even; NaN throws ArgumentException.
    TimeSpan Multiply(double factor) const;
    TimeSpan Divide(double divisor) const;
    double Divide(TimeSpan divisor) const {
        return static_cast<double>(ticks_) / static_cast<double>(divisor.ticks_);
    }

    /// "c" form: [-][d.]hh:mm:ss[.fffffff] ("1.02:03:04.5000000", "00:00:05").
    std::string ToString() const;
    /// "c" (also "" and "t", "T"), "g" ([-][d:]h:mm:ss[.FFFFFFF]), "G" ([-]d:hh:mm:ss.fffffff) or custom:
    /// d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, 'quoted' or \escaped literals (every other
    /// character must be quoted or escaped). Custom fields show the absolute value. Throws
    /// FormatException "Input string was not in a correct format." for a bad format.
    std::string ToString(std::string_view format) const;

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

  private:
    int64_t ticks_ = 0;
};

inline TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return a.Add(b);
}
inline TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return a.Subtract(b);
}
inline TimeSpan operator-(TimeSpan a) {
    return a.Negate();
}
inline TimeSpan operator*(TimeSpan a, double factor) {
    return a.Multiply(factor);
}
inline TimeSpan operator*(double factor, TimeSpan a) {
    return a.Multiply(factor);
}
inline TimeSpan operator/(TimeSpan a, double divisor) {
    return a.Divide(divisor);
}
inline double operator/(TimeSpan a, TimeSpan b) {
    return a.Divide(b);
}

}  // namespace lang
