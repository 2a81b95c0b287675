/*
 * Turns numbers into tick counts, does checked arithmetic on them and writes them as text. The
 * From functions go through Interval to FromDoubleTicks, which Multiply and Divide also use, so
 * floating-point results are range checked in one place. The integer constructors, Add, Subtract,
 * Negate and Duration check in 64-bit integers instead. For text, Split breaks the ticks into a
 * sign and unsigned parts, and ToString hands these to AppendStandard or FormatCustom.
 */
#include "platform/lang/TimeSpan.h"

#include <cmath>

#include "platform/lang/Exceptions.h"
#include "platform/lang/OverflowException.h"

namespace lang {
namespace {

constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* NotANumber = "TimeSpan does not accept floating point Not-a-Number values.";
constexpr const char* BadFormat = "Input string was not in a correct format.";

TimeSpan FromDoubleTicks(double ticks) {
    if (std::isnan(ticks)) throw ArgumentException(NotANumber);
    // The maximum tick count is no double: the nearest one, 2^63, stands for it and gives MaxValue, as in the
    // runtime; anything above overflows. -2^63 itself fits.
    constexpr double Limit = 9223372036854775808.0;
    // Infinity fails this test as well. The test must come before the cast below, because
    // converting a double outside the int64_t range is undefined behaviour.
    if (ticks > Limit || ticks < -Limit) throw OverflowException(TooLong);
    if (ticks == Limit) return TimeSpan::MaxValue();
    // The cast cuts toward zero: 1.9 gives 1 tick and -1.9 gives -1. Callers that want rounding do
    // it beforehand, as Multiply does.
    return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan Interval(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) throw ArgumentException(NotANumber);
    return FromDoubleTicks(value * static_cast<double>(ticksPerUnit));
}

void AppendPadded(std::string& out, uint64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

/// The first `count` of the seven fraction digits; `trim` drops trailing zeros (all of them for zero).
void AppendFraction(std::string& out, uint64_t fraction, int count, bool trim) {
    // Drops low digits without rounding: fraction 1239999 with count 3 becomes 123.
    for (int i = count; i < 7; ++i) fraction /= 10;
    if (trim) {
        while (count > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --count;
        }
        if (count == 0) return;
    }
    // Padding keeps the leading zeros that give a fraction its value: 50 ms is 500000 ticks and
    // must print as 0500000, not 500000.
    AppendPadded(out, fraction, count);
}

// A span as a sign and magnitudes, so the formatting code never meets a negative component.
struct Parts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction;
};

Parts Split(int64_t ticks) {
    const bool negative = ticks < 0;
    // Negating in unsigned arithmetic gives the right magnitude even for INT64_MIN, 2^63, where
    // signed negation would overflow.
    const uint64_t t = negative ? uint64_t{0} - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t perSecond = static_cast<uint64_t>(TimeSpan::TicksPerSecond);
    return Parts{negative,
                 t / static_cast<uint64_t>(TimeSpan::TicksPerDay),
                 t / static_cast<uint64_t>(TimeSpan::TicksPerHour) % 24,
                 t / static_cast<uint64_t>(TimeSpan::TicksPerMinute) % 60,
                 t / perSecond % 60,
                 t % perSecond};
}

enum class Fraction { WhenAny, Trimmed, Always };

/// [-][d<daySeparator>]h:mm:ss[.fraction], the standard forms.
void AppendStandard(std::string& out, const Parts& p, char daySeparator, bool alwaysDays, int hourWidth,
                    Fraction fraction) {
    if (p.negative) out += '-';
    if (alwaysDays || p.days != 0) {
        out += std::to_string(p.days);
        out += daySeparator;
    }
    AppendPadded(out, p.hours, hourWidth);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (fraction == Fraction::Always || p.fraction != 0) {
        out += '.';
        AppendFraction(out, p.fraction, 7, fraction == Fraction::Trimmed);
    }
}

int RepeatCount(std::string_view format, size_t at) {
    size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

void FormatCustom(std::string& out, const Parts& p, std::string_view format) {
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int length = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                // A run of one letter is a single field whose length is the minimum width: 5 hours
                // print as 5 for h and 05 for hh.
                length = RepeatCount(format, i);
                if (length > 2) throw FormatException(BadFormat);
                AppendPadded(out, ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds, length);
                break;
            }
            case 'f':
            case 'F':
                length = RepeatCount(format, i);
                if (length > 7) throw FormatException(BadFormat);
                AppendFraction(out, p.fraction, length, ch == 'F');
                break;
            case 'd':
                length = RepeatCount(format, i);
                if (length > 8) throw FormatException(BadFormat);
                // The width only pads, so 123 days print in full even for a single d.
                AppendPadded(out, p.days, length);
                break;
            case '\'':
            case '"': {
                const size_t close = format.find(ch, i + 1);
                if (close == std::string_view::npos) throw FormatException(BadFormat);
                out.append(format.substr(i + 1, close - i - 1));
                // Counts both quotes, so the scan resumes after the closing one: 'abc' advances by
                // 5 and appends 3 characters.
                length = static_cast<int>(close - i + 1);
                break;
            }
            case '%':
                // "%h" is the custom field h alone.
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException(BadFormat);
                // The recursive call sees one character only, so a quote or backslash after % has
                // nothing to pair with and throws.
                FormatCustom(out, p, format.substr(i + 1, 1));
                length = 2;
                break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatException(BadFormat);
                out += format[i + 1];
                length = 2;
                break;
            default:
                throw FormatException(BadFormat);
        }
        i += static_cast<size_t>(length);
    }
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widening before multiplying keeps the sum exact for any int arguments; only the later
    // scaling to ticks can overflow, so the limit is tested in whole seconds first.
    const int64_t total = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond) {
        throw ArgumentOutOfRangeException("", TooLong);
    }
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Even INT_MAX days is about 1.9e17 ms, well inside int64_t, so this sum cannot overflow.
    // Mixed signs are fine: 1 day and -1 hour make 23 hours.
    const int64_t totalMs =
        ((int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000) +
        milliseconds;
    if (totalMs > INT64_MAX / TicksPerMillisecond || totalMs < INT64_MIN / TicksPerMillisecond) {
        throw ArgumentOutOfRangeException("", TooLong);
    }
    ticks_ = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) {
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) throw OverflowException(TooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) throw OverflowException(TooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Multiply(double factor) const {
    if (std::isnan(factor)) throw ArgumentException(NotANumber, "factor");
    // In the default rounding mode halves go to the even neighbour: 5 ticks x 0.5 is 2.5 and gives
    // 2, 7 x 0.5 is 3.5 and gives 4. Spans beyond 2^53 ticks may lose low digits in the conversion
    // to double, even with factor 1.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::Divide(double divisor) const {
    if (std::isnan(divisor)) throw ArgumentException(NotANumber, "divisor");
    // Dividing a nonzero span by zero gives infinity, which ends as OverflowException; zero
    // divided by zero gives NaN and so ArgumentException.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(ticks_) / divisor));
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    const Parts p = Split(ticks_);
    std::string out;
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        AppendStandard(out, p, '.', false, 2, Fraction::WhenAny);
    } else if (format == "g") {
        AppendStandard(out, p, ':', false, 1, Fraction::Trimmed);
    } else if (format == "G") {
        AppendStandard(out, p, ':', true, 2, Fraction::Always);
    } else if (format.size() == 1) {
        throw FormatException(BadFormat);  // a single letter is a standard format, and no other is known
    } else {
        // No sign is written here, so a caller who needs one must add it. If the format proves bad
        // halfway, the partial text is discarded with the local string.
        FormatCustom(out, p, format);
    }
    return out;
}

}  // namespace lang
