// The JSON and BSON data serializers and the colour converter.

#include <gtest/gtest.h>

#include "host/MemoryStream.h"
#include "host/serialization/BsonDataSerializer.h"
#include "host/serialization/ColorConverter.h"
#include "host/serialization/JsonDataSerializer.h"
#include "tests/host/storage/StorageTestSupport.h"

namespace host_test {
namespace {

using json = nlohmann::ordered_json;

// Gives the stored members distinct values, so a member lost or mixed up on the way shows as a
// difference.
std::shared_ptr<Profile> FullProfile() {
    auto p = std::make_shared<Profile>();
    p->level = 42;
    // The last two bytes form one UTF-8 character, so the text also covers characters outside
    // ASCII.
    p->name = "Ada \xC3\xA9";
    p->badges = {"gold", "silver"};
    p->counts = {{"wins", 3}, {"losses", -1}};
    // Too large for 32 bits, so a serializer that narrowed whole numbers would change it.
    p->best = 9000000000;
    p->rank = Rank::Veteran;
    // Has no exact binary form, so it comes back equal only if enough digits are written and the
    // value is rounded back to the same float.
    p->speed = 0.1f;
    p->tint = engine::Color(0.5f, 0.25f, 1, 1);
    p->badge = engine::Color32(1, 2, 3, 4);
    p->medal = std::make_shared<Medal>(Medal{"first", 1});
    p->medals = {{"a", 1}, {"b", 2}};
    return p;
}

void ExpectSameStored(const Profile& a, const Profile& b) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.badges, b.badges);
    EXPECT_EQ(a.counts, b.counts);
    EXPECT_EQ(a.best, b.best);
    EXPECT_EQ(a.rank, b.rank);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.tint, b.tint);
    EXPECT_EQ(a.badge, b.badge);
    // Negating both pointers compares only whether they are set. It must stop here on a
    // difference, since the next step dereferences both.
    ASSERT_EQ(!a.medal, !b.medal);
    if (a.medal) {
        // Compares the contents, because the copy has a medal object of its own.
        EXPECT_EQ(*a.medal, *b.medal);
    }
    EXPECT_EQ(a.medals, b.medals);
}

TEST(SerializerTest, BothSerializersReadBackWhatTheyWrite) {
    auto original = FullProfile();
    host::JsonDataSerializer jsonSerializer;
    host::BsonDataSerializer bsonSerializer;
    for (host::JsonDataSerializerBase* serializer :
         std::initializer_list<host::JsonDataSerializerBase*>{&jsonSerializer, &bsonSerializer}) {
        SCOPED_TRACE(serializer == &jsonSerializer ? "json" : "bson");
        std::string text = serializer->Serialize(lang::ObjectPtr(original));
        // Holds for both forms: the JSON is written without indentation and the base64 without
        // line breaks.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        auto copy = serializer->Deserialize(text, lang::TypeOf<Profile>()).As<Profile>();
        ASSERT_NE(copy, nullptr);
        ExpectSameStored(*original, *copy);

        host::MemoryStream stream;
        serializer->Serialize(stream, lang::ObjectPtr(original));
        EXPECT_TRUE(stream.IsDisposed()) << "writing closes the stream";
        // The bytes are still available after the first stream was closed, so they can feed a
        // second stream for reading.
        host::MemoryStream input(stream.Bytes());
        auto fromStream = serializer->Deserialize(input, lang::TypeOf<Profile>()).As<Profile>();
        // Reading closes its stream as well, so a caller cannot go on using it afterwards.
        EXPECT_TRUE(input.IsDisposed());
        ExpectSameStored(*original, *fromStream);
    }
    // The BSON text form is the base64 of the stream form.
    host::MemoryStream bytes;
    bsonSerializer.Serialize(bytes, lang::ObjectPtr(original));
    // The stream form can be parsed as BSON directly, with no base64 step in between.
    EXPECT_EQ(json::from_bson(bytes.Bytes())["level"], 42);
}

TEST(SerializerTest, StoredListsReplaceWhatTheConstructorMade) {
    host::JsonDataSerializer serializer;
    struct Case {
        const char* text;
        std::vector<std::string> badges;
    };
    // A new profile starts with the badge "starter". A stored list replaces it, an empty stored
    // list clears it, and a text without the member leaves it in place.
    for (const Case& c : {Case{R"({"badges": ["gold"]})", {"gold"}}, Case{R"({"badges": []})", {}},
                          Case{R"({"level": 3})", {"starter"}}}) {
        SCOPED_TRACE(c.text);
        auto profile = serializer.Deserialize(c.text, lang::TypeOf<Profile>()).As<Profile>();
        EXPECT_EQ(profile->badges, c.badges);
    }
    // The mapping's own default merges into the list instead.
    host::JsonDataSerializer merging{host::JsonSerializerSettings{}};
    EXPECT_EQ(merging.Deserialize(R"({"badges": ["gold"]})", lang::TypeOf<Profile>()).As<Profile>()->badges,
              (std::vector<std::string>{"starter", "gold"}));
}

TEST(SerializerTest, BadValuesNameWhereTheyAre) {
    host::JsonDataSerializer serializer;
    struct Case {
        const char* text;
        const char* message;
    };
    // The path in each message leads to the exact value. List positions count from 0, so the
    // second medal is medals[1], and map keys are quoted in brackets. 3000000000 is refused
    // because it exceeds the int maximum of 2147483647, and 1.5 because it is not whole.
    const Case cases[] = {
        {R"({"medals": [{"grade": 1}, {"grade": "x"}]})",
         R"(Error reading 'medals[1].grade': expected a whole number within int, got string "x")"},
        {R"({"level": 3000000000})",
         "Error reading 'level': expected a whole number within int, got number 3000000000"},
        {R"({"counts": {"wins": 1.5}})",
         R"(Error reading 'counts["wins"]': expected a whole number within int, got number 1.5)"},
        {R"({"rank": "General"})",
         R"(Error reading 'rank': expected a member of Tests.Host.Rank, got string "General")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            serializer.Deserialize(c.text, lang::TypeOf<Profile>());
            ADD_FAILURE() << "expected an error";
        } catch (const lang::FormatException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A stored null is valid input and yields a null object, not a new profile.
    EXPECT_EQ(serializer.Deserialize("null", lang::TypeOf<Profile>()), nullptr);
    // Members the type does not know are skipped, and level keeps its initial value of 1.
    EXPECT_EQ(serializer.Deserialize(R"({"unknown": 1})", lang::TypeOf<Profile>()).As<Profile>()->level, 1);
}

TEST(ColorConverterTest, WritesAlphaFirstAndByteColoursAsBytes) {
    // The colour handling comes with the data serializers' default settings, so the mapper is
    // built from those.
    host::JsonSerializer mapper(host::JsonDataSerializerBase::CreateDefaultSettings());
    engine::Color color(0.5f, 0.25f, 1, 1);
    // The dumped text is compared, which makes the order of the members part of the check.
    EXPECT_EQ(mapper.Serialize(&color, lang::TypeOf<engine::Color>()).dump(),
              R"({"a":1.0,"r":0.5,"g":0.25,"b":1.0})");
    engine::Color32 bytes(10, 20, 255, 128);
    // Byte colours are written as whole numbers from 0 to 255 and not scaled to fractions.
    EXPECT_EQ(mapper.Serialize(&bytes, lang::TypeOf<engine::Color32>()).dump(),
              R"({"a":128,"r":10,"g":20,"b":255})");
    auto back = mapper.Deserialize(json::parse(R"({"a":128,"r":10,"g":20,"b":255})"),
                                   lang::TypeOf<engine::Color32>());
    EXPECT_EQ(*back.As<engine::Color32>(), bytes) << "a 32-bit colour reads back as written";
}

TEST(ColorConverterTest, ReadsByNameFractionsAndNull) {
    host::JsonSerializer mapper(host::JsonDataSerializerBase::CreateDefaultSettings());
    struct Case {
        const char* text;
        engine::Color32 expected;
    };
    // The way a number is written decides its meaning. The whole number 1 stays 1, while 1.0 is a
    // fraction of 255 and gives 255. Likewise 0.5019608 times 255 is about 128. Members that are
    // missing become 0, alpha included.
    const Case cases[] = {
        {R"({"r": 255, "g": 0, "b": 7, "a": 1})", {255, 0, 7, 1}},
        {R"({"a": 1.0, "r": 0.0, "g": 0.5019608, "b": 1.0})",
         {0, 128, 255, 255}},  // the older fractional form
        {R"({"g": 9})", {0, 9, 0, 0}},
        {"null", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        lang::ObjectPtr read = mapper.Deserialize(json::parse(c.text), lang::TypeOf<engine::Color32>());
        // Null still has to produce a colour object, so the pointer is checked before it is
        // dereferenced.
        ASSERT_NE(read.As<engine::Color32>(), nullptr) << "the asked colour type, null included";
        EXPECT_EQ(*read.As<engine::Color32>(), c.expected);
    }
    // The float colour treats null the same way: all components are 0, so the result is fully
    // transparent.
    EXPECT_EQ(*mapper.Deserialize(json(nullptr), lang::TypeOf<engine::Color>()).As<engine::Color>(),
              engine::Color(0, 0, 0, 0));
    // One value above the byte range, one below it, a fraction greater than 1 and a text. Each is
    // refused rather than clamped or wrapped.
    for (const char* bad : {R"({"r": 256})", R"({"r": -1})", R"({"r": 1.5})", R"({"r": "red"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(mapper.Deserialize(json::parse(bad), lang::TypeOf<engine::Color32>()),
                     lang::FormatException);
    }
}

}  // namespace
}  // namespace host_test
