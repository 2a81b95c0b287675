// The outside JSON library over the registry: what stored objects look like and how strictly they read.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/json/Json.h"
#include "framework/json/ObjectType.h"
#include "framework/json/PlatformJson.h"
#include "tests/framework/json/JsonShape.h"
#include "tests/framework/json/JsonTestTypes.h"
#include "tests/platform/lang/ProcessLocale.h"
#include "tests/platform/lang/ScopedTimeZone.h"

using framework::PlatformJson;
using jsontest::Color;

namespace {

// Runs the writing test under several process locales, since decimal points and minus signs must
// come out the same in each.
class PlatformJsonUnderLocale : public UnderProcessLocale {};
LANG_TEST_UNDER_LOCALES(PlatformJsonUnderLocale);

}  // namespace

TEST_P(PlatformJsonUnderLocale, WritesFieldsInDeclarationOrderWithNulls) {
    jsontest::Holder h;
    // Null fields are written here, whereas Json::Serialize leaves them out of the same record.
    EXPECT_EQ(PlatformJson::Serialize(h), "{\"note\":null,\"name\":\"n\",\"shared\":null,\"anything\":null}");

    jsontest::Typed t;
    t.texts = {"a", "\xc3\xa9"};
    t.maybeNumbers = {1, std::nullopt};
    t.counts = {{"x", 2}};
    t.color = Color::Blue;
    EXPECT_EQ(PlatformJson::Serialize(t),
              "{\"texts\":[\"a\",\"\xc3\xa9\"],\"maybeNumbers\":[1,null],\"counts\":{\"x\":2},\"color\":2,"
              "\"id\":\"00000000-0000-0000-0000-000000000000\"}");

    jsontest::Numbers n;
    n.a = 0.1;
    n.f = 0.1f;
    n.d = std::numeric_limits<double>::infinity();
    // This number lies just beyond the 53 bits a double holds exactly, so a detour through double
    // would change its last digit. The infinity above is written as a quoted word, which keeps the
    // text valid JSON.
    n.l = -9007199254740993;
    EXPECT_EQ(PlatformJson::Serialize(n),
              "{\"a\":0.1,\"s\":7,\"i\":3,\"f\":0.1,\"d\":\"Infinity\",\"l\":-9007199254740993,\"u8\":0}");

    // An enum used as a key is written by name, though as a value it is a number, as with color
    // above.
    std::map<Color, int32_t> byColor = {{Color::Green, 1}};
    EXPECT_EQ(PlatformJson::Serialize(byColor), "{\"Green\":1}");
    std::map<int32_t, bool> byNumber = {{-4, true}};
    EXPECT_EQ(PlatformJson::Serialize(byNumber), "{\"-4\":true}");
}

TEST(PlatformJson, DatesKeepTheirKind) {
    // The zone must be set before the local date is written, because the expected +02:00 is
    // Berlin's summer offset in July.
    ScopedTimeZone tz("Europe/Berlin");
    if (!tz.Installed()) GTEST_SKIP() << "Europe/Berlin is not installed (tzdata)";
    struct Case {
        lang::DateTime value;
        const char* text;
    };
    // The suffix carries the kind: Z for UTC, an offset for local time, and nothing for the date
    // built without a kind. The 250 milliseconds are written as .25, without the trailing zero.
    const std::vector<Case> cases = {
        {lang::DateTime(2020, 1, 2, 3, 4, 5, lang::DateTimeKind::Utc), "\"2020-01-02T03:04:05Z\""},
        {lang::DateTime(2020, 1, 2, 3, 4, 5, 250), "\"2020-01-02T03:04:05.25\""},
        {lang::DateTime(2020, 7, 2, 3, 4, 5, lang::DateTimeKind::Local), "\"2020-07-02T03:04:05+02:00\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlatformJson::Serialize(c.value), c.text);
        const auto back = PlatformJson::Deserialize<lang::DateTime>(c.text);
        EXPECT_EQ(back, c.value);
        // The kind is compared by itself, so the test does not depend on date equality taking it
        // into account.
        EXPECT_EQ(back.Kind(), c.value.Kind());
    }
}

TEST(PlatformJson, ReadsOnlyWhatTheTextNamesAndRefusesWrongKinds) {
    // The unknown member is skipped. An enum key may be a name or a number in quotes, so "1"
    // becomes Green. Within the untyped field, whole numbers become int64 and 2.5 becomes a
    // double.
    const auto s = PlatformJson::Deserialize<jsontest::Sample>(
        "{\"count\":2,\"unknown\":[1],\"inner\":{\"b\":1},\"maybe\":null,\"byColor\":{\"Blue\":0.5,\"1\":2},"
        "\"anything\":{\"k\":[1,2.5,\"x\",null]},\"shared\":{\"a\":3}}");
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.inner.a, 5);  // kept from the constructor
    EXPECT_EQ(s.inner.b, 1);
    EXPECT_EQ(s.maybe, std::nullopt);
    EXPECT_EQ(s.byColor, (std::map<Color, float>{{Color::Green, 2.0f}, {Color::Blue, 0.5f}}));
    EXPECT_EQ(jsontest::Shape(s.anything), "{k=[i64:1,d:2.5,s:x,null]}");
    ASSERT_TRUE(s.shared);
    EXPECT_EQ(s.shared->a, 3);
    // The text creates the shared record, and b, which it does not name, keeps the default of 6.
    EXPECT_EQ(s.shared->b, 6);

    const auto n =
        PlatformJson::Deserialize<jsontest::Numbers>("{\"f\":\"NaN\",\"d\":\"-Infinity\",\"i\":4.0}");
    EXPECT_TRUE(std::isnan(n.f));
    EXPECT_EQ(n.d, -std::numeric_limits<double>::infinity());
    // 4.0 is accepted for an integer because it has no fraction; 1.5 is refused in the list below.
    EXPECT_EQ(n.i, 4);

    // Each text breaks one rule. For instance, 4294967296 is 2 to the 32nd and too large for
    // int32, and null is refused for name, a plain string, though maybe accepts it.
    for (const char* text :
         {"{\"count\":\"2\"}", "{\"count\":1.5}", "{\"count\":4294967296}", "{\"name\":null}",
          "{\"enabled\":1}", "{\"color\":\"Purple\"}", "{\"numbers\":{}}", "{\"when\":\"soon\"}",
          "{\"byNumber\":{\"x\":\"y\"}}", "[1]", "{\"count\":", "", "{\"u8\":-1}"}) {
        SCOPED_TRACE(text);
        // The u8 text has to be read as Numbers: Sample has no such field, so the member would be
        // skipped as unknown and nothing thrown.
        if (std::string(text).find("u8") != std::string::npos)
            EXPECT_THROW(PlatformJson::Deserialize<jsontest::Numbers>(text), lang::FormatException);
        else
            EXPECT_THROW(PlatformJson::Deserialize<jsontest::Sample>(text), lang::FormatException);
    }
}

TEST(PlatformJson, RecordsRoundTrip) {
    jsontest::Sample s;
    s.name = "x";
    s.numbers = {1, 2};
    s.nested = {{"a"}};
    s.byNumber = {{3, "three"}};
    s.curve = engine::AnimationCurve({engine::Keyframe(0, 1e-5f), engine::Keyframe(1, 1e20f)});
    s.when = lang::DateTime(2001, 2, 3, 4, 5, 6, lang::DateTimeKind::Utc);
    s.id = lang::Guid::NewGuid();
    const std::string text = PlatformJson::Serialize(s);
    const auto back = PlatformJson::Deserialize<jsontest::Sample>(text);
    // Sample has no equality operator, so comparing the two texts stands in for comparing all
    // fields. The id is new on each run, which is why the text is not a constant.
    EXPECT_EQ(PlatformJson::Serialize(back), text);
    // Checks the value directly, since an error shared by the writer and the reader could leave
    // the texts equal.
    EXPECT_EQ(back.curve[1].value, 1e20f);
    EXPECT_EQ(back.id, s.id);
}

// Regression: 20,000 nested arrays (40 KB) overflowed the stack; the reader caps nesting as the framework's
// own reader does.
TEST(PlatformJson, NestingDeeperThanTheFrameworkReadersLimitIsAnError) {
    // Puts depth pairs around a single 1, so a depth of 2 with square brackets gives [[1]].
    auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    const int limit = framework::Tarnel::Json::MaxDepth;
    // Exactly the limit must still be read, for arrays here and for objects on the next line.
    EXPECT_TRUE(PlatformJson::Deserialize(nested(limit, "[", "]"), framework::ObjectType()));
    EXPECT_NO_THROW(PlatformJson::Parse(nested(limit, "{\"a\":", "}")));
    for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"next\":", "}"}}) {
        SCOPED_TRACE(open);
        // One level past the limit is the smallest text that must fail. The 20000 levels below
        // must end in the same exception, both for untyped reading and for a record type.
        EXPECT_THROW(PlatformJson::Parse(nested(limit + 1, open, close)), lang::FormatException);
        EXPECT_THROW(PlatformJson::Deserialize(nested(20000, open, close), framework::ObjectType()),
                     lang::FormatException);
        EXPECT_THROW(PlatformJson::Deserialize<jsontest::Node>(nested(20000, open, close)),
                     lang::FormatException);
    }
    try {
        PlatformJson::Parse(nested(limit + 1, "[", "]"));
        ADD_FAILURE() << "no error";
    } catch (const lang::FormatException& e) {
        // The message holds the limit as a number, so a change to MaxDepth also changes this text.
        EXPECT_STREQ(e.what(), "The JSON text nests deeper than 128 levels.");
    }
}
