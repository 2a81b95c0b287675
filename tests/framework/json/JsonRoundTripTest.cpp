// Values written by the framework's JSON writer read back as they were: records with nested lists, maps,
// enums, dates and curves, extreme floats, and the untyped forms.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/json/Json.h"
#include "tests/framework/json/JsonShape.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/platform/lang/ProcessLocale.h"
#include "tests/platform/lang/ScopedTimeZone.h"

using framework::Box;
using framework::ObjectType;
using framework::Tarnel::Json;
using jsontest::Color;
using jsontest::Inner;

namespace {

// Floats at the edges of the type; each must come back bit for bit.
const std::vector<float> EdgeFloats = {
    1e-5f,    1e20f, 3.4028235e38f, -3.4028235e38f, 1.17549435e-38f,
    1.4e-45f, 0.1f,  1.0f / 3.0f,   123456.789f,    -0.0f,
};

// Plain equality is wrong at both ends here: NaN never equals itself, and 0.0 equals -0.0. Two
// NaNs therefore count as the same, and other values must agree in sign as well.
bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Each edge float is used as the value, negated as the in tangent and halved as the out tangent,
// so one curve covers many extreme numbers. Times rise from 0 to 2.25 in steps of 0.25 and the
// step key sits at 10, so the keys are in time order.
engine::AnimationCurve EdgeCurve() {
    std::vector<engine::Keyframe> keys;
    for (size_t i = 0; i < EdgeFloats.size(); ++i) {
        const float f = EdgeFloats[i];
        engine::Keyframe k(static_cast<float>(i) * 0.25f, f, -f, f * 0.5f, 0.125f, 0.75f);
        keys.push_back(k);
    }
    // A step: an infinite tangent.
    keys.push_back(engine::Keyframe(10.0f, 1.0f, std::numeric_limits<float>::infinity(), 0.0f));
    return engine::AnimationCurve(keys);
}

// The lengths must agree before the loop indexes both curves. Floats go through SameFloat so that
// a lost sign on -0 is noticed.
void ExpectSameKeys(const engine::AnimationCurve& a, const engine::AnimationCurve& b) {
    ASSERT_EQ(a.Length(), b.Length());
    for (int i = 0; i < a.Length(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameFloat(a[i].time, b[i].time));
        EXPECT_TRUE(SameFloat(a[i].value, b[i].value)) << a[i].value << " " << b[i].value;
        EXPECT_TRUE(SameFloat(a[i].inTangent, b[i].inTangent));
        EXPECT_TRUE(SameFloat(a[i].outTangent, b[i].outTangent));
        EXPECT_TRUE(SameFloat(a[i].inWeight, b[i].inWeight));
        EXPECT_TRUE(SameFloat(a[i].outWeight, b[i].outWeight));
        EXPECT_EQ(a[i].weightedMode, b[i].weightedMode);
    }
}

// The tests based on this class run once for each process locale. Some locales write a decimal
// comma, which would corrupt the JSON if numbers were formatted or parsed by the locale's rules.
class JsonRoundTripUnderLocale : public UnderProcessLocale {};
LANG_TEST_UNDER_LOCALES(JsonRoundTripUnderLocale);

}  // namespace

TEST_P(JsonRoundTripUnderLocale, RecordWithNestedContainersEnumsDatesAndCurves) {
    for (const char* zone : {"Europe/Berlin", "America/Los_Angeles"}) {
        SCOPED_TRACE(zone);
        // Created inside the loop, so one zone's setting ends before the next begins.
        ScopedTimeZone tz(zone);
        // The skip returns from the whole test, so a zone missing from the system also ends the
        // passes for the zones after it.
        if (!tz.Installed()) GTEST_SKIP() << zone << " is not installed (tzdata)";
        jsontest::Sample s;
        // An accented letter in UTF-8, a quote, a backslash, a slash and a control character: the
        // cases where the writer's escaping and the reader's unescaping must agree.
        s.name = "n\xc3\xa9\"\\/\x01";
        s.count = -42;
        // The sum 0.1 + 0.2 as a double; it needs 17 significant digits, so a writer that rounds
        // to fewer would return 0.3.
        s.ratio = 0.30000000000000004;
        s.enabled = true;
        s.color = Color::Blue;
        s.numbers = {std::numeric_limits<int32_t>::min(), 0, std::numeric_limits<int32_t>::max()};
        // The empty list in the middle must keep its place and not be dropped.
        s.nested = {{"a", "b"}, {}, {"c"}};
        s.scores = {{"x", 1}, {"y", -2}};
        s.byNumber = {{-1, "minus"}, {7, "seven"}};
        s.byColor = {{Color::Red, 1e-5f}, {Color::Blue, 1e20f}};
        s.inners = {Inner{1, 2}, Inner{3, 4}};
        s.inner = Inner{9, 10};
        // Local times with milliseconds: they come back as the same instant to the second, in local time.
        s.when = lang::DateTime(2021, 3, 28, 1, 30, 15, 250, lang::DateTimeKind::Local);
        s.dates = {lang::DateTime(1999, 12, 31, 23, 59, 59, lang::DateTimeKind::Utc),
                   lang::DateTime(2024, 7, 1, 12, 0, 0, lang::DateTimeKind::Local)};
        s.curve = EdgeCurve();
        s.key = engine::Keyframe(0.5f, -1e-5f, 2.0f, 3.0f, 0.2f, 0.4f);
        s.maybe = -2.5;
        s.shared = std::make_shared<Inner>(Inner{7, 8});
        s.id = lang::Guid::NewGuid();
        s.anything = Box(std::string("x"));

        const std::string text = Json::Serialize(s);
        const auto r = Json::Deserialize<jsontest::Sample>(text);
        EXPECT_EQ(r.name, s.name);
        EXPECT_EQ(r.count, s.count);
        EXPECT_EQ(r.ratio, s.ratio);
        EXPECT_EQ(r.enabled, s.enabled);
        EXPECT_EQ(r.color, s.color);
        EXPECT_EQ(r.numbers, s.numbers);
        EXPECT_EQ(r.nested, s.nested);
        EXPECT_EQ(r.scores, s.scores);
        EXPECT_EQ(r.byNumber, s.byNumber);
        EXPECT_EQ(r.byColor, s.byColor);
        ASSERT_EQ(r.inners.size(), 2u);
        EXPECT_EQ(r.inners[1].a, 3);
        EXPECT_EQ(r.inners[1].b, 4);
        EXPECT_EQ(r.inner.a, 9);
        EXPECT_EQ(r.inner.b, 10);
        EXPECT_EQ(r.when.Kind(), lang::DateTimeKind::Local);
        // The written text has whole seconds, so the 250 ms are gone. In Berlin 01:30:15.250 on
        // that day lies just before the clocks go forward and is 00:30:15.250 UTC; it comes back
        // as 00:30:15 UTC.
        EXPECT_EQ(r.when.ToUniversalTime(), s.when.ToUniversalTime().AddMilliseconds(-250));
        ASSERT_EQ(r.dates.size(), 2u);
        // The source date is in UTC but is read back as local time, so it is converted before
        // comparing. The second date was local from the start and compares directly.
        EXPECT_EQ(r.dates[0].ToUniversalTime(), s.dates[0]);
        EXPECT_EQ(r.dates[1], s.dates[1]);
        ExpectSameKeys(r.curve, s.curve);
        EXPECT_EQ(r.key.time, 0.5f);
        EXPECT_EQ(r.key.value, -1e-5f);
        // The key was constructed with both weights, which sets this mode; losing it in the JSON
        // would leave the weights without effect.
        EXPECT_EQ(r.key.weightedMode, engine::WeightedMode::Both);
        EXPECT_EQ(r.maybe, -2.5);
        ASSERT_TRUE(r.shared);
        EXPECT_EQ(r.shared->b, 8);
        EXPECT_EQ(r.id, s.id);
        EXPECT_EQ(jsontest::Shape(r.anything), "s:x");
        // Writing, reading and writing again must give the same text, which covers the record as a
        // whole, including members without a check of their own above.
        EXPECT_EQ(Json::Serialize(r),
                  Json::Serialize(Json::Deserialize<jsontest::Sample>(Json::Serialize(r))));
    }
}

TEST_P(JsonRoundTripUnderLocale, FloatsAndDoublesComeBackBitForBit) {
    // Includes 5e-324, the smallest positive double, and 1.7976931348623157e308, the largest,
    // where a digit too few gives zero or infinity.
    std::vector<double> doubles = {0.1,  1.0 / 3.0,          1e-300, 5e-324, 1.7976931348623157e308,
                                   -0.0, 123456789012345.678};
    std::vector<float> floats = EdgeFloats;
    for (double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        doubles.push_back(d);
        // The cast keeps NaN and the infinities, so the float list gets the same special values.
        floats.push_back(static_cast<float>(d));
    }
    for (double d : doubles) {
        SCOPED_TRACE(d);
        const double back = Json::Deserialize<double>(Json::Serialize(d));
        // The same rule as SameFloat, for doubles.
        EXPECT_TRUE((std::isnan(d) && std::isnan(back)) ||
                    (d == back && std::signbit(d) == std::signbit(back)));
    }
    for (float f : floats) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(SameFloat(Json::Deserialize<float>(Json::Serialize(f)), f));
        // Read untyped, a float keeps its value too, even with an exponent.
        const lang::ObjectPtr untyped = Json::Deserialize(Json::Serialize(f), ObjectType());
        ASSERT_TRUE(untyped);
        // The type is asserted before the value is taken as a float below. It also matters in
        // itself: 0.1f is written with few digits, and read as a double it would be 0.1 and not
        // the float's 0.100000001490116.
        ASSERT_EQ(untyped.PointerType(), &lang::TypeOf<float>()) << Json::Serialize(f);
        EXPECT_TRUE(SameFloat(*untyped.As<float>(), f));
    }
}

TEST(JsonRoundTrip, UntypedValuesKeepTheirShape) {
    // The texts are in the writer's own form, without blanks, with exponents such as 1E+20 and
    // with the tag first, because the check compares text. Having "b" before "a" shows that member
    // order survives and is not sorted.
    const std::vector<std::string> texts = {
        "{\"b\":[1,2.5,\"x\",true,null],\"a\":{\"c\":-7}}",
        "[4294967296,1E+20,NaN]",
        "{\"curve\":{\"__type\":\"AnimationCurve\",\"keys\":[{\"inTangent\":0,\"outTangent\":0,\"inWeight\":"
        "0.5,"
        "\"outWeight\":0.5,\"weightedMode\":3,\"time\":1,\"value\":1E-05}]}}",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const lang::ObjectPtr value = Json::Deserialize(text, ObjectType());
        EXPECT_EQ(Json::Serialize(value), text);
    }
}

TEST(JsonRoundTrip, MapsWithIntegerKeysAndNullableValues) {
    const std::map<int64_t, std::optional<std::string>> map = {
        {-5, "a"}, {1, std::nullopt}, {1LL << 40, "b"}};
    const std::string text = Json::Serialize(map);
    // Integer keys are written bare, without quotes, and an empty optional as null. The ordered
    // map fixes the sequence, and 1099511627776 is 2^40, which needs the full 64-bit key.
    EXPECT_EQ(text, "{-5:\"a\",1:null,1099511627776:\"b\"}");
    EXPECT_EQ((Json::Deserialize<std::map<int64_t, std::optional<std::string>>>(text)), map);

    const std::unordered_map<std::string, std::vector<Color>> colors = {{"k", {Color::Green, Color::Red}}};
    EXPECT_EQ(
        (Json::Deserialize<std::unordered_map<std::string, std::vector<Color>>>(Json::Serialize(colors))),
        colors);
}

TEST(JsonRoundTrip, DatesComeBackToTheSecondInLocalTime) {
    for (const char* zone : {"UTC", "Asia/Kolkata", "America/New_York"}) {
        SCOPED_TRACE(zone);
        ScopedTimeZone tz(zone);
        if (!tz.Installed()) GTEST_SKIP() << zone << " is not installed (tzdata)";
        // The 999 ms show that the fraction is cut off and not rounded: 45.999 becomes 45. In New
        // York this instant is 01:30:45 just after the clocks went back, a local time that occurs
        // twice that night, so the value read must still lead to 06:30:45 UTC and not to 05:30:45.
        const lang::DateTime utc(2022, 11, 6, 6, 30, 45, 999, lang::DateTimeKind::Utc);
        const std::string text = Json::Serialize(utc);
        // The text is the same in each zone because it is written in UTC; just the value read back
        // is local.
        EXPECT_EQ(text, "{\"__type\":\"DateTime\",\"iso\":\"2022-11-06T06:30:45Z\"}");
        const auto back = Json::Deserialize<lang::DateTime>(text);
        EXPECT_EQ(back.Kind(), lang::DateTimeKind::Local);
        EXPECT_EQ(back.ToUniversalTime(), lang::DateTime(2022, 11, 6, 6, 30, 45, lang::DateTimeKind::Utc));
        EXPECT_EQ(jsontest::Shape(Json::Deserialize(text, ObjectType())), "date:" + back.ToString("o"));
    }
}
