/*
 * Runs JsonFieldReader over short JSON texts and checks both the object it fills and the problem
 * it reports. A small set of described types gives it an enum, a map, a nested record and a
 * polymorphic pointer to read into. One table of cases is read twice, with the default options and
 * with the settings options, so that a change made for one kind of file shows up if it alters the
 * other. A last test looks at the structured problem behind the error text and at its reset
 * between reads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/resources/JsonFieldReader.h"
#include "platform/lang/Type.h"
#include "platform/lang/TypeRegistry.h"

namespace readertest {

enum class Team : int32_t { Red = 0, Blue = 1 };
struct Part {
    std::string name;
};
class Base {
  public:
    // Makes the class polymorphic, which the dynamic_pointer_cast checks below depend on.
    virtual ~Base() = default;
    int32_t hp = 0;
};
class Derived final : public Base {
  public:
    float speed = 0.0f;
};
// One field for each kind of value the cases need. The defaults are all different from what the
// successful cases store, so a field that was skipped cannot pass for one that was read.
struct Holder {
    int32_t count = 0;
    Team team = Team::Red;
    std::map<int32_t, std::string> names;
    Part part;
    std::shared_ptr<Base> base;
};

// Each DescribeType stands in the namespace of the type it describes, where argument-dependent
// lookup through TypeBuilder's template argument can find it. The names given here, not the C++
// ones, are what JSON tags and error messages use.
void DescribeType(lang::TypeBuilder<Team>& t) {
    t.Named("Readers.Team").Value("Red", Team::Red).Value("Blue", Team::Blue);
}
void DescribeType(lang::TypeBuilder<Part>& t) {
    t.Named("Readers.Part").Field("name", &Part::name);
}
void DescribeType(lang::TypeBuilder<Base>& t) {
    t.Named("Readers.Base").Field("hp", &Base::hp);
}
void DescribeType(lang::TypeBuilder<Derived>& t) {
    t.Named("Readers.Derived").Base<Base>().Field("speed", &Derived::speed);
}
void DescribeType(lang::TypeBuilder<Holder>& t) {
    t.Named("Readers.Holder")
        .Field("count", &Holder::count)
        .Field("team", &Holder::team)
        .Field("names", &Holder::names)
        .Field("part", &Holder::part)
        .Field("base", &Holder::base);
}

}  // namespace readertest

namespace engine {
namespace {

using readertest::Holder;

// The settings assets' options, as framework::AssetSource reads them.
JsonFieldOptions SettingsOptions() {
    JsonFieldOptions o;
    // Under these options "$type" is an ordinary key, so the EngineTag case fails with "no such
    // field".
    o.typeTag = "__type";
    // Lets the tag stand in a plain record such as Part, where it selects nothing: the
    // TagInARecord case even gives it the value "anything".
    o.tagInEveryRecord = true;
    // A key such as "$note" is then an unknown field and an error, where the defaults pass over
    // it.
    o.skipCallerKeys = false;
    // Accepts 3.0 for an integer field. A real fraction such as 2.5 is still refused, and so is a
    // whole value outside the range of the type.
    o.wholeFloatsAsIntegers = true;
    // Lets 5 be stored in a Team, although no member has that value.
    o.checkEnumNumbers = false;
    return o;
}

// One JSON text with the outcome expected from each set of options. The check is shared: if both
// readings succeed, both must leave the same values.
struct OptionCase {
    const char* name;
    const char* json;
    const char* engineError;                   ///< empty: reads with the defaults
    const char* settingsError;                 ///< empty: reads with the settings options
    std::function<void(const Holder&)> check;  ///< what a successful read leaves
};

// Each difference between the two kinds of stored file, read both ways: one reader, and neither kind of file
// reads differently from how it always has.
TEST(JsonFieldReaderTest, TheOptionsKeepEachKindOfFileReadingAsItWasWritten) {
    // The cases name this class only as text, so it has to be registered before the reader looks
    // it up.
    lang::TypeRegistry::Register<readertest::Derived>();
    // The two large floats sit on either side of the int32_t limits: 2147483648.0 is one past the
    // highest value and is refused, while -2147483648.0 is exactly the lowest and is read.
    const OptionCase cases[] = {
        {"WholeFloat", R"({"count": 3.0})", "field 'count': expected a whole number for int, got a number",
         "", [](const Holder& h) { EXPECT_EQ(h.count, 3); }},
        {"WholeFloatTooBig", R"({"count": 2147483648.0})",
         "field 'count': expected a whole number for int, got a number",
         "field 'count': 2147483648.0 is out of range for int", nullptr},
        {"WholeFloatAtTheBottom", R"({"count": -2147483648.0})",
         "field 'count': expected a whole number for int, got a number", "",
         [](const Holder& h) { EXPECT_EQ(h.count, INT32_MIN); }},
        {"Fraction", R"({"count": 2.5})", "field 'count': expected a whole number for int, got a number",
         "field 'count': expected a whole number for int, got a number", nullptr},
        {"EnumNumber", R"({"team": 5})", "field 'team': 5 is not a value of Readers.Team (Red, Blue)", "",
         [](const Holder& h) { EXPECT_EQ(static_cast<int32_t>(h.team), 5); }},
        {"EnumNameWithSpaces", R"({"team": " Blue "})", "", "",
         [](const Holder& h) { EXPECT_EQ(h.team, readertest::Team::Blue); }},
        {"TagInARecord", R"({"part": {"__type": "anything", "name": "a"}})",
         "field 'part.__type': no such field in Readers.Part", "",
         [](const Holder& h) { EXPECT_EQ(h.part.name, "a"); }},
        {"CallerKey", R"({"$note": 1, "count": 1})", "", "field '$note': no such field in Readers.Holder",
         [](const Holder& h) { EXPECT_EQ(h.count, 1); }},
        {"KeysAsNumberText", R"({"names": {" 1": "a", "2.0": "b"}})",
         "field 'names[ 1]': the key ' 1' is not a number", "",
         [](const Holder& h) {
             // The settings reading takes both keys as numbers, the one with a leading space and
             // the one written as a whole float.
             EXPECT_EQ(h.names, (std::map<int32_t, std::string>{{1, "a"}, {2, "b"}}));
         }},
        {"KeyWithALeadingZero", R"({"names": {"01": "a"}})", "",
         "field 'names[01]': the key '01' is not a number",
         [](const Holder& h) {
             EXPECT_EQ(h.names, (std::map<int32_t, std::string>{{1, "a"}}));
         }},
        {"SettingsTag", R"({"base": {"__type": "Readers.Derived", "speed": 2}})",
         "field 'base.__type': no such field in Readers.Base", "",
         [](const Holder& h) {
             // The field is declared as a pointer to Base, so a successful cast shows that the tag
             // chose the class.
             auto d = std::dynamic_pointer_cast<readertest::Derived>(h.base);
             // Inside a lambda this assertion leaves only the lambda, which is enough to keep the
             // next line from using a null pointer.
             ASSERT_NE(d, nullptr);
             EXPECT_FLOAT_EQ(d->speed, 2.0f);
         }},
        {"EngineTag", R"({"base": {"$type": "Readers.Derived", "hp": 4}})", "",
         "field 'base.$type': no such field in Readers.Base",
         [](const Holder& h) {
             ASSERT_NE(std::dynamic_pointer_cast<readertest::Derived>(h.base), nullptr);
             EXPECT_EQ(h.base->hp, 4);
         }},
        {"UnknownClass", R"({"base": {"$type": "Readers.Nope"}})",
         "field 'base.$type': no class is named 'Readers.Nope'",
         "field 'base.$type': no such field in Readers.Base", nullptr},
        {"NotDerived", R"({"base": {"__type": "Readers.Part"}})",
         "field 'base.__type': no such field in Readers.Base",
         "field 'base.__type': Readers.Part is not Readers.Base", nullptr},
    };
    for (const OptionCase& c : cases) {
        for (bool settings : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (settings ? " (settings)" : " (engine)"));
            // Reader and holder are made afresh for each reading, so neither a value nor an error
            // can leak into the next one.
            JsonFieldReader reader(nullptr, nullptr, settings ? SettingsOptions() : JsonFieldOptions{});
            Holder holder;
            const bool read =
                reader.ReadFields(nlohmann::json::parse(c.json), lang::TypeOf<Holder>(), &holder);
            const std::string expected = settings ? c.settingsError : c.engineError;
            EXPECT_EQ(reader.Error(), expected);
            // The return value and the error text must agree: true exactly when the text is empty.
            EXPECT_EQ(read, expected.empty());
            // A case that fails both ways has nullptr here, which makes an empty std::function. It
            // tests false, and calling it would throw.
            if (read && c.check) c.check(holder);
        }
    }
}

TEST(JsonFieldReaderTest, AProblemKeepsWhatAndWhereForCallersThatWordItThemselves) {
    JsonFieldReader reader(nullptr, nullptr);
    Holder holder;
    ASSERT_FALSE(reader.ReadFields(nlohmann::json::parse(R"({"part": {"name": true}})"),
                                   lang::TypeOf<Holder>(), &holder));
    const JsonFieldProblem& wrong = reader.Problem();
    EXPECT_EQ(wrong.kind, JsonFieldProblem::Kind::WrongForm);
    EXPECT_EQ(wrong.expected, JsonFieldProblem::Form::String);
    EXPECT_EQ(wrong.got, nlohmann::json::value_t::boolean);
    // Types are compared by address, so this relies on TypeOf giving the same object each time for
    // one type.
    EXPECT_EQ(wrong.type, &lang::TypeOf<std::string>());
    EXPECT_EQ(wrong.Where(), "part.name");
    EXPECT_EQ(wrong.Message(), reader.Error());

    // The key "7" is a valid int32_t, so the problem must name the second key, not the map as a
    // whole.
    ASSERT_FALSE(reader.ReadFields(nlohmann::json::parse(R"({"names": {"7": "a", "x": "b"}})"),
                                   lang::TypeOf<Holder>(), &holder));
    const JsonFieldProblem& key = reader.Problem();
    EXPECT_EQ(key.kind, JsonFieldProblem::Kind::BadKey);
    EXPECT_EQ(key.type, &lang::TypeOf<int32_t>());
    EXPECT_EQ(key.text, "x");
    EXPECT_EQ(key.Where(), "names[x]");

    // A later read starts afresh.
    EXPECT_TRUE(reader.ReadFields(nlohmann::json::parse(R"({"count": 2})"), lang::TypeOf<Holder>(), &holder));
    // The reader has just failed twice, so this shows that a successful read clears the old
    // problem.
    EXPECT_EQ(reader.Problem().kind, JsonFieldProblem::Kind::None);
    EXPECT_EQ(reader.Error(), "");
}

}  // namespace
}  // namespace engine
