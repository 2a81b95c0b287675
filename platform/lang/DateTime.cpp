/*
 * Keeps a date and time in one 64-bit word: 100 ns ticks since 0001-01-01 in the low bits, the
 * kind in the bits above. Day counts are turned into year, month and day and back by plain
 * arithmetic. A local value stores no offset; it is looked up in the machine's zone data when
 * needed, and a separate kind marks the first pass of a repeated hour. The zone helpers rely on
 * tzset() having run, so the DateTime methods that lead to them call it first. Formatting walks a
 * pattern field by field, while parsing fills a ParsedText that TryParse checks and turns into
 * ticks.
 */
#include "platform/lang/DateTime.h"

// Index
//   Calendar    days <-> year, month, day (proleptic Gregorian)
//   Time zone   offsets of the machine's zone through localtime_r
//   DateTime    construction, arithmetic, conversion, binary form
//   Text        standard and custom formats, ISO parsing

#include <cmath>
#include <ctime>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace lang {
namespace {

constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr int64_t TicksCeiling = int64_t{1} << 62;  ///< where a negative local binary value wraps to
// Days from 0001-01-01 to 10000-01-01: 9999 * 365 plus 2424 leap days.
constexpr int64_t DaysTo10000 = 3'652'059;
// Days from 0001-01-01 to 1970-01-01: 1969 * 365 plus 477 leap days.
constexpr int64_t DaysTo1970 = 719'162;
constexpr const char* OutOfRangeAdd =
    "The added or subtracted value results in an un-representable DateTime.";
constexpr const char* BadDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
constexpr const char* BadTime = "Hour, Minute, and Second parameters describe an un-representable DateTime.";
constexpr const char* BadBinary =
    "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
    "DateTime.MaxValue.Ticks.";
constexpr const char* BadFormat = "Input string was not in a correct format.";

// Rounds down where C++ division rounds toward zero: -1 / 10 gives -1, not 0. OffsetAtUtc needs
// this because it is also asked about instants a day before the calendar starts.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// ============================================================================================
// Calendar
// ============================================================================================

/// Days since 0001-01-01 of a valid date.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // The year is taken to start in March, so January and February belong to the year before. A
    // leap day then comes last and shifts no later month.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yoe = year - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 31 for April, 61
    // for May, 306 for January.
    const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, always 146097 days. The constants move day 0 from 0000-03-01 to
    // 0001-01-01: that date has doe 306, and 306 - 719468 + 719162 = 0.
    return era * 146097 + doe - 719468 + DaysTo1970;
}

// The inverse of DaysFromCivil, through the same years that start in March.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days - DaysTo1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes
    // 146096 - 100 + 4 - 1 = 145999 and gives year 399; undivided by this correction it would give
    // 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 = 1,
    // April.
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months 10 and 11 are January and February, which is why the next line adds a year for them.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// The year and month are tested first because DaysInMonth throws on bad ones, and TryParse needs a
// plain false here.
bool ValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

// ============================================================================================
// Time zone
// ============================================================================================

struct ZoneOffset {
    int64_t ticks = 0;
    bool daylight = false;
};

/// Offset of local time from UTC at a UTC instant, in whole minutes: the zone data's local mean times
/// (Berlin's +0:53:28 before 1893) lose their seconds, as the runtime's zone offsets do. The caller runs
/// tzset() first.
ZoneOffset OffsetAtUtc(int64_t utcTicks) {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks, TimeSpan::TicksPerSecond) -
                                                         UnixEpochTicks / TimeSpan::TicksPerSecond);
    std::tm local{};
    // A failed lookup counts as an offset of zero, the same as UTC.
    if (localtime_r(&seconds, &local) == nullptr) return {};
    const int64_t minutes = static_cast<int64_t>(local.tm_gmtoff) / 60;  // toward zero
    return {minutes * TimeSpan::TicksPerMinute, local.tm_isdst > 0};
}

/// Offset to take off a local time to reach UTC. In a repeated hour `firstPass` picks the earlier
/// instant; a clock time in a skipped hour takes the offset before the change (Berlin's 02:30 on the
/// spring day is 01:30Z, which reads back as 03:30), as the runtime the stored dates come from does.
int64_t LocalToUtcOffset(int64_t localTicks, bool firstPass) {
    // The local ticks are used as if they were UTC. Zone offsets are well under a day, so the two
    // probes still fall on either side of the true instant, and equal offsets end the search for
    // nearly all times.
    const int64_t before = OffsetAtUtc(localTicks - TicksPerDay).ticks;
    const int64_t after = OffsetAtUtc(localTicks + TicksPerDay).ticks;
    if (before == after) return before;
    // An offset fits when taking it off leads to an instant at which the zone really has that
    // offset. Berlin's 02:30 on the autumn change day fits both: +2 leads to 00:30Z and +1 to
    // 01:30Z. In the skipped spring hour neither fits, and the last line decides.
    const bool beforeFits = OffsetAtUtc(localTicks - before).ticks == before;
    const bool afterFits = OffsetAtUtc(localTicks - after).ticks == after;
    if (beforeFits && afterFits) return firstPass ? before : after;
    if (afterFits && !beforeFits) return after;
    return before;
}

/// Local ticks of a UTC instant (not clamped) and whether they are the first pass of a repeated hour.
int64_t UtcToLocal(int64_t utcTicks, bool& firstPass) {
    const int64_t offset = OffsetAtUtc(utcTicks).ticks;
    const int64_t local = utcTicks + offset;
    // Outside a repeated hour both calls give the same offset, so this is false. For Berlin's
    // 00:30Z on the autumn change day the offset is +2, the second pass would give +1 and the
    // first gives +2, so the mark is set.
    firstPass = LocalToUtcOffset(local, false) != offset && LocalToUtcOffset(local, true) == offset;
    return local;
}

// ============================================================================================
// Text helpers
// ============================================================================================

constexpr const char* DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
constexpr const char* DayAbbreviations[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* MonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The width is a minimum and nothing is cut: 7 at width 2 gives 07, while 2024 at width 3 stays
// 2024.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

/// "+hh:mm" (long), "+hh" (two) or "+h" (one) of an offset in ticks.
void AppendOffset(std::string& out, int64_t offsetTicks, int length) {
    out += offsetTicks < 0 ? '-' : '+';
    // The sign is already written, so the minutes are taken from the absolute value: -03:30 is 210
    // minutes, written as 03 and 30.
    const int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    if (length <= 1) {
        out += std::to_string(minutes / 60);
        return;
    }
    AppendPadded(out, minutes / 60, 2);
    if (length >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

// Length of the run of equal characters that starts at `at`, which must lie inside the format. It
// is at least 1, so the formatting loop always moves on.
int RepeatCount(std::string_view format, size_t at) {
    size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

// Maps a one-letter format to the custom pattern that AppendCustom reads. An empty result means
// the letter is unknown, and ToString throws on it.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
        case 'r':
        case 'R':
            // The quotes matter: without them the M of GMT would print as the month.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

// ============================================================================================
// Parsing helpers
// ============================================================================================

struct Cursor {
    std::string_view text;
    size_t at = 0;

    bool End() const { return at >= text.size(); }
    // Gives a NUL at the end, so Take and the tests on separators simply fail there instead of
    // reading past the text.
    char Peek() const { return End() ? '\0' : text[at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    /// Reads between min and max digits.
    bool Digits(int min, int max, int& value) {
        value = 0;
        int count = 0;
        // Stops at max even when more digits follow and leaves them to the caller's next step. The
        // callers ask for four digits at most, so the value cannot overflow. After a failure the
        // cursor may have moved, and the callers then give up on the whole text.
        while (count < max && !End() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        return count >= min;
    }
};

// The numbers as they were read. Only their digit counts have been checked so far; TryParse tests
// the ranges. The offset has a meaning only when the zone is Offset.
struct ParsedText {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  ///< ticks below the second
    enum class Zone { None, Utc, Offset } zone = Zone::None;
    int64_t offsetTicks = 0;
};

// Reads H:mm or HH:mm, then optional seconds, a fraction only after seconds, and a zone if
// allowed. It may stop before the end of the text; ParseText rejects whatever is left.
bool ParseTimeAndZone(Cursor& c, ParsedText& p, bool allowZone) {
    if (!c.Digits(1, 2, p.hour) || !c.Take(':') || !c.Digits(2, 2, p.minute)) return false;
    if (c.Take(':')) {
        if (!c.Digits(2, 2, p.second)) return false;
        if (c.Peek() == '.' || c.Peek() == ',') {
            ++c.at;
            int count = 0;
            int64_t fraction = 0;
            while (!c.End() && c.Peek() >= '0' && c.Peek() <= '9') {
                // A tick is the seventh decimal. Further digits are read but dropped without
                // rounding, so .12345678 gives 1234567.
                if (count < 7) {
                    fraction = fraction * 10 + (c.Peek() - '0');
                    ++count;
                }
                ++c.at;
            }
            if (count == 0) return false;
            // Scales a short fraction up to ticks: .5 is read as 5 and becomes 5,000,000.
            for (; count < 7; ++count) fraction *= 10;
            p.fraction = fraction;
        }
    }
    if (!allowZone) return true;
    if (c.Take('Z') || c.Take('z')) {
        p.zone = ParsedText::Zone::Utc;
    } else if (c.Peek() == '+' || c.Peek() == '-') {
        const bool negative = c.Peek() == '-';
        ++c.at;
        int hours = 0;
        int minutes = 0;
        if (!c.Digits(2, 2, hours)) return false;
        // After the two hour digits come a colon and minutes, minutes alone, or the end: +05:30,
        // +0530 and +05 are all read.
        if (c.Take(':')) {
            if (!c.Digits(2, 2, minutes)) return false;
        } else if (!c.End()) {
            if (!c.Digits(2, 2, minutes)) return false;
        }
        if (hours > 14 || minutes > 59) return false;
        const int64_t offset = (int64_t{hours} * 60 + minutes) * TimeSpan::TicksPerMinute;
        p.zone = ParsedText::Zone::Offset;
        // The sign covers hours and minutes together, so -03:30 is minus 210 minutes.
        p.offsetTicks = negative ? -offset : offset;
    }
    return true;
}

bool ParseText(std::string_view text, ParsedText& p) {
    Cursor c{text};
    int first = 0;
    // The first number decides the form: four digits followed by a dash start a year-first date,
    // and anything else has to be a month.
    if (!c.Digits(1, 4, first)) return false;
    if (c.at == 4 && c.Peek() == '-') {
        // yyyy-MM-dd[(T| )HH:mm[:ss[.fffffff]][zone]]
        p.year = first;
        if (!c.Take('-') || !c.Digits(2, 2, p.month) || !c.Take('-') || !c.Digits(2, 2, p.day)) return false;
        if (c.End()) return true;
        if (!c.Take('T') && !c.Take(' ')) return false;
        if (!ParseTimeAndZone(c, p, true)) return false;
    } else {
        // M/d/yyyy[ H:mm[:ss]]
        p.month = first;
        // The first number was read with up to four digits, so a month of three or four digits is
        // turned away here.
        if (c.at > 2 || !c.Take('/') || !c.Digits(1, 2, p.day) || !c.Take('/') || !c.Digits(4, 4, p.year)) {
            return false;
        }
        if (c.End()) return true;
        if (!c.Take(' ') || !ParseTimeAndZone(c, p, false)) return false;
    }
    // Text left over makes the whole parse fail, such as a Z after the month-first form, which
    // takes no zone.
    return c.End();
}

}  // namespace

// ============================================================================================
// DateTime
// ============================================================================================

DateTime::DateTime(int64_t ticks, DateTimeKind kind) {
    // Checked before packing, because ticks outside the calendar could reach into the bits that
    // hold the kind.
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException(
            "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    data_ = static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << KindShift);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    if (!ValidDate(year, month, day)) throw ArgumentOutOfRangeException("", BadDate);
    // Neither 24:00 nor a 60th second is accepted, so the parts always add up to less than one
    // day.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException("", BadTime);
    }
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    }
    const int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                          millisecond * TimeSpan::TicksPerMillisecond;
    data_ = static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << KindShift);
}

DateTime DateTime::UtcNow() {
    return DateTime(Clock::UtcNowTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    // The instant comes from Clock, so a clock set there moves Now and Today too, but the zone is
    // still the machine's.
    return LocalFromUtcTicks(Clock::UtcNowTicks());
}

DateTime DateTime::Today() {
    return Now().Date();
}

// By these tests 2024 and 2000 are leap years and 1900 is not.
bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

DateTimeKind DateTime::Kind() const {
    // Both local patterns, with and without the first-pass mark, fall to the default, so callers
    // see them as the same kind.
    switch (data_ & ~TicksMask) {
        case 0:
            return DateTimeKind::Unspecified;
        case KindUtc:
            return DateTimeKind::Utc;
        default:
            return DateTimeKind::Local;
    }
}

DateTime DateTime::LocalFromUtcTicks(int64_t utcTicks) {
    // localtime_r is not required to read the zone setting by itself, so it is loaded here before
    // the helpers run.
    tzset();
    bool firstPass = false;
    const int64_t local = UtcToLocal(utcTicks, firstPass);
    // Near either end of the calendar the offset can push the local time outside it. The result is
    // then held at the limit instead of throwing.
    if (local > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Local);
    if (local < MinTicks) return DateTime(MinTicks, DateTimeKind::Local);
    return FromData(static_cast<uint64_t>(local) | (firstPass ? KindLocalFirstPass : KindLocal));
}

int64_t DateTime::LocalOffsetTicks() const {
    tzset();
    // The ticks are read as local clock time whatever the kind, so an Unspecified value gets the
    // machine's offset. Only the first-pass mark selects the earlier instant of a repeated hour.
    return LocalToUtcOffset(Ticks(), (data_ & ~TicksMask) == KindLocalFirstPass);
}

int64_t DateTime::ToBinary() const {
    // Utc and Unspecified values are stored as they are; only local ones depend on the zone.
    if ((data_ & KindLocal) == 0) return static_cast<int64_t>(data_);
    // A local value is stored as its UTC instant, so a machine in another zone reads the same
    // moment. The first-pass mark is not written, since FromBinary works it out again from the
    // instant.
    int64_t stored = Ticks() - LocalOffsetTicks();
    // A negative number would overwrite the kind bits, so it wraps to the top of the tick range.
    // 00:30 on the first day at +01:00 is 30 minutes below zero and is stored as 2^62 -
    // 18,000,000,000.
    if (stored < 0) stored += TicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(stored) | KindLocal);
}

DateTime DateTime::FromBinary(int64_t dateData) {
    const uint64_t data = static_cast<uint64_t>(dateData);
    if ((data & KindLocal) == 0) {
        if (static_cast<int64_t>(data & TicksMask) > MaxTicks) throw ArgumentException(BadBinary, "dateData");
        return FromData(data);
    }
    int64_t ticks = static_cast<int64_t>(data & TicksMask);
    // Stored UTC ticks below zero were wrapped to the top of the range.
    if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
    tzset();
    bool firstPass = false;
    // An instant outside the calendar takes the offset found at the nearest end. Where that is
    // +01:00, 30 minutes below zero comes back as 00:30 on the first day.
    if (ticks < MinTicks) {
        ticks += LocalToUtcOffset(MinTicks, false);
    } else if (ticks > MaxTicks) {
        ticks += LocalToUtcOffset(MaxTicks, false);
    } else {
        ticks = UtcToLocal(ticks, firstPass);
    }
    // Small times wrap to the previous day's clock time rather than fail.
    if (ticks < 0) ticks += TicksPerDay;
    // The checks come after the conversion, because a stored instant may lie outside the calendar
    // while its local time lies inside.
    if (ticks < MinTicks || ticks > MaxTicks) throw ArgumentException(BadBinary, "dateData");
    return FromData(static_cast<uint64_t>(ticks) | (firstPass ? KindLocalFirstPass : KindLocal));
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t Min = -62'135'596'800;
    constexpr int64_t Max = 253'402'300'799;
    // The limits are the first second of year 1 and the last of year 9999. Testing them before the
    // multiplication also keeps it from overflowing.
    if (seconds < Min || seconds > Max) {
        throw ArgumentOutOfRangeException(
            "seconds", "Valid values are between -62135596800 and 253402300799, inclusive.");
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t Min = -62'135'596'800'000;
    constexpr int64_t Max = 253'402'300'799'999;
    // The same span as for seconds, up to the last millisecond of year 9999.
    if (milliseconds < Min || milliseconds > Max) {
        throw ArgumentOutOfRangeException(
            "milliseconds", "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    // Each side is divided on its own, so times before 1970 round down: half a second before it
    // gives -1, where dividing the difference would give 0.
    return ToUniversalTime().Ticks() / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    // Rounds down in the same way: one tick before 1970 is -1 ms.
    return ToUniversalTime().Ticks() / TimeSpan::TicksPerMillisecond -
           UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Date() const {
    const int64_t ticks = Ticks();
    // Drops the time of day and keeps the kind bits unchanged, the first-pass mark included.
    return FromData(static_cast<uint64_t>(ticks - ticks % TicksPerDay) | (data_ & ~TicksMask));
}

void DateTime::DateParts(int& year, int& month, int& day) const {
    CivilFromDays(Ticks() / TicksPerDay, year, month, day);
}

// Year, Month and Day each run the full conversion; code that needs more than one of them can call
// DateParts once.
int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    DateParts(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    DateParts(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    DateParts(y, m, d);
    return d;
}

// Sunday is 0, in step with DayNames. The first day of 1970 is day 719162, and 719163 % 7 = 4, a
// Thursday.
lang::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<lang::DayOfWeek>((Ticks() / TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y = 0, m = 0, d = 0;
    DateParts(y, m, d);
    // Counts from 1, so 1 January gives 1 and 1 February gives 32.
    return static_cast<int>(Ticks() / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    const int64_t now = Ticks();
    // The limits are compared with the argument alone because now + ticks could overflow for a
    // large argument.
    if (ticks > MaxTicks - now || ticks < -now) throw ArgumentOutOfRangeException("value", OutOfRangeAdd);
    // Moves the clock reading without asking the zone: 24 hours added to a local time across an
    // offset change give the same clock time on the next day.
    return FromData(static_cast<uint64_t>(now + ticks) | (data_ & ~TicksMask));
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const int64_t now = Ticks();
    const int64_t ticks = value.Ticks();
    // The value is not negated and passed to AddTicks, since the smallest 64-bit integer has no
    // positive counterpart. These limits keep now - ticks inside the calendar.
    if (ticks < now - MaxTicks || ticks > now) throw ArgumentOutOfRangeException("value", OutOfRangeAdd);
    return FromData(static_cast<uint64_t>(now - ticks) | (data_ & ~TicksMask));
}

namespace {
/// value x unit keeping whole ticks; |value| beyond the calendar's span (or NaN) throws.
int64_t UnitsToTicks(double value, int64_t ticksPerUnit) {
    const double maxUnits = static_cast<double>(DaysTo10000 * TicksPerDay / ticksPerUnit);
    // Written as a negated comparison so that NaN, for which every comparison is false, throws as
    // well.
    if (!(std::fabs(value) <= maxUnits)) throw ArgumentOutOfRangeException("value", OutOfRangeAdd);
    // Whole units are multiplied as integers, because a double cannot hold every tick count of
    // this size exactly. 1.5 days is 864,000,000,000 plus 432,000,000,000 ticks; for -1.5 both
    // parts are negative. Anything below one tick is dropped.
    const double integral = std::trunc(value);
    const double fraction = value - integral;
    return static_cast<int64_t>(integral) * ticksPerUnit +
           static_cast<int64_t>(fraction * static_cast<double>(ticksPerUnit));
}
}  // namespace

// Fractions count in this and the next four methods: 0.5 ms adds 5,000 ticks. UnitsToTicks limits
// the amount, and AddTicks then checks the resulting date.
DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(UnitsToTicks(value, TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    // Tested first, so the sum below stays far from the limits of int.
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    }
    int y = 0, m = 0, d = 0;
    DateParts(y, m, d);
    // Months counted from January of the current year, which is 0; a negative index lies in an
    // earlier year.
    const int index = m - 1 + months;
    if (index >= 0) {
        m = index % 12 + 1;
        y += index / 12;
    } else {
        // Shifted because C++ remainders of negative numbers are not positive. Index -1 gives
        // month 12 + 0 = 12 and year -12 / 12 = -1; index -12 gives 12 - 11 = 1 and -23 / 12 = -1.
        m = 12 + (index + 1) % 12;
        y += (index - 11) / 12;
    }
    // Must come before DaysInMonth, which would throw about the year instead of the months
    // argument.
    if (y < 1 || y > 9999) throw ArgumentOutOfRangeException("months", OutOfRangeAdd);
    // The day is cut to the length of the new month: 31 January plus one month is 28 or 29
    // February. Going back one month then gives the 28th or 29th, not the 31st.
    d = std::min(d, DaysInMonth(y, m));
    const int64_t ticks = DaysFromCivil(y, m, d) * TicksPerDay + Ticks() % TicksPerDay;
    return FromData(static_cast<uint64_t>(ticks) | (data_ & ~TicksMask));
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException("years", "Years value must be between +/-10000.");
    int y = 0, m = 0, d = 0;
    DateParts(y, m, d);
    y += years;
    if (y < 1 || y > 9999) throw ArgumentOutOfRangeException("years", OutOfRangeAdd);
    // 29 February becomes the 28th in a year without one; other days exist in each year.
    if (m == 2 && d == 29 && !IsLeapYear(y)) d = 28;
    const int64_t ticks = DaysFromCivil(y, m, d) * TicksPerDay + Ticks() % TicksPerDay;
    return FromData(static_cast<uint64_t>(ticks) | (data_ & ~TicksMask));
}

DateTime DateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc) return *this;
    // An Unspecified value is treated as local time here.
    int64_t utc = Ticks() - LocalOffsetTicks();
    // Held at the ends of the calendar instead of throwing, so a local time next to a limit may
    // not convert back to itself.
    if (utc > MaxTicks) utc = MaxTicks;
    if (utc < MinTicks) utc = MinTicks;
    return DateTime(utc, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // An Unspecified value is treated as UTC here, the opposite of ToUniversalTime, so the offset
    // is applied in both directions.
    if (Kind() == DateTimeKind::Local) return *this;
    return LocalFromUtcTicks(Ticks());
}

// ============================================================================================
// Text
// ============================================================================================

std::string DateTime::ToString() const {
    return ToString("G");
}

// No text means "G", one character is a standard format, and anything longer is a custom pattern.
// So "d" gives the short date, and the day alone needs "%d".
std::string DateTime::ToString(std::string_view format) const {
    DateTime value = *this;
    std::string_view pattern = format;
    if (format.empty()) {
        pattern = StandardPattern('G');
    } else if (format.size() == 1) {
        pattern = StandardPattern(format[0]);
        if (pattern.empty()) throw FormatException(BadFormat);
        // "R" prints the clock time as it is, whatever the kind (the caller converts to UTC first); only "U"
        // converts.
        if (format[0] == 'U') value = ToUniversalTime();
    }
    std::string out;
    value.AppendCustom(out, pattern);
    return out;
}

// Each turn looks at one character, writes its field and sets length to the number of pattern
// characters used, by which the loop then moves on. Text is only added to `out`, which lets the %
// case call this method again for one field.
void DateTime::AppendCustom(std::string& out, std::string_view pattern) const {
    const DateTime& value = *this;
    int year = 0, month = 0, day = 0;
    value.DateParts(year, month, day);
    const int hour = value.Hour();
    // Ticks below the second, 0 to 9,999,999.
    const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        int length = 1;
        switch (ch) {
            case 'd':
                length = RepeatCount(pattern, i);
                // For the 7th, d gives 7 and dd gives 07; ddd gives the short day name, and four
                // or more the full one. M follows the same steps.
                if (length <= 2) {
                    AppendPadded(out, day, length);
                } else {
                    out += (length == 3 ? DayAbbreviations : DayNames)[static_cast<int>(value.DayOfWeek())];
                }
                break;
            case 'M':
                length = RepeatCount(pattern, i);
                if (length <= 2) {
                    AppendPadded(out, month, length);
                } else {
                    out += (length == 3 ? MonthAbbreviations : MonthNames)[month - 1];
                }
                break;
            case 'y':
                length = RepeatCount(pattern, i);
                // y and yy keep the last two digits, so 2005 gives 5 and 05. Longer runs print the
                // whole year padded to their length: year 33 under yyyy is 0033.
                AppendPadded(out, length <= 2 ? year % 100 : year, length);
                break;
            case 'h':
                length = RepeatCount(pattern, i);
                // On a 12-hour clock both midnight and noon are 12, and 13 is 1.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, std::min(length, 2));
                break;
            case 'H':
                length = RepeatCount(pattern, i);
                AppendPadded(out, hour, std::min(length, 2));
                break;
            case 'm':
                length = RepeatCount(pattern, i);
                AppendPadded(out, value.Minute(), std::min(length, 2));
                break;
            case 's':
                length = RepeatCount(pattern, i);
                AppendPadded(out, value.Second(), std::min(length, 2));
                break;
            case 'f':
            case 'F': {
                length = RepeatCount(pattern, i);
                if (length > 7) throw FormatException(BadFormat);
                int64_t digits = fraction;
                // Cuts the seven digits down to the length asked for, without rounding: 1,230,000
                // ticks under fff become 123.
                for (int k = length; k < 7; ++k) digits /= 10;
                int count = length;
                // F drops trailing zeros: 1,200,000 ticks under FFF become 120, then 12, and print
                // as two digits.
                if (ch == 'F') {
                    while (count > 0 && digits % 10 == 0) {
                        digits /= 10;
                        --count;
                    }
                    // Nothing to show: the point before the field goes too.
                    if (count == 0) {
                        if (!out.empty() && out.back() == '.') out.pop_back();
                        break;
                    }
                }
                // Padding to count restores leading zeros: 0.05 s under FFF is 50, then 5 with
                // count 2, printed as 05.
                AppendPadded(out, digits, count);
                break;
            }
            case 't':
                length = RepeatCount(pattern, i);
                out += length == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'K':
                // An Unspecified value writes nothing, and TryParse reads text without a zone back
                // as Unspecified.
                if (value.Kind() == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, value.LocalOffsetTicks(), 3);
                }
                break;
            case 'z':
                length = RepeatCount(pattern, i);
                // Unlike K, this writes the machine's offset for an Unspecified value too.
                AppendOffset(out, value.Kind() == DateTimeKind::Utc ? 0 : value.LocalOffsetTicks(), length);
                break;
            case 'g':
                length = RepeatCount(pattern, i);
                out += "A.D.";
                break;
            case '\'':
            case '"': {
                size_t k = i + 1;
                bool closed = false;
                while (k < pattern.size()) {
                    if (pattern[k] == ch) {
                        closed = true;
                        break;
                    }
                    // A backslash inside quotes is skipped and the next character copied as it is,
                    // so even the closing quote can be part of the text.
                    if (pattern[k] == '\\' && k + 1 < pattern.size()) ++k;
                    out += pattern[k++];
                }
                if (!closed) throw FormatException(BadFormat);
                // Counts both quotes: for 'T', k ends two past i and the length is 3.
                length = static_cast<int>(k - i + 1);
                break;
            }
            case '%':
                // "%d" is the custom field d alone.
                if (i + 1 >= pattern.size() || pattern[i + 1] == '%') throw FormatException(BadFormat);
                // Hands on a single character, and a second % was refused above, so the nesting
                // goes no deeper than one level.
                AppendCustom(out, pattern.substr(i + 1, 1));
                length = 2;
                break;
            case '\\':
                if (i + 1 >= pattern.size()) throw FormatException(BadFormat);
                out += pattern[i + 1];
                length = 2;
                break;
            default:
                // Separators such as / and : are copied as they stand.
                out += ch;
                break;
        }
        i += static_cast<size_t>(length);
    }
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
    DateTime result;
    if (!TryParse(text, result, styles)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    }
    return result;
}

// Blanks at both ends are ignored. Every failure returns false with `result` untouched, since it
// is assigned only just before a true return.
bool DateTime::TryParse(std::string_view text, DateTime& result, DateTimeStyles styles) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r')))
        text.remove_suffix(1);
    ParsedText p;
    // Digits yields no negative numbers, so the time parts need only upper limits. The date is
    // checked before DaysFromCivil, which expects a valid one.
    if (!ParseText(text, p) || !ValidDate(p.year, p.month, p.day) || p.hour > 23 || p.minute > 59 ||
        p.second > 59) {
        return false;
    }
    const int64_t ticks = DaysFromCivil(p.year, p.month, p.day) * TicksPerDay +
                          p.hour * TimeSpan::TicksPerHour + p.minute * TimeSpan::TicksPerMinute +
                          p.second * TimeSpan::TicksPerSecond + p.fraction;
    switch (p.zone) {
        case ParsedText::Zone::None:
            result = DateTime(ticks, DateTimeKind::Unspecified);
            return true;
        case ParsedText::Zone::Utc:
            // Text ending in Z stays UTC only under RoundtripKind; otherwise it is converted to
            // local time.
            result = styles == DateTimeStyles::RoundtripKind ? DateTime(ticks, DateTimeKind::Utc)
                                                             : LocalFromUtcTicks(ticks);
            return true;
        case ParsedText::Zone::Offset: {
            // The offset is taken off to reach UTC: 12:00+02:00 is 10:00 UTC. That can step
            // outside the calendar at either end, which counts as a failed parse. The result is
            // local whatever the styles.
            const int64_t utc = ticks - p.offsetTicks;
            if (utc < MinTicks || utc > MaxTicks) return false;
            result = LocalFromUtcTicks(utc);
            return true;
        }
    }
    return false;
}

// Only the name is given here, with no base and no fields.
void DescribeType(TypeBuilder<DateTime>& t) {
    t.Named("System.DateTime");
}

}  // namespace lang
