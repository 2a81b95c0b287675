/*
 * Checks how a settings object is filled from a JSON file and what happens when the file is
 * missing or bad. GameTuning has a field of each supported kind, and the DescribeType functions
 * give the reader the names of types, fields and enum members that the JSON must use. A test
 * writes Settings/GameTuning.json first and then asks for the instance, because the first outcome
 * is kept for later calls. Bad files are table cases: each must log one line naming the field and
 * leave the defaults in use.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/AssetSingleton.h"
#include "framework/services/AssetSource.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/framework/FrameworkFixture.h"

namespace assettest {

enum class Mode : int32_t { Off = 0, Slow = 1, Fast = 2 };
// Each member is its own bit, so a combination is the sum of its members.
enum class Flags : int32_t { None = 0, Red = 1, Blue = 2, Green = 4 };

struct Part {
    std::string name;
    float weight = 1.0f;
};

class Shape {
  public:
    // Makes the type polymorphic, which the dynamic_pointer_cast to Square in the tests needs.
    virtual ~Shape() = default;
    int32_t sides = 0;
};
class Square final : public Shape {
  public:
    float edge = 0.0f;
};

/// A settings asset with every kind of field the reader handles.
class GameTuning final : public framework::AssetSingleton<GameTuning> {
  public:
    bool enabled = true;
    // Has a default other than zero, so that a test can tell an untouched object from one filled
    // with zeros.
    int32_t lives = 3;
    uint8_t small = 0;
    int64_t big = 0;
    float speed = 1.5f;
    double precise = 0.0;
    std::string title = "default";
    Mode mode = Mode::Slow;
    Flags flags = Flags::None;
    std::vector<int32_t> levels;
    std::vector<Part> parts;
    std::map<std::string, int32_t> prices;
    std::map<int32_t, std::string> names;
    std::optional<int32_t> bonus;
    Part main;
    // Held by pointer, so the JSON may choose a derived class with "__type".
    std::shared_ptr<Shape> shape;
};

void DescribeType(lang::TypeBuilder<Mode>& t) {
    t.Named("Tests.Assets.Mode").Value("Off", Mode::Off).Value("Slow", Mode::Slow).Value("Fast", Mode::Fast);
}
// Flags() marks the enum as a set of bits, which is how "Red, Green" can be read as one value.
void DescribeType(lang::TypeBuilder<Flags>& t) {
    t.Named("Tests.Assets.Flags")
        .Flags()
        .Value("None", Flags::None)
        .Value("Red", Flags::Red)
        .Value("Blue", Flags::Blue)
        .Value("Green", Flags::Green);
}
void DescribeType(lang::TypeBuilder<Part>& t) {
    t.Named("Tests.Assets.Part").Field("name", &Part::name).Field("weight", &Part::weight);
}
void DescribeType(lang::TypeBuilder<Shape>& t) {
    t.Named("Tests.Assets.Shape").Field("sides", &Shape::sides);
}
// Base<Shape>() brings in the inherited fields, so "sides" can be set on a Square as well as
// "edge".
void DescribeType(lang::TypeBuilder<Square>& t) {
    t.Named("Tests.Assets.Square").Base<Shape>().Field("edge", &Square::edge);
}
// The last part of this name is also the file's name: Settings/GameTuning.json. The field names
// are the JSON keys and turn up in the error lines, so renaming one changes both.
void DescribeType(lang::TypeBuilder<GameTuning>& t) {
    t.Named("Tests.Assets.GameTuning")
        .Field("enabled", &GameTuning::enabled)
        .Field("lives", &GameTuning::lives)
        .Field("small", &GameTuning::small)
        .Field("big", &GameTuning::big)
        .Field("speed", &GameTuning::speed)
        .Field("precise", &GameTuning::precise)
        .Field("title", &GameTuning::title)
        .Field("mode", &GameTuning::mode)
        .Field("flags", &GameTuning::flags)
        .Field("levels", &GameTuning::levels)
        .Field("parts", &GameTuning::parts)
        .Field("prices", &GameTuning::prices)
        .Field("names", &GameTuning::names)
        .Field("bonus", &GameTuning::bonus)
        .Field("main", &GameTuning::main)
        .Field("shape", &GameTuning::shape);
}

}  // namespace assettest

namespace framework {
namespace {

using assettest::GameTuning;

class AssetSingletonTest : public testing::EngineFrameworkTest {
  protected:
    // GameTuning mentions Shape but not Square, so the class has to be registered here before
    // "__type" can find it by name.
    AssetSingletonTest() { lang::TypeRegistry::Register<assettest::Square>(); }
};

TEST_F(AssetSingletonTest, AMissingAssetWarnsOnceAndGivesTheSameDefaultObject) {
    lang::LogCapture log;
    EXPECT_FALSE(GameTuning::DoesInstanceExist());
    EXPECT_TRUE(log.Records().empty());  // asking does not warn
    std::shared_ptr<GameTuning> first = GameTuning::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->lives, 3);
    EXPECT_EQ(first->title, "default");
    EXPECT_EQ(GameTuning::Instance(), first);
    // Asked for three times by now, yet the warning below is counted once.
    EXPECT_EQ(GameTuning::Instance(), first);
    EXPECT_EQ(log.Count("No instance of GameTuning found, using default values"), 1u);
    // The default object stays: an asset written later is not searched for.
    Assets().Write("Settings/GameTuning.json", R"({"lives": 9})");
    EXPECT_EQ(GameTuning::Instance()->lives, 3);
}

TEST_F(AssetSingletonTest, AnAssetIsReadByTheTypesShortNameIntoItsFields) {
    Assets().Write("Settings/GameTuning.json", R"({
        "enabled": false, "lives": 7, "small": 255, "big": -9000000000, "speed": 2.25, "precise": 0.125,
        "title": "Arena", "mode": "Fast", "flags": "Red, Green",
        "levels": [1, 2, 3], "parts": [{"name": "a"}, {"name": "b", "weight": 0.5}],
        "prices": {"coin": 10, "gem": 2}, "names": {"1": "one", "20": "twenty"},
        "bonus": 4, "main": {"name": "core", "weight": 3},
        "shape": {"__type": "Tests.Assets.Square", "sides": 4, "edge": 1.5}
    })");
    lang::LogCapture log;
    ASSERT_TRUE(GameTuning::DoesInstanceExist());
    const GameTuning& t = *GameTuning::Instance();
    EXPECT_TRUE(log.Records().empty());
    EXPECT_FALSE(t.enabled);
    EXPECT_EQ(t.lives, 7);
    // 255 is the largest value the field holds; 256 is one of the bad cases below.
    EXPECT_EQ(t.small, 255);
    // Too large for 32 bits, so it shows that the integer is not narrowed on the way.
    EXPECT_EQ(t.big, -9000000000LL);
    EXPECT_FLOAT_EQ(t.speed, 2.25f);
    EXPECT_DOUBLE_EQ(t.precise, 0.125);
    EXPECT_EQ(t.title, "Arena");
    EXPECT_EQ(t.mode, assettest::Mode::Fast);
    // Red is 1 and Green is 4, which gives 5.
    EXPECT_EQ(static_cast<int32_t>(t.flags), 5);
    EXPECT_EQ(t.levels, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(t.parts.size(), 2u);
    EXPECT_EQ(t.parts[0].name, "a");
    EXPECT_FLOAT_EQ(t.parts[0].weight, 1.0f);  // left out: keeps the default
    EXPECT_FLOAT_EQ(t.parts[1].weight, 0.5f);
    EXPECT_EQ(t.prices, (std::map<std::string, int32_t>{{"coin", 10}, {"gem", 2}}));
    // JSON keys are text, so the reader has to turn "1" and "20" into integers.
    EXPECT_EQ(t.names, (std::map<int32_t, std::string>{{1, "one"}, {20, "twenty"}}));
    EXPECT_EQ(t.bonus, 4);
    EXPECT_EQ(t.main.name, "core");
    auto square = std::dynamic_pointer_cast<assettest::Square>(t.shape);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->sides, 4);
    EXPECT_FLOAT_EQ(square->edge, 1.5f);
}

// These files were written for the framework's reader: the shared reader must keep reading them so.
TEST_F(AssetSingletonTest, TheLenientFormsOfSettingsFilesStillRead) {
    Assets().Write("Settings/GameTuning.json", R"({
        "__type": "Tests.Assets.GameTuning", "lives": 7.0, "big": 1e3, "mode": 9,
        "names": {" 1": "one", "2.0": "two"}, "main": {"__type": "anything", "name": "core"}
    })");
    lang::LogCapture log;
    ASSERT_TRUE(GameTuning::DoesInstanceExist()) << (log.Messages().empty() ? "" : log.Messages().front());
    const GameTuning& t = *GameTuning::Instance();
    // A number written with a fraction or an exponent is accepted for an integer field if its
    // value is whole: 7.0 gives 7 and 1e3 gives 1000, while 2.5 is refused in the cases below.
    EXPECT_EQ(t.lives, 7);
    EXPECT_EQ(t.big, 1000);
    EXPECT_EQ(static_cast<int32_t>(t.mode), 9);  // stored as written
    EXPECT_EQ(t.names, (std::map<int32_t, std::string>{{1, "one"}, {2, "two"}}));
    // main is held by value and its type is fixed, so the unknown "__type" is passed over. In
    // shape, held by pointer, an unknown name is an error.
    EXPECT_EQ(t.main.name, "core");
}

struct BadAsset {
    const char* name;
    const char* json;
    const char* logged;  ///< the part of the error line after the file name
};

class BadAssetTest : public AssetSingletonTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(BadAssetTest, IsReportedWithItsFieldAndTheDefaultsAreUsed) {
    const BadAsset& c = GetParam();
    Assets().Write("Settings/GameTuning.json", c.json);
    // Started before the first question about the instance, because that is when the file is read
    // and the error logged.
    lang::LogCapture log;
    EXPECT_FALSE(GameTuning::DoesInstanceExist());
    // lives is 3 by default, and the file must not have changed it.
    EXPECT_EQ(GameTuning::Instance()->lives, 3);
    const std::string expected = AssetSource::SettingsPath("GameTuning").generic_string() + ": " + c.logged;
    // One line although the instance was asked for twice, so the failed read is not repeated.
    ASSERT_EQ(log.Count(expected), 1u) << "log: " << (log.Messages().empty() ? "" : log.Messages().front());
    EXPECT_EQ(log.Count("No instance of GameTuning found, using default values"), 1u);
}

// Error paths join fields with dots and count list items from 0, so the second part's name is
// parts[1].name. The range cases sit just above what the fields hold: 256 for an 8-bit unsigned
// integer, and 1e39 for a float, whose largest value is about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAssetTest,
    ::testing::Values(
        BadAsset{"NotJson", R"({"lives": )", "not valid JSON"},
        BadAsset{"UnknownField", R"({"livez": 3})",
                 "field 'livez': Tests.Assets.GameTuning has no field 'livez'"},
        BadAsset{"WrongKind", R"({"title": 3})", "field 'title': expected text, found an integer"},
        BadAsset{"OutOfRange", R"({"small": 256})", "field 'small': the integer 256 is out of range"},
        BadAsset{"Fraction", R"({"lives": 2.5})", "field 'lives': expected an integer, found a number"},
        BadAsset{"FloatOutOfRange", R"({"speed": 1e39})", "field 'speed': the number 1e+39 is out of range"},
        BadAsset{"EngineTypeKey", R"({"$type": "Tests.Assets.GameTuning"})",
                 "field '$type': Tests.Assets.GameTuning has no field '$type'"},
        BadAsset{"EngineTagInAHandle", R"({"shape": {"$type": "Tests.Assets.Square"}})",
                 "field 'shape.$type': Tests.Assets.Shape has no field '$type'"},
        BadAsset{"UnknownMember", R"({"mode": "Warp"})",
                 "field 'mode': 'Warp' is not a member of Tests.Assets.Mode"},
        BadAsset{"NestedField", R"({"parts": [{"name": "a"}, {"name": 1}]})",
                 "field 'parts[1].name': expected text, found an integer"},
        BadAsset{"BadMapKey", R"({"names": {"x": "y"}})", "field 'names[x]': the key 'x' is not a number"},
        BadAsset{"UnknownClass", R"({"shape": {"__type": "Tests.Assets.Circle"}})",
                 "field 'shape.__type': no class is named 'Tests.Assets.Circle'"},
        BadAsset{"NotAnObject", R"([1, 2])", "expected an object, found a list"}),
    [](const ::testing::TestParamInfo<BadAsset>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace framework
