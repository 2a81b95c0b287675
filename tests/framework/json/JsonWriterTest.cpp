// The framework's JSON writer: compact text, field order, number forms, escapes, the enum switch.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "framework/json/JSONSerializer.h"
#include "framework/json/Json.h"
#include "framework/json/JsonConvert.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/Log.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/platform/lang/ProcessLocale.h"

using framework::Box;
using framework::Tarnel::Json;
using framework::Tarnel::JSONSerializer;
using jsontest::Color;
using jsontest::Inner;

namespace {

// Sets all fields except inner, key and id, which keep their defaults so that the golden text
// covers default records too.
jsontest::Sample GoldenSample() {
    jsontest::Sample s;
    s.name = "Ann";
    s.count = 3;
    s.ratio = 0.1;
    s.enabled = true;
    s.color = Color::Green;
    s.numbers = {1, -2};
    s.nested = {{"a"}, {}};
    s.scores = {{"x", 1}};
    // The keys sort as numbers, so 2 comes before 10; sorted as text, 10 would come first.
    s.byNumber = {{2, "two"}, {10, "ten"}};
    s.byColor = {{Color::Blue, 0.5f}};
    s.inners = {Inner{1, 2}};
    s.when = lang::DateTime(2020, 1, 2, 3, 4, 5, lang::DateTimeKind::Utc);
    s.dates = {lang::DateTime(2021, 6, 7, 8, 9, 10, lang::DateTimeKind::Utc)};
    // The values are chosen to need exponents: 1e-5f appears as 1E-05, 1e20f as 1E+20, and the
    // largest float as 3.4028235E+38.
    s.curve =
        engine::AnimationCurve({engine::Keyframe(0, 1e-5f, 0, 1e20f), engine::Keyframe(1, 3.4028235e38f)});
    s.maybe = 2.5;
    s.shared = std::make_shared<Inner>(Inner{7, 8});
    s.anything = Box(int32_t{4});
    return s;
}

// Integer and enum keys appear as bare numbers, as in {2:"two"}, so this text is not standard JSON
// and a strict parser would refuse it. Dates and curves are wrapped in objects with a __type
// member, while a lone keyframe is a plain record.
const char* const GoldenText =
    "{\"name\":\"Ann\",\"count\":3,\"ratio\":0.1,\"enabled\":true,\"color\":1,\"numbers\":[1,-2],"
    "\"nested\":[[\"a\"],[]],\"scores\":{\"x\":1},\"byNumber\":{2:\"two\",10:\"ten\"},\"byColor\":{2:0.5},"
    "\"inners\":[{\"a\":1,\"b\":2}],\"inner\":{\"a\":5,\"b\":6},"
    "\"when\":{\"__type\":\"DateTime\",\"iso\":\"2020-01-02T03:04:05Z\"},"
    "\"dates\":[{\"__type\":\"DateTime\",\"iso\":\"2021-06-07T08:09:10Z\"}],"
    "\"curve\":{\"__type\":\"AnimationCurve\",\"keys\":["
    "{\"inTangent\":0,\"outTangent\":1E+20,\"inWeight\":0.33333334,\"outWeight\":0.33333334,\"weightedMode\":"
    "0,"
    "\"time\":0,\"value\":1E-05},"
    "{\"inTangent\":0,\"outTangent\":0,\"inWeight\":0.33333334,\"outWeight\":0.33333334,\"weightedMode\":0,"
    "\"time\":1,\"value\":3.4028235E+38}]},"
    "\"key\":{\"inTangent\":0,\"outTangent\":0,\"inWeight\":0.33333334,\"outWeight\":0.33333334,"
    "\"weightedMode\":0,"
    "\"time\":0,\"value\":0},"
    "\"maybe\":2.5,\"shared\":{\"a\":7,\"b\":8},\"id\":\"00000000-0000-0000-0000-000000000000\",\"anything\":"
    "4}";

// Number text must not follow the process locale: with a decimal comma, 0.1 would come out as 0,1
// and read as two values.
class JsonWriterUnderLocale : public UnderProcessLocale {};
LANG_TEST_UNDER_LOCALES(JsonWriterUnderLocale);

}  // namespace

TEST_P(JsonWriterUnderLocale, WritesRecordsCompactlyInDeclarationOrder) {
    EXPECT_EQ(Json::Serialize(GoldenSample()), GoldenText);
    // Both entry points must give the same text, so a change to one has to hold for the other.
    EXPECT_EQ(framework::Tarnel::JsonConvert::SerializeObject(GoldenSample()), GoldenText);
}

TEST_P(JsonWriterUnderLocale, WritesNumbersInvariantAndShortest) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // Each text is made while the table is built, because the argument types differ, so a throw
    // from one write ends the test before any case is compared. The float 0.1f must be formatted
    // as a float; widened to double first, it would give 0.10000000149011612. NaN and the
    // infinities are written as bare words, which standard JSON does not have.
    const std::vector<Case> cases = {
        {"float", Json::Serialize(0.1f), "0.1"},
        {"double", Json::Serialize(0.1), "0.1"},
        {"double third", Json::Serialize(1.0 / 3.0), "0.3333333333333333"},
        {"large float", Json::Serialize(1e20f), "1E+20"},
        {"small double", Json::Serialize(1e-5), "1E-05"},
        {"negative zero", Json::Serialize(-0.0f), "-0"},
        {"NaN", Json::Serialize(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {"infinity", Json::Serialize(std::numeric_limits<float>::infinity()), "Infinity"},
        {"negative infinity", Json::Serialize(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {"int64 min", Json::Serialize(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {"uint64 max", Json::Serialize(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {"byte", Json::Serialize(uint8_t{255}), "255"},
        {"sbyte", Json::Serialize(int8_t{-128}), "-128"},
        {"short", Json::Serialize(int16_t{-300}), "-300"},
        {"char", Json::Serialize(u'x'), "\"x\""},
        {"bool", Json::Serialize(false), "false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(JsonWriter, EscapesOutsidePrintableAsciiAsLowercaseUtf16Units) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xc3\xa9", "\"\\u00e9\""},
        {"a/b", "\"a/b\""},
        {"\v", "\"\\u000b\""},
        {"\"\\\b\t\n\f\r", "\"\\\"\\\\\\b\\t\\n\\f\\r\""},
        {"\x7f~ ", "\"\\u007f~ \""},
        {"\xf0\x9f\x98\x80", "\"\\ud83d\\ude00\""},
        {"\xff", "\"\\ufffd\""},  // malformed UTF-8 is one replacement character
        {std::string("a\0b", 3), "\"a\\u0000b\""},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(Json::Serialize(value), expected);
    }
}

TEST(JsonWriter, LeavesOutNullFieldsAndWritesNullValues) {
    EXPECT_EQ(Json::Serialize(jsontest::Holder{}), "{\"name\":\"n\"}");
    EXPECT_EQ(Json::Serialize(jsontest::Empty{}), "{}");
    EXPECT_EQ(Json::Serialize(lang::ObjectPtr()), "null");
    jsontest::Holder h;
    // An empty text is a value and not null, so note is now written, while shared is still left
    // out.
    h.note = "";
    h.anything = Box(std::string("x"));
    EXPECT_EQ(Json::Serialize(h), "{\"note\":\"\",\"name\":\"n\",\"anything\":\"x\"}");

    // A map of texts in the order it was built, a missing value as null.
    framework::OrderedMap<std::string, std::optional<std::string>> members;
    // The keys are added out of alphabetical order, so a writer that sorted them would fail here.
    // A null in a map keeps its key, unlike a null field of a record.
    members["z"] = "1";
    members["a"] = std::nullopt;
    members["m"] = "\xc3\xa9";
    EXPECT_EQ(Json::Serialize(members), "{\"z\":\"1\",\"a\":null,\"m\":\"\\u00e9\"}");
}

TEST(JsonWriter, EnumAsStringAppliesToOneWriteOnItsThread) {
    JSONSerializer::SerializeEnumAsString = true;
    std::string otherThread;
    // Runs while the switch is set on this thread. The other thread must write the number, and its
    // write must not clear the switch here. The join makes it right to read otherThread
    // afterwards.
    std::thread([&] { otherThread = Json::Serialize(Color::Green); }).join();
    EXPECT_EQ(otherThread, "1");
    // The first write uses up the switch, so the same call on the next line gives the number
    // again.
    EXPECT_EQ(Json::Serialize(Color::Green), "\"Green\"");
    EXPECT_EQ(Json::Serialize(Color::Green), "1");

    // The switch is cleared even when the write fails.
    auto loop = std::make_shared<jsontest::Node>();
    // The node is its own successor, so the write can end only through the nesting limit.
    loop->next = loop;
    JSONSerializer::SerializeEnumAsString = true;
    EXPECT_THROW(Json::Serialize(loop), lang::InvalidOperationException);
    // A switch left on would make the next, unrelated write on this thread use enum names.
    EXPECT_FALSE(JSONSerializer::SerializeEnumAsString);
    // Breaks the cycle, as the node would otherwise hold itself and never be freed.
    loop->next.reset();
}

TEST(JsonWriter, NestingLimitStopsReferenceCycles) {
    auto chain = std::make_shared<jsontest::Node>();
    auto last = chain;
    // Starts at 1 because the first node exists already, so the chain has exactly MaxDepth nodes.
    // That length must still be written, and the one node added below must make it fail.
    for (int i = 1; i < Json::MaxDepth; ++i) {
        last->next = std::make_shared<jsontest::Node>();
        last = last->next;
    }
    EXPECT_NO_THROW(Json::Serialize(chain));
    last->next = std::make_shared<jsontest::Node>();
    EXPECT_THROW(Json::Serialize(chain), lang::InvalidOperationException);
}

TEST(JsonWriter, SerializeTestLogsTheRoundTripInDebugBuilds) {
    // The capture has to exist before the call whose messages it collects.
    lang::LogCapture log;
    Json::SerializeTest(jsontest::Inner{1, 2});
    if (!framework::CustomDebug::Enable()) {
        EXPECT_TRUE(log.Messages().empty());
        return;
    }
    // The messages are the written text, the type it was read back as, and the text of the object
    // that was read.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"{\"a\":1,\"b\":2}", "read back as Test.Inner",
                                                        "{\"a\":1,\"b\":2}"}));
}
