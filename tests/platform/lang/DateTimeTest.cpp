/*
 * Pins down how lang::DateTime stores, converts, computes, formats and parses dates, down to
 * single ticks and the exact texts of its exceptions. The tests mostly walk tables of cases, and
 * where local time matters they first install a named time zone with ENTER_ZONE, since the
 * conversions depend on the zone in force when they run. Expected local binaries come from
 * LocalBinaryOf or from literal numbers, so ToBinary and FromBinary are each checked against a
 * value they did not produce. Ticks and kind are compared separately, because equality of two
 * dates ignores the kind. The current time is tested on a manual clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/lang/Clock.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "tests/platform/lang/ExpectThrowMessage.h"
#include "tests/platform/lang/ScopedTimeZone.h"

using lang::DateTime;
using lang::DateTimeKind;
using lang::TimeSpan;

namespace {

constexpr DateTimeKind Utc = DateTimeKind::Utc;
constexpr DateTimeKind Local = DateTimeKind::Local;
constexpr DateTimeKind Unspecified = DateTimeKind::Unspecified;

// Builds the stored form of a local time from its UTC ticks by setting bit 63, so 0 becomes
// -9223372036854775808. The work is done unsigned to keep the sign bit out of signed arithmetic.
// UTC ticks below zero have to be passed in already raised by 2^62.
int64_t LocalBinaryOf(int64_t utcTicks) {
    return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | (uint64_t{1} << 63));
}

// Declares a variable that has to live until the end of the enclosing block, so the macro cannot
// be wrapped in a block of its own and fits only once per scope. GTEST_SKIP returns from the
// function: a missing zone inside a loop ends the whole test, including the cases still to come.
#define ENTER_ZONE(zone)                                                                   \
    ScopedTimeZone scopedZone(zone);                                                       \
    if (!scopedZone.Installed()) {                                                         \
        GTEST_SKIP() << "time zone data for " << (zone) << " is missing (package tzdata)"; \
    }

// The stored text of a date is this number: it must not change between versions or devices.
TEST(DateTime, ToBinaryGivesTheStoredFormAndFromBinaryReadsItBack) {
    struct Case {
        const char* zone;
        std::function<DateTime()> make;  // built inside the zone
        int64_t binary;
    };
    // The kind sits in the top two bits above the ticks. 2026-01-01 is 639028224000000000 ticks;
    // unspecified stores just that, while UTC adds 2^62 and gives 5250714242427387904. Noon in
    // Berlin on 15 January is stored as the ticks of 11:00 UTC. At the local minimum New York lies
    // behind UTC by 4:56, so its UTC ticks are 177600000000, above zero, and need no 2^62.
    const Case cases[] = {
        {"UTC", [] { return DateTime(); }, 0},
        {"Europe/Berlin", [] { return DateTime::MinValue(); }, 0},
        {"UTC", [] { return DateTime(2026, 1, 1, 0, 0, 0, Utc); }, INT64_C(5250714242427387904)},
        {"UTC", [] { return DateTime::SpecifyKind(DateTime::MaxValue(), Utc); },
         INT64_C(7767064994427387903)},
        {"Europe/Berlin", [] { return DateTime(2026, 1, 1, 0, 0, 0, Unspecified); },
         INT64_C(639028224000000000)},
        // Local: the ticks of the same UTC instant with the top bit set.
        {"Europe/Berlin", [] { return DateTime(2026, 1, 15, 12, 0, 0, Local); },
         INT64_C(-8584331320854775808)},
        {"Europe/Berlin", [] { return DateTime(2026, 7, 15, 12, 0, 0, Local); },
         INT64_C(-8584174972854775808)},
        {"America/New_York", [] { return DateTime(2026, 1, 15, 12, 0, 0, Local); },
         INT64_C(-8584331104854775808)},
        {"America/New_York", [] { return DateTime(2026, 7, 15, 12, 0, 0, Local); },
         INT64_C(-8584174756854775808)},
        // Local minimum: Berlin's local mean time (+0:53:28, cut to +0:53 as the runtime's zones have it)
        // puts the UTC ticks below zero, stored plus 2^62. Regression: the seconds were kept.
        {"Europe/Berlin", [] { return DateTime(0, Local); }, INT64_C(-4611686050227387904)},
        {"America/New_York", [] { return DateTime(0, Local); }, INT64_C(-9223371859254775808)},
    };
    for (const auto& c : cases) {
        ENTER_ZONE(c.zone);
        // Made only after the zone is installed, so that a local value and its conversion use the
        // zone of the case.
        const DateTime value = c.make();
        SCOPED_TRACE(std::string(c.zone) + " " + value.ToString("o"));
        EXPECT_EQ(value.ToBinary(), c.binary);
        // Reading in the same zone is what makes the clock ticks match again; in another zone the
        // same number would give that zone's clock time.
        const DateTime back = DateTime::FromBinary(c.binary);
        EXPECT_EQ(back.Ticks(), value.Ticks());
        // Checked apart from the ticks, as two dates with equal ticks and different kinds compare
        // equal.
        EXPECT_EQ(back.Kind(), value.Kind());
    }
}

TEST(DateTime, LocalBinaryOfOneInstantIsTheSameInEveryZone) {
    // The extra 1234567 ticks are a fraction finer than a millisecond, so any rounding on the way
    // to the binary form and back would show.
    const int64_t utcTicks = DateTime(2026, 3, 1, 8, 15, 30, Utc).AddTicks(1234567).Ticks();
    struct Case {
        const char* zone;
        int localHour;
        int localMinute;
    };
    // On 1 March Berlin and New York are still on winter time, while Lord Howe is on summer time,
    // 11 hours ahead. Kolkata is 5:30 ahead, which turns 8:15 into 13:45 and is the reason the
    // minute is compared as well.
    const Case cases[] = {
        {"UTC", 8, 15},         {"Europe/Berlin", 9, 15}, {"America/New_York", 3, 15},
        {"Asia/Tokyo", 17, 15}, {"Asia/Kolkata", 13, 45}, {"Australia/Lord_Howe", 19, 15},
    };
    for (const auto& c : cases) {
        ENTER_ZONE(c.zone);
        SCOPED_TRACE(c.zone);
        const DateTime local = DateTime(utcTicks, Utc).ToLocalTime();
        EXPECT_EQ(local.Kind(), Local);
        EXPECT_EQ(local.Hour(), c.localHour);
        EXPECT_EQ(local.Minute(), c.localMinute);
        EXPECT_EQ(local.ToBinary(), LocalBinaryOf(utcTicks));
        // Written in one zone, read in this one: the same instant in this zone's clock.
        const DateTime read = DateTime::FromBinary(LocalBinaryOf(utcTicks));
        EXPECT_EQ(read.Kind(), Local);
        EXPECT_EQ(read.Hour(), c.localHour);
        EXPECT_EQ(read.ToUniversalTime().Ticks(), utcTicks);
    }
}

TEST(DateTime, FromBinaryWrapsSmallLocalTimesAndRejectsOutOfRangeData) {
    // Ticks of a local binary near 2^62 stand for a UTC time below zero, stored as that time plus
    // 2^62.
    const int64_t ceiling = int64_t{1} << 62;
    {
        ENTER_ZONE("Europe/Berlin");
        // One hour before year 1 in UTC: +0:53 leaves -7 minutes, which wraps to 23:53.
        const DateTime wrapped = DateTime::FromBinary(LocalBinaryOf(ceiling - TimeSpan::TicksPerHour));
        EXPECT_EQ(wrapped.Kind(), Local);
        // 86400 - 420 is 85980 seconds, or 23:53 on the first day: a local time slightly below
        // zero moves up by one day instead of being rejected.
        EXPECT_EQ(wrapped.Ticks(), (86400 - 420) * TimeSpan::TicksPerSecond);
        // The old local mean time shows as whole minutes. The wrapped value above rests on the
        // same 53 minutes.
        EXPECT_EQ(DateTime(1800, 1, 1, 12, 0, 0, Local).ToString("zzz"), "+00:53");
    }
    const std::string message =
        "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
        "DateTime.MaxValue.Ticks. (Parameter 'dateData')";
    struct Case {
        const char* zone;
        int64_t binary;
    };
    // The first two cases hold one tick more than the maximum, as unspecified and as UTC. The
    // other two are in reach as UTC times and leave the range only through the zone's offset. In
    // the last one the local time is more than a day below zero, so moving it up by one day still
    // leaves it negative.
    const Case cases[] = {
        {"UTC", DateTime::MaxTicks + 1},
        {"UTC", static_cast<int64_t>((DateTime::MaxTicks + 1) | ceiling)},
        {"Europe/Berlin", LocalBinaryOf(DateTime::MaxTicks)},                      // + 1 hour passes the end
        {"America/New_York", LocalBinaryOf(ceiling - TimeSpan::TicksPerDay + 1)},  // -1 day - 5 hours
    };
    for (const auto& c : cases) {
        ENTER_ZONE(c.zone);
        SCOPED_TRACE(c.binary);
        ExpectThrowMessage<lang::ArgumentException>([&] { DateTime::FromBinary(c.binary); }, message);
    }
}

TEST(DateTime, RepeatedHourKeepsItsInstantAndSkippedHourUsesTheEarlierOffset) {
    struct Case {
        const char* zone;
        DateTime firstPassUtc;  // both map to the same local clock time
        DateTime secondPassUtc;
        const char* firstOffset;
        const char* secondOffset;
        // Built before the zone of the case is installed. That works because the value holds only
        // a clock time, and the offset is looked up at the conversion further down.
        DateTime skippedLocal;  // a clock time that never happens
        DateTime skippedAsUtc;
    };
    // When Berlin leaves summer time, 00:30 and 01:30 UTC both show as 02:30, first at +02:00 and
    // then at +01:00. In New York 05:30 and 06:30 UTC both show as 01:30.
    const Case cases[] = {
        {"Europe/Berlin", DateTime(2026, 10, 25, 0, 30, 0, Utc), DateTime(2026, 10, 25, 1, 30, 0, Utc),
         "+02:00", "+01:00", DateTime(2026, 3, 29, 2, 30, 0, Local), DateTime(2026, 3, 29, 1, 30, 0, Utc)},
        {"America/New_York", DateTime(2026, 11, 1, 5, 30, 0, Utc), DateTime(2026, 11, 1, 6, 30, 0, Utc),
         "-04:00", "-05:00", DateTime(2026, 3, 8, 2, 30, 0, Local), DateTime(2026, 3, 8, 7, 30, 0, Utc)},
    };
    for (const auto& c : cases) {
        ENTER_ZONE(c.zone);
        SCOPED_TRACE(c.zone);
        const DateTime first = c.firstPassUtc.ToLocalTime();
        const DateTime second = c.secondPassUtc.ToLocalTime();
        EXPECT_EQ(first.Ticks(), second.Ticks()) << "same clock time";
        // Both values have the same ticks and the same kind, so the way back to UTC works only if
        // ToLocalTime also records which pass the value belongs to.
        EXPECT_EQ(first.ToUniversalTime().Ticks(), c.firstPassUtc.Ticks());
        EXPECT_EQ(second.ToUniversalTime().Ticks(), c.secondPassUtc.Ticks());
        EXPECT_EQ(first.ToString("zzz"), c.firstOffset);
        EXPECT_EQ(second.ToString("zzz"), c.secondOffset);
        EXPECT_EQ(first.ToBinary(), LocalBinaryOf(c.firstPassUtc.Ticks()));
        EXPECT_EQ(second.ToBinary(), LocalBinaryOf(c.secondPassUtc.Ticks()));
        // The pass survives storage, because the binary form holds the UTC instant and not the
        // clock time.
        EXPECT_EQ(DateTime::FromBinary(first.ToBinary()).ToUniversalTime().Ticks(), c.firstPassUtc.Ticks());
        // The same clock time built from fields is taken as the second (standard-time) pass.
        const DateTime built = DateTime(first.Ticks(), Local);
        // Only ticks and kind went into this value, so the mark for the first pass is gone. Code
        // that rebuilds a local date from its ticks can therefore shift it by an hour.
        EXPECT_EQ(built.ToUniversalTime().Ticks(), c.secondPassUtc.Ticks());
        // Regression: the skipped clock time took the offset after the change (Berlin: 00:30Z, read back
        // as 01:30); the runtime the stored dates come from takes the one before, so it reads back an hour
        // later (03:30).
        EXPECT_EQ(c.skippedLocal.ToUniversalTime().Ticks(), c.skippedAsUtc.Ticks());
        // In New York the skipped 02:30 is taken at -05:00 and stored as 07:30 UTC. By then the
        // zone is at -04:00, so it reads back as 03:30.
        const DateTime readBack = DateTime::FromBinary(c.skippedLocal.ToBinary());
        EXPECT_EQ(readBack.Ticks(), c.skippedLocal.AddHours(1).Ticks());
    }
}

TEST(DateTime, ComponentsFollowTheGregorianCalendar) {
    struct Case {
        DateTime value;
        int64_t daysSinceYear1;  // from an independent calendar
        int year, month, day, hour, minute, second, millisecond;
        lang::DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The rows cover the first day, the Unix epoch, a leap day (day 60 of its year), the last day
    // of an ordinary year and the maximum, whose fraction of .9999999 seconds gives 999
    // milliseconds by cutting, not rounding.
    const Case cases[] = {
        {DateTime(1, 1, 1), 0, 1, 1, 1, 0, 0, 0, 0, lang::DayOfWeek::Monday, 1},
        {DateTime(1970, 1, 1), 719162, 1970, 1, 1, 0, 0, 0, 0, lang::DayOfWeek::Thursday, 1},
        {DateTime(2024, 2, 29, 13, 45, 30, 123), 738944, 2024, 2, 29, 13, 45, 30, 123,
         lang::DayOfWeek::Thursday, 60},
        {DateTime(2026, 1, 5, 14, 3, 7), 739620, 2026, 1, 5, 14, 3, 7, 0, lang::DayOfWeek::Monday, 5},
        {DateTime(2026, 12, 31), 739980, 2026, 12, 31, 0, 0, 0, 0, lang::DayOfWeek::Thursday, 365},
        {DateTime::MaxValue(), 3652058, 9999, 12, 31, 23, 59, 59, 999, lang::DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString("o"));
        // Integer division drops the time of day and leaves whole days, counted from 0 on 1
        // January of year 1.
        EXPECT_EQ(c.value.Ticks() / TimeSpan::TicksPerDay, c.daysSinceYear1);
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.Hour(), c.hour);
        EXPECT_EQ(c.value.Minute(), c.minute);
        EXPECT_EQ(c.value.Second(), c.second);
        EXPECT_EQ(c.value.Millisecond(), c.millisecond);
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.value.Date().Ticks(), c.daysSinceYear1 * TimeSpan::TicksPerDay);
        EXPECT_EQ(c.value.TimeOfDay().Ticks(), c.value.Ticks() - c.daysSinceYear1 * TimeSpan::TicksPerDay);
    }
    // 719162 days of 864000000000 ticks each, the day count of the 1970 row above.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), lang::UnixEpochTicks);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    // A century year is a leap year only if 400 divides it, so 1900 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(DateTime, ArithmeticClampsDaysKeepsKindAndRejectsUnrepresentableResults) {
    struct Case {
        DateTime actual;
        DateTime expected;
    };
    const DateTime newYear(2026, 1, 1, 0, 0, 0, Utc);
    // Month steps keep the day where they can and otherwise take the last day of the month, so 31
    // January plus one month is 29 February in 2024 and 28 in 2023. Thirteen months back from
    // January 2026 crosses two year ends. Fractions finer than a tick are cut: 0.00015 ms is 1.5
    // ticks and adds 1.
    const Case cases[] = {
        {DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29)},
        {DateTime(2026, 1, 15).AddMonths(-13), DateTime(2024, 12, 15)},
        {DateTime(2026, 12, 15).AddMonths(1), DateTime(2027, 1, 15)},
        {DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29)},
        {newYear.AddSeconds(1.5), DateTime(newYear.Ticks() + 15'000'000)},
        {newYear.AddDays(-0.5), DateTime(2025, 12, 31, 12, 0, 0)},
        {newYear.AddMilliseconds(0.00015), DateTime(newYear.Ticks() + 1)},
        {newYear.AddMinutes(90), DateTime(2026, 1, 1, 1, 30, 0)},
        {newYear.AddHours(-25), DateTime(2025, 12, 30, 23, 0, 0)},
        {newYear + TimeSpan::FromDays(31), DateTime(2026, 2, 1)},
        {newYear - TimeSpan(1, 0, 0), DateTime(2025, 12, 31, 23, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.ToString("o"));
        // Several expected dates are built without a kind, so only the ticks can be compared here;
        // the kind is checked separately below.
        EXPECT_EQ(c.actual.Ticks(), c.expected.Ticks());
    }
    EXPECT_EQ(newYear.AddDays(1).Kind(), Utc);
    EXPECT_EQ(newYear.AddMonths(1).Kind(), Utc);
    EXPECT_EQ(DateTime(2026, 1, 2) - DateTime(2026, 1, 1), TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime(2026, 1, 1) - DateTime(2026, 1, 2), TimeSpan::FromDays(-1));
    // Comparison looks at ticks only, as the original did.
    EXPECT_EQ(DateTime(newYear.Ticks(), Local), newYear);
    // Nothing is converted to a common zone before comparing, even when the kinds differ.
    EXPECT_LT(DateTime(2025, 1, 1, 0, 0, 0, Utc), DateTime(2026, 1, 1, 0, 0, 0, Unspecified));

    const std::string unrepresentable =
        "The added or subtracted value results in an un-representable DateTime.";
    using Range = lang::ArgumentOutOfRangeException;
    ExpectThrowMessage<Range>([] { DateTime::MaxValue().AddTicks(1); },
                              unrepresentable + " (Parameter 'value')");
    ExpectThrowMessage<Range>([] { DateTime::MinValue().AddDays(-1); },
                              unrepresentable + " (Parameter 'value')");
    ExpectThrowMessage<Range>([] { DateTime::MinValue() - TimeSpan(1); },
                              unrepresentable + " (Parameter 'value')");
    // Subtracting a negative span moves the date forward, here far beyond the maximum.
    ExpectThrowMessage<Range>([] { DateTime::MaxValue() - TimeSpan::MinValue(); },
                              unrepresentable + " (Parameter 'value')");
    // NaN compares false with both a lower and an upper limit, so a plain range check would not
    // catch it.
    ExpectThrowMessage<Range>([] { DateTime().AddDays(std::nan("")); },
                              unrepresentable + " (Parameter 'value')");
    // The result would lie in the year 10000. The message names months here, not value as in the
    // cases above.
    ExpectThrowMessage<Range>([] { DateTime(9999, 12, 1).AddMonths(1); },
                              unrepresentable + " (Parameter 'months')");
    // The limit on the argument comes first: the result would be unrepresentable as well, but the
    // message is about the number of months.
    ExpectThrowMessage<Range>([] { DateTime().AddMonths(120001); },
                              "Months value must be between +/-120000. (Parameter 'months')");
    ExpectThrowMessage<Range>([] { DateTime(2026, 2, 29); },
                              "Year, Month, and Day parameters describe an un-representable DateTime.");
    // Hour 24 is refused and does not roll over to midnight of the next day.
    ExpectThrowMessage<Range>([] { DateTime(2026, 1, 1, 24, 0, 0); },
                              "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    ExpectThrowMessage<Range>(
        [] { DateTime(DateTime::MaxTicks + 1); },
        "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. (Parameter 'ticks')");
}

TEST(DateTime, FormatsWithInvariantNames) {
    ENTER_ZONE("Europe/Berlin");
    // The 89 milliseconds need a leading zero, so a fraction printed without padding would read as
    // .89.
    const DateTime utc(2026, 1, 5, 14, 3, 7, 89, Utc);
    const DateTime plain(2026, 1, 5, 14, 3, 7, 89, Unspecified);
    const DateTime winter(2026, 1, 5, 14, 3, 7, 89, Local);
    const DateTime summer(2026, 7, 5, 14, 3, 7, Local);
    // Has no fraction, to show that the F digits and the point before them disappear together.
    const DateTime whole(2026, 1, 5, 14, 3, 7, Utc);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // One letter names a whole standard format and longer text is read piece by piece; a percent
    // sign forces the second reading, so d gives 01/05/2026 but %d gives 5. The zone printed
    // follows the kind of the value: a UTC date shows +00:00 even with Berlin installed, and an
    // unspecified one prints nothing for K. Midnight is 12 on the twelve-hour clock.
    const Case cases[] = {
        {utc, "o", "2026-01-05T14:03:07.0890000Z"},
        {plain, "o", "2026-01-05T14:03:07.0890000"},
        {winter, "o", "2026-01-05T14:03:07.0890000+01:00"},
        {summer, "O", "2026-07-05T14:03:07.0000000+02:00"},
        {utc, "s", "2026-01-05T14:03:07"},
        {winter, "u", "2026-01-05 14:03:07Z"},           // no conversion
        {winter, "R", "Mon, 05 Jan 2026 14:03:07 GMT"},  // the clock time as it is, not converted
        {utc, "r", "Mon, 05 Jan 2026 14:03:07 GMT"},
        {utc, "", "01/05/2026 14:03:07"},
        {utc, "G", "01/05/2026 14:03:07"},
        {utc, "g", "01/05/2026 14:03"},
        {utc, "d", "01/05/2026"},
        {utc, "D", "Monday, 05 January 2026"},
        {utc, "F", "Monday, 05 January 2026 14:03:07"},
        {utc, "t", "14:03"},
        {utc, "T", "14:03:07"},
        {utc, "M", "January 05"},
        {utc, "Y", "2026 January"},
        {utc, "yyyy-MM-ddTHH:mm:ssZ", "2026-01-05T14:03:07Z"},
        // Up to seven fraction digits and the kind's zone: the point goes when nothing follows it.
        {utc, "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK", "2026-01-05T14:03:07.089Z"},
        {whole, "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK", "2026-01-05T14:03:07Z"},
        {winter, "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK", "2026-01-05T14:03:07.089+01:00"},
        {utc, "dd.MM.yyyy", "05.01.2026"},
        {utc, "HH:mm:ss", "14:03:07"},
        {utc, "h:mm tt", "2:03 PM"},
        {DateTime(2026, 1, 5), "hh t", "12 A"},
        {utc, "ddd, MMM d yyyy", "Mon, Jan 5 2026"},
        {utc, "dddd MMMM", "Monday January"},
        {utc, "yy", "26"},
        {utc, "yyyyy", "02026"},
        {DateTime(5, 3, 1), "yyyy y", "0005 5"},
        {utc, "fff", "089"},
        {utc, "ss.FFF", "07.089"},
        {whole, "ss.FFF", "07"},
        {utc, "%d", "5"},
        {utc, "'at' HH\\h", "at 14h"},
        {winter, "zzz", "+01:00"},
        {summer, "zz", "+02"},
        {utc, "zzz", "+00:00"},
        {utc, "%K", "Z"},
        {plain, "%K", ""},
        {winter, "HH:mmK", "14:03+01:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.value.ToString(c.format), c.expected);
    }
    EXPECT_EQ(utc.ToString(), "01/05/2026 14:03:07");
    // Nine f exceed the seven digits a tick fraction has, a quote is left open, Q and a lone K are
    // no standard formats, and the percent sign and the backslash have nothing after them.
    for (const char* bad : {"fffffffff", "'open", "Q", "K", "%", "\\"}) {  // one letter is a standard format
        SCOPED_TRACE(bad);
        ExpectThrowMessage<lang::FormatException>([&] { utc.ToString(bad); },
                                                  "Input string was not in a correct format.");
    }
}

TEST(DateTime, ParsesIsoTextAndTheGeneralForm) {
    ENTER_ZONE("Europe/Berlin");
    using Styles = lang::DateTimeStyles;
    struct Case {
        const char* text;
        Styles styles;
        DateTime expected;  // ticks and kind
    };
    // Text with a zone becomes local time: 14:03:07+02:00 is 12:03:07 UTC and so 13:03:07 in
    // Berlin. With RoundtripKind a Z keeps the value UTC, while a numeric offset still gives local
    // time. Digits after the seventh are cut, and the slash form has the month first.
    const Case cases[] = {
        {"2026-01-05T14:03:07Z", Styles::RoundtripKind, DateTime(2026, 1, 5, 14, 3, 7, Utc)},
        {"2026-01-05T14:03:07Z", Styles::None, DateTime(2026, 1, 5, 15, 3, 7, Local)},
        {"2026-01-05T14:03:07.0890000", Styles::None, DateTime(2026, 1, 5, 14, 3, 7, 89)},
        {"2026-01-05T14:03:07.123456789", Styles::None, DateTime(2026, 1, 5, 14, 3, 7).AddTicks(1234567)},
        {" 2026-01-05 ", Styles::None, DateTime(2026, 1, 5)},
        {"2026-01-05 14:03", Styles::None, DateTime(2026, 1, 5, 14, 3, 0)},
        {"2026-01-05T14:03:07+02:00", Styles::None, DateTime(2026, 1, 5, 13, 3, 7, Local)},
        {"2026-01-05T14:03:07-0500", Styles::RoundtripKind, DateTime(2026, 1, 5, 20, 3, 7, Local)},
        {"01/05/2026 14:03:07", Styles::None, DateTime(2026, 1, 5, 14, 3, 7)},
        {"1/5/2026", Styles::None, DateTime(2026, 1, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime parsed = DateTime::Parse(c.text, c.styles);
        EXPECT_EQ(parsed.Ticks(), c.expected.Ticks());
        EXPECT_EQ(parsed.Kind(), c.expected.Kind());
    }
    // The dashed form insists on two-digit months, days and minutes, though the slash form takes
    // 1/5/2026. The text for year 1 at +01:00 is well formed, but its UTC time lies an hour before
    // the minimum.
    for (const char* bad : {"", "garbage", "2026-02-30", "2026-13-01", "2026-01-05T24:00:00", "2026-1-5",
                            "2026-01-05T14:03:07+15:00", "2026-01-05T14:03:07.", "2026-01-05T14:3",
                            "0001-01-01T00:00:00+01:00", "2026-01-05T14:03:07Zx"}) {
        SCOPED_TRACE(bad);
        // The 7 is a marker: a failed TryParse has to leave the caller's value as it was.
        DateTime result(7);
        EXPECT_FALSE(DateTime::TryParse(bad, result));
        EXPECT_EQ(result.Ticks(), 7);
        ExpectThrowMessage<lang::FormatException>(
            [&] { DateTime::Parse(bad); },
            std::string("String '") + bad + "' was not recognized as a valid DateTime.");
    }
    // The round-trip form reads back to the same ticks and kind.
    for (const DateTime& value :
         {DateTime(2026, 1, 5, 14, 3, 7, Utc).AddTicks(1234567),
          DateTime(2026, 7, 5, 14, 3, 7, Local).AddTicks(1), DateTime(1, 1, 1), DateTime::MaxValue()}) {
        const std::string text = value.ToString("o");
        SCOPED_TRACE(text);
        // The local value carries its offset in the text and returns to the same clock time only
        // because the zone is still Berlin. The minimum and the maximum have no kind, so no zone
        // is written and no conversion can push them out of range.
        const DateTime back = DateTime::Parse(text, Styles::RoundtripKind);
        EXPECT_EQ(back.Ticks(), value.Ticks());
        EXPECT_EQ(back.Kind(), value.Kind());
    }
}

TEST(DateTime, ConvertsUnixTime) {
    ENTER_ZONE("Europe/Berlin");
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Ticks(), lang::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1767225600).Ticks(), DateTime(2026, 1, 1).Ticks());
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).Ticks(),
              DateTime(1969, 12, 31, 23, 59, 59, 999).Ticks());
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, Utc).ToUnixTimeMilliseconds(), -500);
    // Half a second before the epoch belongs to second -1; cutting toward zero would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, Utc).ToUnixTimeSeconds(), -1);  // rounded down
    EXPECT_EQ(DateTime(2026, 1, 1, 1, 0, 0, Local).ToUnixTimeSeconds(), 1767225600);
    // An unspecified time is taken as local: 01:00 in Berlin is midnight UTC, the same second as
    // in the line above.
    EXPECT_EQ(DateTime(2026, 1, 1, 1, 0, 0, Unspecified).ToUnixTimeSeconds(), 1767225600);
    // One second past the last one of the year 9999.
    ExpectThrowMessage<lang::ArgumentOutOfRangeException>(
        [] { DateTime::FromUnixTimeSeconds(253402300800); },
        "Valid values are between -62135596800 and 253402300799, inclusive. (Parameter 'seconds')");
}

TEST(DateTime, NowAndTodayFollowTheManualClock) {
    ENTER_ZONE("Europe/Berlin");
    // At 23:30 UTC it is already 00:30 on the 16th in Berlin, so Today has to take its date from
    // local time. The clock is declared before the object that installs it and is therefore
    // destroyed after it.
    lang::ManualClock clock(DateTime(2026, 1, 15, 23, 30, 0, Utc).Ticks());
    lang::ScopedClock scoped(clock);
    EXPECT_EQ(DateTime::UtcNow().Ticks(), DateTime(2026, 1, 15, 23, 30, 0).Ticks());
    EXPECT_EQ(DateTime::UtcNow().Kind(), Utc);
    EXPECT_EQ(DateTime::Now().Ticks(), DateTime(2026, 1, 16, 0, 30, 0).Ticks());
    EXPECT_EQ(DateTime::Now().Kind(), Local);
    EXPECT_EQ(DateTime::Today().Ticks(), DateTime(2026, 1, 16).Ticks());
    EXPECT_EQ(DateTime::Today().Kind(), Local);
    // Advance counts in seconds and acts on the installed clock directly: an hour later it is
    // 01:30 in Berlin.
    clock.Advance(3600);
    EXPECT_EQ(DateTime::Now().Hour(), 1);
}

}  // namespace
