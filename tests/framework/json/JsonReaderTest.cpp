// The framework's JSON reader: what it makes of text for the generic object type and for typed targets,
// the forgiving structure rules, and the errors it raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/json/Json.h"
#include "platform/lang/OverflowException.h"
#include "tests/framework/json/JsonShape.h"
#include "tests/framework/json/JsonTestTypes.h"

using framework::ObjectType;
using framework::Tarnel::Json;
using jsontest::Shape;

namespace {

// The shape is a compact text of the value with its type, so a test can tell 1 as an int32
// ("i32:1") from 1 as a float ("f:1"), which a comparison by value would not.
struct UntypedCase {
    const char* name;
    std::string text;
    std::string shape;
};

}  // namespace

TEST(JsonReader, UntypedTextReadsAsGenericValues) {
    // An untyped number takes the first type that holds it. Whole numbers try int32, then int64,
    // then uint64: 4294967296 is 2^32 and becomes i64, 18446744073709551615 is 2^64 - 1 and
    // becomes u64. Fractions become float, or double when a float would lose digits, and -0
    // becomes a float because an integer has no negative zero. An unknown escape such as \q
    // vanishes with its letter. A broken structure makes the whole value null, while a text
    // lacking its closing quote is still accepted.
    const std::vector<UntypedCase> cases = {
        {"empty text", "", "null"},
        {"blanks", " \t\r\n ", "null"},
        {"unicode blanks", "\xe3\x80\x80\xc2\xa0", "null"},
        {"the word null", "null", "null"},
        {"unknown word", "nonsense", "null"},
        {"whole numbers", "[1,2,3]", "[i32:1,i32:2,i32:3]"},
        {"blank separators", "[1 2\t3]", "[i32:1,i32:2,i32:3]"},
        {"trailing comma", "[1,2,]", "[i32:1,i32:2]"},
        {"commas anywhere", "{,,\"a\":1,}", "{a=i32:1}"},
        {"fraction", "[1.5]", "[f:1.5]"},
        {"exponent keeps its value", "[1e5,1E-05,2.5e-3]", "[f:100000,f:1E-05,f:0.0025]"},
        {"beyond 32 bits", "[4294967296,-9223372036854775808]", "[i64:4294967296,i64:-9223372036854775808]"},
        {"beyond 63 bits", "[18446744073709551615]", "[u64:18446744073709551615]"},
        {"a double a float cannot keep", "[0.30000000000000004]", "[d:0.30000000000000004]"},
        {"non-finite words", "[NaN,Infinity,-Infinity]", "[f:NaN,f:Infinity,f:-Infinity]"},
        {"minus alone", "[-]", "[i32:0]"},
        {"negative zero keeps its sign", "[-0,0]", "[f:-0,i32:0]"},
        {"malformed fraction", "[1.2.3]", "[f:0]"},
        {"words", "[true,false,null]", "[true,false,null]"},
        {"unknown word in an array", "[1, nonsense]", "null"},
        {"colon in an array", "[1:2]", "null"},
        {"pairs separated by a blank", "{\"a\":1 \"b\":2}", "{a=i32:1,b=i32:2}"},
        {"missing colon", "{\"a\" 1}", "null"},
        {"member order kept", "{\"b\":1,\"a\":2}", "{b=i32:1,a=i32:2}"},
        {"rest of text ignored", "{\"a\":1} [ garbage", "{a=i32:1}"},
        {"repeated key overwrites", "{\"a\":1,\"a\":2}", "{a=i32:2}"},
        {"nested", "{\"a\":[1,{\"b\":[]}],\"c\":{}}", "{a=[i32:1,{b=[]}],c={}}"},
        {"unterminated array", "[\"text", "null"},
        {"unterminated text", "\"text", "s:text"},
        {"escapes", "\"q\\\"b\\\\s\\/n\\nt\\tu\\u00e9x\\qy\"", "s:q\"b\\s/n\nt\tuéxy"},
        {"surrogate pair", "\"\\ud83d\\ude00\"", "s:\xf0\x9f\x98\x80"},
        {"unknown tag stays a map", "{\"__type\":\"Other\",\"a\":1}", "{__type=s:Other,a=i32:1}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shape(Json::Deserialize(c.text, ObjectType())), c.shape);
    }
}

TEST(JsonReader, NumbersAreReadForTheFieldType) {
    // The members mirror the fields of jsontest::Numbers after the read. A field that the text
    // does not set keeps its default, which is -1 for a, 7 for s, 3 for i and 0 for the rest, so a
    // row shows both what changed and what did not.
    struct Case {
        const char* text;
        double a;
        int16_t s;
        int32_t i;
        float f;
        // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold. Reading
        // it by way of a double would give ...992, so the row proves that the digits are parsed as
        // an integer.
        int64_t l;
        uint8_t u8;
    };
    // Two kinds of failure look different here: a number word that does not fit the field stores
    // 0, as 300 does for a uint8, whereas a value of the wrong kind leaves the default. The
    // doubled opening bracket in the last row is skipped like a stray separator.
    const std::vector<Case> cases = {
        // A whole number is read as a double for a double field.
        {"{\"a\":1}", 1.0, 7, 3, 0.0f, 0, 0},
        // No number form of its own: the 32-bit integer does not match a 16-bit field, which keeps its value.
        {"{\"s\":1}", -1.0, 7, 3, 0.0f, 0, 0},
        // A word that does not parse for the field's type is 0.
        {"{\"i\":1.5}", -1.0, 7, 0, 0.0f, 0, 0},
        {"{\"u8\":300}", -1.0, 7, 3, 0.0f, 0, 0},
        {"{\"u8\":255,\"f\":1e-5}", -1.0, 7, 3, 1e-5f, 0, 255},
        {"{\"l\":9007199254740993}", -1.0, 7, 3, 0.0f, 9007199254740993, 0},
        // A text for a number field is dropped; null and unknown names leave everything as it is.
        {"{\"i\":\"5\",\"a\":null,\"x\":{\"y\":[1,2]}}", -1.0, 7, 3, 0.0f, 0, 0},
        {"{{\"i\":4}", -1.0, 7, 4, 0.0f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto n = Json::Deserialize<jsontest::Numbers>(c.text);
        EXPECT_EQ(n.a, c.a);
        EXPECT_EQ(n.s, c.s);
        EXPECT_EQ(n.i, c.i);
        EXPECT_EQ(n.f, c.f);
        EXPECT_EQ(n.l, c.l);
        EXPECT_EQ(n.u8, c.u8);
    }
}

TEST(JsonReader, StructuralFaultsNullTheEnclosingStructureOnly) {
    // The inner record loses its colon and is null, so the outer one keeps its field and reads on.
    const auto s = Json::Deserialize<jsontest::Sample>("{\"inner\":{\"a\":1,\"b\"},\"count\":3}");
    // 5 and 6 are the defaults of Inner: the 1 already read for a is thrown away together with the
    // broken record, not kept as a partial result.
    EXPECT_EQ(s.inner.a, 5);
    EXPECT_EQ(s.inner.b, 6);
    EXPECT_EQ(s.count, 3);

    // These are a missing closing bracket, a missing colon, a missing value and a number as a
    // record's key. This untyped entry point reports them as a null result instead of an
    // exception. A number key is wrong just for a record; maps accept it.
    for (const char* text : {"{\"count\":4", "{\"count\" 4}", "{\"count\":4,\"name\":}", "{5:1}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Json::Deserialize(text, lang::TypeOf<jsontest::Sample>()));
    }
}

TEST(JsonReader, ConverterTypesReadNullWithoutSwallowingTheRecord) {
    // A date field given null keeps its value; the record's closing bracket still ends the record.
    const auto d = Json::Deserialize<jsontest::Dated>("{\"when\":null,\"after\":2}");
    EXPECT_EQ(d.when, lang::DateTime());
    EXPECT_EQ(d.after, 2);
}

TEST(JsonReader, TypedContainersCheckTheirElements) {
    auto typed = Json::Deserialize<jsontest::Typed>(
        "{\"maybeNumbers\":[1,null,3],\"counts\":{\"x\":1,\"y\":2},\"color\":\"Blue\","
        "\"id\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}");
    // An assertion, since the indexing below would run off a shorter list.
    ASSERT_EQ(typed.maybeNumbers.size(), 3u);
    EXPECT_EQ(typed.maybeNumbers[0], 1);
    EXPECT_EQ(typed.maybeNumbers[1], std::nullopt);
    EXPECT_EQ(typed.maybeNumbers[2], 3);
    EXPECT_EQ(typed.counts, (std::map<std::string, int32_t>{{"x", 1}, {"y", 2}}));
    EXPECT_EQ(typed.color, jsontest::Color::Blue);
    EXPECT_EQ(typed.id.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    // An enum is also read from its number, here 2 for Blue. By name the match is exact, so "blue"
    // is among the faults below.
    EXPECT_EQ(Json::Deserialize<jsontest::Typed>("{\"color\":2}").color, jsontest::Color::Blue);

    struct Fault {
        const char* text;
        std::function<void(const std::string&)> read;
        const char* kind;
    };
    auto asTyped = [](const std::string& t) { Json::Deserialize<jsontest::Typed>(t); };
    const std::vector<Fault> faults = {
        {"{\"texts\":[\"a\",1]}", asTyped, "argument"},
        {"{\"texts\":[\"a\",null]}", asTyped, "argument"},
        {"{\"counts\":{\"x\":\"one\"}}", asTyped, "argument"},
        {"{\"color\":\"Purple\"}", asTyped, "argument"},
        {"{\"color\":\"blue\"}", asTyped, "argument"},
        {"{\"id\":\"not-a-guid\"}", asTyped, "format"},
        {"{\"texts\":[\"\\u12\"]}", asTyped, "format"},
        {"{\"texts\":[\"\\u12g4\"]}", asTyped, "format"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.text);
        // EXPECT_THROW needs its exception type at compile time, so the kind stored in the table
        // has to be turned into a branch.
        if (std::string(f.kind) == "argument")
            EXPECT_THROW(f.read(f.text), lang::ArgumentException);
        else
            EXPECT_THROW(f.read(f.text), lang::FormatException);
    }
}

TEST(JsonReader, MapKeysAreConvertedToTheKeyType) {
    using IntMap = std::map<int32_t, std::string>;
    // A key may be bare or quoted; either way its text is converted to the key type of the map, so
    // 1 and "2" both become integers.
    EXPECT_EQ(Json::Deserialize<IntMap>("{1:\"x\",\"2\":\"y\"}"), (IntMap{{1, "x"}, {2, "y"}}));
    EXPECT_EQ((Json::Deserialize<std::map<std::string, int32_t>>("{1:2}")),
              (std::map<std::string, int32_t>{{"1", 2}}));
    EXPECT_THROW(Json::Deserialize<IntMap>("{\"abc\":\"x\"}"), lang::FormatException);
    // 99999999999 is a proper number but exceeds the int32 maximum of 2147483647, so it overflows
    // where "abc" fails on its format.
    EXPECT_THROW(Json::Deserialize<IntMap>("{\"99999999999\":\"x\"}"), lang::OverflowException);
    // The missing comma is forgiven, but the missing colon after 2 makes the map null, and a map
    // returned by value cannot be null.
    EXPECT_THROW(Json::Deserialize<IntMap>("{1:\"x\" 2 \"y\"}"), lang::InvalidCastException);  // null map
}

TEST(JsonReader, TypedEntryPointsCheckTheResult) {
    // The result type has to match exactly: "1" reads as an int32, and it is not narrowed to int16
    // even though it would fit.
    EXPECT_THROW(Json::Deserialize<int16_t>("1"), lang::InvalidCastException);
    EXPECT_THROW(Json::Deserialize<std::string>("5"), lang::InvalidCastException);
    // Empty or blank text reads as null. A plain value type has no null and throws, whereas a
    // shared_ptr or an optional passes it on, as the next checks show.
    EXPECT_THROW(Json::Deserialize<int32_t>(""), lang::InvalidCastException);
    EXPECT_THROW(Json::Deserialize<jsontest::Inner>("  "), lang::InvalidCastException);
    EXPECT_EQ(Json::Deserialize<std::shared_ptr<jsontest::Inner>>(""), nullptr);
    EXPECT_EQ(Json::Deserialize<std::optional<int32_t>>("null"), std::nullopt);
    EXPECT_EQ(Json::Deserialize<std::optional<int32_t>>("12"), 12);
    EXPECT_EQ(Json::Deserialize<std::shared_ptr<jsontest::Inner>>("{\"b\":1}")->b, 1);
    EXPECT_EQ(Json::Deserialize<std::string>("\"x\""), "x");
}

TEST(JsonReader, ConvertersNeedTheirKeys) {
    // In an untyped read the "__type" tag picks a converter, which then demands its keys: an
    // absent key is a KeyNotFoundException, and a key with a value of the wrong kind is an
    // InvalidCastException.
    EXPECT_THROW(Json::Deserialize("{\"__type\":\"Keyframe\",\"time\":1}", ObjectType()),
                 lang::KeyNotFoundException);
    EXPECT_THROW(Json::Deserialize("{\"__type\":\"DateTime\"}", ObjectType()), lang::KeyNotFoundException);
    EXPECT_THROW(Json::Deserialize("{\"__type\":\"DateTime\",\"iso\":5}", ObjectType()),
                 lang::InvalidCastException);
    EXPECT_THROW(Json::Deserialize("{\"__type\":\"AnimationCurve\",\"keys\":5}", ObjectType()),
                 lang::InvalidCastException);
    EXPECT_THROW(Json::Deserialize("{\"__type\":\"AnimationCurve\",\"keys\":[1]}", ObjectType()),
                 lang::InvalidCastException);
    // A typed map that carries a tag is not the converter's map type.
    EXPECT_THROW((Json::Deserialize<std::map<std::string, std::string>>(
                     "{\"__type\":\"DateTime\",\"iso\":\"2020-01-01T00:00:00Z\"}")),
                 lang::InvalidCastException);
    // An empty key list is valid and gives a curve without keys.
    EXPECT_EQ(Shape(Json::Deserialize("{\"__type\":\"AnimationCurve\",\"keys\":[]}", ObjectType())),
              "curve:0");
}

TEST(JsonReader, NestingDeeperThanTheLimitIsAnError) {
    // Writes the opening text depth times and then the closing text as often, so nested(2, "[",
    // "]") is "[[]]".
    auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    // The limit is inclusive: MaxDepth levels still read, and one more is an error.
    EXPECT_TRUE(Json::Deserialize(nested(Json::MaxDepth, "[", "]"), ObjectType()));
    EXPECT_THROW(Json::Deserialize(nested(Json::MaxDepth + 1, "[", "]"), ObjectType()),
                 lang::FormatException);
    // At this depth plain recursion could exhaust the stack, so the reader must stop at the limit
    // with an exception. The innermost member has no value, but the depth error is raised long
    // before the reader gets there. The next check covers the typed path, where every level is a
    // Node.
    EXPECT_THROW(Json::Deserialize(nested(100000, "{\"a\":", "}"), ObjectType()), lang::FormatException);
    EXPECT_THROW(Json::Deserialize(nested(100000, "{\"next\":", "}"), lang::TypeOf<jsontest::Node>()),
                 lang::FormatException);
}
