#pragma once
// A date and time in ticks of 100 ns since 0001-01-01T00:00:00 (proleptic Gregorian), with a kind,
// as the original runtime had it. "Now" comes from lang::Clock; local time is the machine's time
// zone (the TZ variable is honoured), read again on every conversion so a changed zone takes effect.
//
// Local times keep, like the original, a hidden mark for the repeated hour when the clocks go back:
// a local time made from a UTC instant in the first pass of that hour converts back to that instant.
// A local time read from text or built from fields takes the second (standard-time) pass, and one
// that falls in the hour skipped when the clocks go forward uses the offset before the change (so it
// reads back one hour later). Zone offsets are whole minutes: local mean times lose their seconds.
//
// Equality and ordering compare ticks only; the kind is ignored, as the original did.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lang/TimeSpan.h"

namespace lang {

template <class T>
class TypeBuilder;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

/// How Parse treats a zone suffix ("Z", "+02:00").
enum class DateTimeStyles {
    None = 0,           ///< a zoned text is converted to local time, kind Local; no suffix gives Unspecified
    RoundtripKind = 1,  ///< "Z" gives kind Utc unchanged; an offset still converts to local time
};

class DateTime {
  public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  ///< 9999-12-31T23:59:59.9999999

    /// MinValue, kind Unspecified.
    constexpr DateTime() = default;
    /// Throws ArgumentOutOfRangeException when ticks lie outside MinTicks..MaxTicks.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Throw ArgumentOutOfRangeException for a date or time that does not exist.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    /// 1970-01-01T00:00:00Z.
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    /// Read lang::Clock. Now and Today are local (kind Local).
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    /// Same ticks, another kind.
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.Ticks(), kind); }

    static bool IsLeapYear(int year);
    /// Throws ArgumentOutOfRangeException for a month outside 1..12 or a year outside 1..9999.
    static int DaysInMonth(int year, int month);

    /// The 64-bit binary form: the kind in the two top bits (00 unspecified, 01 UTC, 10 local) and
    /// the ticks below. A local time stores the ticks of the same UTC instant (plus 2^62 when
    /// negative), so the number is the same on every device whatever its time zone.
    int64_t ToBinary() const;
    /// The inverse; a local value comes back in the current time zone. Throws ArgumentException
    /// when the result lies outside MinTicks..MaxTicks.
    static DateTime FromBinary(int64_t dateData);

    /// UTC time of the Unix time.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    /// Whole seconds (milliseconds) since the Unix epoch, rounded down; a Local or Unspecified value
    /// is taken as local time.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    constexpr int64_t Ticks() const { return static_cast<int64_t>(data_ & TicksMask); }
    DateTimeKind Kind() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(Ticks() % TimeSpan::TicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerMillisecond % 1000); }
    lang::DayOfWeek DayOfWeek() const;
    /// 1..366.
    int DayOfYear() const;

    /// Results outside MinValue..MaxValue throw ArgumentOutOfRangeException. The double forms keep
    /// every whole tick of value x unit (cut toward zero).
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// The day is clamped to the length of the new month (Jan 31 + 1 month = Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    /// The span between the ticks (kinds are not converted).
    TimeSpan Subtract(DateTime other) const { return TimeSpan(Ticks() - other.Ticks()); }

    /// A Utc value unchanged; Local and Unspecified are taken as local time.
    DateTime ToUniversalTime() const;
    /// A Local value unchanged; Utc and Unspecified are taken as UTC. Clamped to MinValue..MaxValue.
    DateTime ToLocalTime() const;

    /// "MM/dd/yyyy HH:mm:ss", the invariant general form.
    std::string ToString() const;
    /// Standard formats: "o"/"O" (yyyy-MM-ddTHH:mm:ss.fffffffK), "s" (yyyy-MM-ddTHH:mm:ss),
    /// "u" (yyyy-MM-dd HH:mm:ssZ, no conversion), "R"/"r" (RFC 1123 with "GMT", of the clock time as it is:
    /// convert a local time first), "d", "D", "t", "T", "f", "F", "g", "G", "M"/"m", "Y"/"y" with invariant
    /// names. Custom patterns: d..dddd, M..MMMM, y..yyyyy, h/hh, H/HH, m/mm, s/ss, f..fffffff, F..FFFFFFF,
    /// t/tt, K, z/zz/zzz, g,
    /// ':' and '/', 'quoted' and \escaped literals, "%c" for one field alone; any other character
    /// is copied. Throws FormatException "Input string was not in a correct format." for a bad one.
    std::string ToString(std::string_view format) const;

    /// ISO 8601 text: "yyyy-MM-dd", then optionally 'T' or ' ' and "HH:mm", ":ss", ".fraction"
    /// (digits past the seventh are dropped), then optionally "Z" or an offset "+hh:mm", "+hhmm",
    /// "+hh"; also the invariant general form "M/d/yyyy[ H:mm[:ss]]". White space around is allowed.
    /// Throws FormatException "String '<text>' was not recognized as a valid DateTime."
    static DateTime Parse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);
    static bool TryParse(std::string_view text, DateTime& result,
                         DateTimeStyles styles = DateTimeStyles::None);

    friend bool operator==(DateTime a, DateTime b) { return a.Ticks() == b.Ticks(); }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.Ticks() <=> b.Ticks(); }

  private:
    static constexpr uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
    static constexpr uint64_t KindShift = 62;
    static constexpr uint64_t KindUtc = uint64_t{1} << KindShift;
    static constexpr uint64_t KindLocal = uint64_t{2} << KindShift;
    static constexpr uint64_t KindLocalFirstPass = uint64_t{3}
                                                   << KindShift;  ///< local, first pass of a repeated hour

    static DateTime FromData(uint64_t data) {
        DateTime d;
        d.data_ = data;
        return d;
    }
    /// Local time of a UTC instant, with the repeated-hour mark.
    static DateTime LocalFromUtcTicks(int64_t utcTicks);
    /// Offset of this local time from UTC, in ticks.
    int64_t LocalOffsetTicks() const;
    void DateParts(int& year, int& month, int& day) const;
    /// Appends this value in a custom pattern.
    void AppendCustom(std::string& out, std::string_view pattern) const;

    uint64_t data_ = 0;
};

inline DateTime operator+(DateTime d, TimeSpan t) {
    return d.Add(t);
}
inline DateTime operator-(DateTime d, TimeSpan t) {
    return d.Subtract(t);
}
inline TimeSpan operator-(DateTime a, DateTime b) {
    return a.Subtract(b);
}

/// "System.DateTime" in the type registry; it has no fields (JSON readers and writers know it by type).
void DescribeType(TypeBuilder<DateTime>& t);

}  // namespace lang
