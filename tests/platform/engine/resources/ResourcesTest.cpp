/*
 * Writes asset files into a temporary resource folder and loads them through Resources, checking
 * the objects returned, the log and the state of the cache. Loads go by path without extension and
 * by type, and repeated loads are compared by pointer to show that an asset is shared. Failures
 * matter as much as successes: a missing asset is null without a log entry, while bad data is null
 * with one error and then stays quietly null until unused assets are unloaded. Async loads are
 * driven by stepping frames of the engine fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TemplateReader.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/ResourceTestTypes.h"

namespace enginetest {

/// What the test loaders make: the file's bytes.
class Blob : public engine::Asset {
  public:
    std::string content;
};
// The Asset base has to be declared here as well as in C++: a loader is accepted only for an asset
// type, as the refused Stats loader further down shows.
inline void DescribeType(lang::TypeBuilder<Blob>& t) {
    t.Named("Test.Blob").Base<engine::Asset>();
}

/// A .json asset with a loader of its own, as JSON-described sprites have.
class Drawing : public engine::Asset {
  public:
    // The whole JSON text as the loader received it, so a test can see that nothing was read out
    // of it or changed on the way.
    std::string source;
};
inline void DescribeType(lang::TypeBuilder<Drawing>& t) {
    t.Named("Test.Drawing").Base<engine::Asset>();
}

namespace {

using engine::Asset;
using engine::Resources;
using engine::Template;
using engine::TextAsset;

// The order of the bases matters. AssetFolder is constructed before EngineFixture, so its settings
// can be passed on in the constructor, and it is destroyed after it, so the folder outlasts the
// engine that reads from it.
class ResourcesTest : public ::testing::Test,
                      protected AssetFolder,
                      protected engine::testing::EngineFixture {
  protected:
    ResourcesTest() : EngineFixture(AssetFolder::Settings()) {}

    // Keeps only the records at error level, so a test can count errors without being upset by
    // lesser messages.
    static std::vector<lang::LogRecord> Errors(const lang::LogCapture& log) {
        std::vector<lang::LogRecord> out;
        for (const auto& r : log.Records())
            if (r.level == lang::LogLevel::Error) out.push_back(r);
        return out;
    }
};

// The file is named after the type without its namespace: Test.TurretSettings is looked up as
// "TurretSettings". The JSON leaves out cooldown, which must keep the 1.5 from the class.
TEST_F(ResourcesTest, ASettingsAssetLoadsByItsTypeNameOnceAndKeepsUnsetDefaults) {
    Write("TurretSettings.json", R"({"$type": "Test.TurretSettings", "shots": 5, "names": ["a", "b"]})");
    auto settings = Resources::LoadSettings<TurretSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->shots, 5);
    EXPECT_FLOAT_EQ(settings->cooldown, 1.5f);
    EXPECT_EQ(settings->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(settings->Name(), "TurretSettings");
    EXPECT_EQ(settings->ResourcePath(), "TurretSettings");
    // Pointer equality, here and on the next line, shows that the other ways of asking return the
    // object already loaded and do not read the file again.
    EXPECT_EQ(Resources::LoadSettings(lang::TypeOf<TurretSettings>()), settings);
    EXPECT_EQ(Resources::Load<Asset>("TurretSettings"), settings);
}

// A reference in JSON is the resource path of the other asset, without extension. Loading A brings
// in B, and a later direct load of B must give that same object, so settings are shared and not
// copied per reference.
TEST_F(ResourcesTest, SettingsAssetsReferToEachOtherByPath) {
    Write("Chain/A.json", R"({"$type": "Test.TurretSettings", "shots": 1, "next": "Chain/B"})");
    Write("Chain/B.json", R"({"$type": "Test.TurretSettings", "shots": 2})");
    auto a = Resources::Load<TurretSettings>("Chain/A");
    ASSERT_TRUE(a && a->next);
    EXPECT_EQ(a->next->shots, 2);
    EXPECT_EQ(a->next, Resources::Load<TurretSettings>("Chain/B"));
}

TEST_F(ResourcesTest, AMissingAssetIsNullAndNotLogged) {
    lang::LogCapture log;
    EXPECT_EQ(Resources::LoadSettings<TurretSettings>(), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Game/Nothing"), nullptr);
    // Here the folders are absent too, which must count as missing and not as an error.
    EXPECT_EQ(Resources::Load<TextAsset>("Nothing/Deeper/Still"), nullptr);
    EXPECT_EQ(Resources::Load<Asset>("Nothing"), nullptr);
    EXPECT_FALSE(Resources::Exists("Nothing"));
    EXPECT_TRUE(log.Records().empty());
}

// A file tagged Engine.GameObject loads as a Template. Asking for it as another type gives null
// and a message naming both types, and must not spoil the later load that asks for the right one.
TEST_F(ResourcesTest, AnAssetOfAnotherTypeCountsAsMissing) {
    Write("Game/Shell.json", R"({"$type": "Engine.GameObject"})");
    lang::LogCapture log;
    EXPECT_EQ(Resources::Load<TurretSettings>("Game/Shell"), nullptr);
    EXPECT_TRUE(log.Contains("is Engine.Template, not Test.TurretSettings"));
    EXPECT_TRUE(Resources::Load<Template>("Game/Shell"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheResourcesAreRefused) {
    // This file exists, so spellings such as "./Inside" or "Game/../Inside" are refused for their
    // form and not because nothing is there.
    Write("Inside.txt", "in");
    // One of each refused form: empty, absolute, leading parent step, parent step in the middle,
    // current folder, doubled slash, backslash and trailing slash.
    for (const char* path : {"", "/etc/passwd", "../Inside", "Game/../Inside", "./Inside", "Game//Inside",
                             "Game\\Inside", "Inside/"}) {
        SCOPED_TRACE(path);
        lang::LogCapture log;
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr);
        // The capture is made anew for each path, so the count of one belongs to this path alone.
        EXPECT_EQ(log.Count("is not a resource path"), 1u);
    }
    EXPECT_TRUE(Resources::Load<TextAsset>("Inside"));
}

struct BadCase {
    // Serves as file name and, because most of the templates give no name of their own, as the
    // object name expected in the error: UnknownField.json reports object 'UnknownField'.
    const char* name;
    bool settings;         // loaded as TurretSettings, else as a Template
    const char* contents;  // of Bad/<name>.json
    const char* problem;   // what the error must say after the file's path
};

TEST_F(ResourcesTest, BadDataIsReportedOnceWithItsFileAndFieldAndBuildsNothing) {
    // The misspelt keys "damgae" and "shotz" are deliberate, since they are the unknown fields
    // under test. Positions in messages count from zero, so the "two" in [1, "two"] is steps[1],
    // and nested objects are named by their path, as in 'WrongTypeDeep/Kid'.
    const BadCase cases[] = {
        {"Truncated", false, R"({"$type": "Engine.GameObject", )", ": not valid JSON: parse error at line 1"},
        {"Untyped", false, R"({"name": "A"})", R"(: has no "$type" naming its asset type)"},
        // Regression (found by fuzzing): a number beyond a double escaped the loader as an exception.
        {"NumberOverflow", false, R"({"$type": "Engine.GameObject", "layer": 2e33333333})",
         ": not valid JSON: number overflow parsing '2e33333333'"},
        {"UnknownType", false, R"({"$type": "Test.Nope"})", ": unknown type 'Test.Nope'"},
        {"UnknownComponent", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Missing"}]})",
         ": object 'UnknownComponent', components[0]: unknown component type 'Test.Missing'"},
        {"NotAComponent", false, R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Stats"}]})",
         ": object 'NotAComponent', components[0]: Test.Stats is not a component type"},
        {"TransformEntry", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Engine.Transform"}]})",
         ": object 'TransformEntry', components[0]: the Transform is made with its object"},
        {"UnknownField", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "damgae": 1}]})",
         ": object 'UnknownField', component Test.Turret, field 'damgae': no such field in Test.Turret"},
        {"WrongType", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "range": "far"}]})",
         ": object 'WrongType', component Test.Turret, field 'range': expected a number for float, got a "
         "string"},
        {"WrongTypeDeep", false,
         R"({"$type": "Engine.GameObject", "children": [{"name": "Kid", "components": [{"$type": "Test.Turret", "steps": [1, "two"]}]}]})",
         ": object 'WrongTypeDeep/Kid', component Test.Turret, field 'steps[1]': expected a whole number"},
        {"NestedField", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "stats": {"hp": 1, "mana": 2}}]})",
         "field 'stats.mana': no such field in Test.Stats"},
        {"OutOfRange", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "level": 256}]})",
         "field 'level': 256 is out of range"},
        {"UnknownMember", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "team": "Purple"}]})",
         "field 'team': 'Purple' is not a member of Test.Team (Red, Blue, Green)"},
        {"NotAMemberValue", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "team": 3}]})",
         "field 'team': 3 is not a value of Test.Team"},
        {"MissingObject", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "target": {"ref": "Nowhere"}}]})",
         "field 'target': no object at 'Nowhere' in the template"},
        {"MissingComponent", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "partner": {"ref": "Kid"}}], "children": [{"name": "Kid"}]})",
         "field 'partner': object 'MissingComponent/Kid' has no Test.Turret"},
        {"MissingAsset", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "settings": "Nope/Settings"}]})",
         "field 'settings': no asset at 'Nope/Settings'"},
        {"UnknownKey", false, R"({"$type": "Engine.GameObject", "colour": 1})",
         ": object 'UnknownKey': unknown key 'colour'"},
        {"BadLayer", false, R"({"$type": "Engine.GameObject", "layer": 40})",
         R"("layer" must be a whole number from 0 to 31)"},
        {"EnabledOnComponent", false,
         R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Marker", "$enabled": false}]})",
         R"(component Test.Marker: only behaviours have "$enabled")"},
        {"SettingsTruncated", true, R"({"$type": "Test.TurretSettings", "shots": )", ": not valid JSON"},
        {"SettingsWrongType", true, R"({"$type": "Test.TurretSettings", "shots": "many"})",
         ": field 'shots': expected a whole number for int, got a string"},
        {"SettingsUnknownField", true, R"({"$type": "Test.TurretSettings", "shotz": 1})",
         ": field 'shotz': no such field in Test.TurretSettings"},
        {"SettingsNotAnAsset", true, R"({"$type": "Test.Stats"})", ": Test.Stats is not an asset type"},
        {"SettingsMissingReference", true, R"({"$type": "Test.TurretSettings", "next": "Nope/Next"})",
         ": field 'next': no Test.TurretSettings at 'Nope/Next'"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = std::string("Bad/") + c.name;
        Write(path + ".json", c.contents);
        // Taken before the load, so that objects left behind by a half-built template would show
        // as a difference.
        size_t before = ObjectsInScene();
        // The return type is spelled out because the two branches return different pointer types,
        // which the compiler could not deduce to one.
        auto load = [&]() -> std::shared_ptr<Asset> {
            if (c.settings) return Resources::Load<TurretSettings>(path);
            return Resources::Load<Template>(path);
        };
        lang::LogCapture log;
        EXPECT_EQ(load(), nullptr);
        auto errors = Errors(log);
        // Has to be an assertion that stops the test, since the lines below index the first error.
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(log.Messages());
        EXPECT_EQ(errors[0].category, "resources");
        std::string file = (Root() / (path + ".json")).string();
        // rfind with position 0 can match only at the start, so this tests that the message begins
        // with the file's full path.
        EXPECT_EQ(errors[0].message.rfind(file, 0), 0u) << errors[0].message;
        EXPECT_NE(errors[0].message.find(c.problem), std::string::npos) << errors[0].message;
        EXPECT_EQ(ObjectsInScene(), before);

        // Reported once: the next load gives null quietly.
        lang::LogCapture again;
        EXPECT_EQ(load(), nullptr);
        EXPECT_TRUE(again.Records().empty()) << ::testing::PrintToString(again.Messages());
    }
}

// Regression: a template nested 15,000 deep overflowed the stack in the template reader.
TEST_F(ResourcesTest, JsonNestedTooDeepIsALoadError) {
    // Repeats open and close around inner: nested(2, "[", "1", "]") gives "[[1]]".
    auto nested = [](int depth, const std::string& open, const std::string& inner, const std::string& close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += inner;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    // Left open on purpose. The case below adds the nested value and then "}]}" to close the
    // component, the list and the object.
    const std::string component =
        R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", "steps": )";
    // Each repeat of the children pattern adds two levels, an object and an array, and the
    // innermost {} adds one more. With the limit of 128, 64 repeats make 129 levels, one too many.
    // The insert at position 1 puts "$type" just inside the outermost brace, because the repeated
    // text carries no type.
    const struct {
        const char* name;
        bool settings;
        std::string contents;
    } cases[] = {
        {"DeepChildren", false,
         nested(15000, R"({"children": [)", "{}", "]}").insert(1, R"("$type": "Engine.GameObject", )")},
        {"DeepChildrenJustPastTheLimit", false,
         nested(engine::detail::MaxJsonDepth / 2, R"({"children": [)", "{}", "]}")
             .insert(1, R"("$type": "Engine.GameObject", )")},
        {"DeepFieldValue", false, component + nested(15000, "[", "1", "]") + "}]}"},
        {"DeepSettings", true,
         R"({"$type": "Test.TurretSettings", "shots": )" + nested(15000, "[", "1", "]") + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = std::string("Deep/") + c.name;
        Write(path + ".json", c.contents);
        lang::LogCapture log;
        // Both arms are converted to the same pointer type, since the conditional operator finds
        // no common type for the two derived ones.
        EXPECT_EQ(c.settings ? std::shared_ptr<Asset>(Resources::Load<TurretSettings>(path))
                             : std::shared_ptr<Asset>(Resources::Load<Template>(path)),
                  nullptr);
        // Compares the complete list, so the depth message must be the only thing logged and no
        // parser or reader error may follow it.
        EXPECT_EQ(log.Messages(),
                  std::vector<std::string>{(Root() / (path + ".json")).string() +
                                           ": nests deeper than 128 levels of objects and arrays"});
    }
    // At the limit it still loads.
    Write("Deep/AtTheLimit.json",
          nested(engine::detail::MaxJsonDepth / 2 - 1, R"({"children": [)", "{}", "]}")
              .insert(1, R"("$type": "Engine.GameObject", )"));
    // The file above has 63 repeats, which make 127 levels with the innermost {}. This shape
    // always has an odd depth, so that is the deepest it can go without passing 128.
    lang::LogCapture log;
    EXPECT_NE(Resources::Load<Template>("Deep/AtTheLimit"), nullptr)
        << ::testing::PrintToString(log.Messages());
}

// Loading A needs B, which needs A again before A is finished. The load must end with null, and
// the message spells out the whole chain, starting and ending at the asset that closes the loop.
TEST_F(ResourcesTest, ReferencesThatLoopAreReported) {
    Write("Loop/A.json", R"({"$type": "Test.TurretSettings", "next": "Loop/B"})");
    Write("Loop/B.json", R"({"$type": "Test.TurretSettings", "next": "Loop/A"})");
    lang::LogCapture log;
    EXPECT_EQ(Resources::Load<TurretSettings>("Loop/A"), nullptr);
    EXPECT_TRUE(log.Contains("references loop back to it: Loop/A -> Loop/B -> Loop/A"));
}

TEST_F(ResourcesTest, AnAsyncLoadCompletesInTheNextFrame) {
    Write("TurretSettings.json", R"({"$type": "Test.TurretSettings", "shots": 6})");
    auto request = Resources::LoadAsync<TurretSettings>("TurretSettings");
    ASSERT_TRUE(request);
    // Nothing may complete inside LoadAsync itself: the caller needs the chance to add a handler
    // first.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Progress(), 0.0f);
    std::vector<int> completedInFrames;
    auto subscription = request->OnCompleted([&](engine::AsyncOperation& op) {
        EXPECT_TRUE(op.IsDone());
        completedInFrames.push_back(engine::Time::FrameCount());
    });
    // Read before stepping, so the expected value frame + 1 pins the completion to the very next
    // frame.
    int frame = engine::Time::FrameCount();
    StepFrame();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(completedInFrames, (std::vector<int>{frame + 1}));
    ASSERT_TRUE(request->GetAsset<TurretSettings>());
    EXPECT_EQ(request->GetAsset<TurretSettings>()->shots, 6);
    // Further frames must not call the handler again.
    StepFrames(2);
    EXPECT_EQ(completedInFrames.size(), 1u);

    // A handler added afterwards runs at once.
    int late = 0;
    request->OnCompleted([&](engine::AsyncOperation&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(ResourcesTest, ReadingAnAsyncResultEarlyFinishesTheLoadThen) {
    Write("Game/Shell.json", R"({"$type": "Engine.GameObject"})");
    auto request = Resources::LoadAsync<Template>("Game/Shell");
    int completions = 0;
    auto subscription = request->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
    // Asking for the asset before any frame has run finishes the load on the spot, and the handler
    // runs as part of that.
    EXPECT_TRUE(request->GetAsset<Template>());
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(completions, 1);
    StepFrame();
    // The frame that would have completed the request finds it done and must not report it a
    // second time.
    EXPECT_EQ(completions, 1);

    // A missing asset still completes its request, with a null result, so code waiting on IsDone
    // does not wait for ever.
    auto missing = Resources::LoadAsync<Template>("Game/Nothing");
    StepFrame();
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->GetAsset(), nullptr);
}

TEST_F(ResourcesTest, TextResourcesGiveBytesAndText) {
    // Starts with a UTF-8 byte order mark. Bytes keeps it and Text drops it: 3 bytes of mark and 5
    // of "hello" make the 8 expected below. A hex escape takes in every hex digit that follows, so
    // a word beginning with a to f could not be joined on directly.
    Write("Texts/Intro.txt", "\xEF\xBB\xBFhello");
    Write("Texts/Table.csv", "a,b\n1,2\n");
    Write("Texts/Info.json", R"({"BuildNumber": "12"})");
    Write("Game/Shell.json", R"({"$type": "Engine.GameObject"})");

    auto intro = Resources::Load<TextAsset>("Texts/Intro");
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->Text(), "hello");
    EXPECT_EQ(intro->Bytes().size(), 8u);
    EXPECT_EQ(intro->Name(), "Intro");
    auto table = Resources::Load<TextAsset>("Texts/Table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Text(), "a,b\n1,2\n");

    // JSON without "$type" is text, whichever way it is asked for; a typed one is text only when asked so.
    auto info = Resources::Load<TextAsset>("Texts/Info");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Text(), R"({"BuildNumber": "12"})");
    EXPECT_EQ(Resources::Load<Asset>("Texts/Info"), info);
    // The same file gives a Template when asked for as a plain Asset and text when asked for as a
    // TextAsset, so the requested type decides.
    EXPECT_TRUE(std::dynamic_pointer_cast<Template>(Resources::Load<Asset>("Game/Shell")));
    EXPECT_TRUE(Resources::Load<TextAsset>("Game/Shell"));
}

TEST_F(ResourcesTest, RegisteredLoadersMakeTheirOwnAssets) {
    // Static, so that loaders are registered once even when gtest repeats the test in the same
    // process.
    static bool registered = false;
    if (!registered) {
        registered = true;
        // A loader is an extension without its dot, the type it makes and the function that makes
        // it.
        Resources::RegisterLoader(
            {"blob", &lang::TypeOf<Blob>(), [](const engine::AssetFile& file) -> std::shared_ptr<Asset> {
                 // Lets a file's contents choose the failure: Broken.blob holds "throw" and so
                 // drives the path where a loader throws.
                 if (file.bytes == "throw") throw std::runtime_error("unreadable blob");
                 auto blob = std::make_shared<Blob>();
                 blob->content = file.bytes;
                 return blob;
             }});
        // Shares the json extension with the built-in asset types, so the "$type" in the file has
        // to lead to this loader.
        Resources::RegisterLoader(
            {"json", &lang::TypeOf<Drawing>(), [](const engine::AssetFile& file) -> std::shared_ptr<Asset> {
                 auto drawing = std::make_shared<Drawing>();
                 drawing->source = file.bytes;
                 return drawing;
             }});
    }
    Write("Art/Coin.blob", "round");
    Write("Art/Broken.blob", "throw");
    Write("Art/Star.json", R"({"$type": "Test.Drawing", "points": 5})");

    auto coin = Resources::Load<Blob>("Art/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->content, "round");
    EXPECT_EQ(coin->ResourcePath(), "Art/Coin");
    EXPECT_EQ(Resources::Load<Asset>("Art/Coin"), coin);
    EXPECT_TRUE(Resources::Exists("Art/Coin"));

    lang::LogCapture log;
    EXPECT_EQ(Resources::Load<Blob>("Art/Broken"), nullptr);
    // The exception stops at Resources: the caller sees null, and the log gets the file, the type
    // and the exception's text.
    EXPECT_EQ(log.Count("Broken.blob: the loader for Test.Blob failed: unreadable blob"), 1u);

    auto star = Resources::Load<Drawing>("Art/Star");
    ASSERT_TRUE(star);
    // Drawing describes no "points" field, yet there is no unknown-field error, because its loader
    // gets the raw bytes and no field reader runs on them.
    EXPECT_EQ(star->source, R"({"$type": "Test.Drawing", "points": 5})");

    // Refused for the leading dot in the extension.
    EXPECT_THROW(Resources::RegisterLoader(
                     {".png", &lang::TypeOf<Blob>(), [](const engine::AssetFile&) { return nullptr; }}),
                 lang::ArgumentException);
    // Refused because Stats is not an asset type; the extension is fine here.
    EXPECT_THROW(Resources::RegisterLoader(
                     {"png", &lang::TypeOf<Stats>(), [](const engine::AssetFile&) { return nullptr; }}),
                 lang::ArgumentException);
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderInNameOrder) {
    // Written as b before a, so the order of the results cannot come from the order of creation.
    Write("Set/b.json", R"({"$type": "Test.TurretSettings", "shots": 2})");
    Write("Set/a.json", R"({"$type": "Test.TurretSettings", "shots": 1})");
    Write("Set/notes.txt", "not settings");
    Write("Set/Deeper/c.json", R"({"$type": "Test.TurretSettings", "shots": 3})");
    auto all = Resources::LoadAll<TurretSettings>("Set");
    // Only a and b: the text file is of another type, and folders below "Set" are not entered.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->shots, 1);
    EXPECT_EQ(all[1]->shots, 2);
    EXPECT_EQ(Resources::LoadAll<Asset>("Set").size(), 3u);
}

TEST_F(ResourcesTest, UnloadingForgetsWhatNobodyHolds) {
    Write("Kept.json", R"({"$type": "Test.TurretSettings", "shots": 1})");
    Write("Dropped.json", R"({"$type": "Test.TurretSettings", "shots": 2})");
    Write("Fixed.json", R"({"$type": "Test.TurretSettings", "shots": "bad"})");
    auto kept = Resources::Load<TurretSettings>("Kept");
    // The returned shared_ptr is gone at the end of this statement, so from here on only Resources
    // can be keeping the asset alive.
    std::weak_ptr<TurretSettings> dropped = Resources::Load<TurretSettings>("Dropped");
    {
        lang::LogCapture quiet;
        EXPECT_EQ(Resources::Load<TurretSettings>("Fixed"), nullptr);
    }
    EXPECT_FALSE(dropped.expired());

    // The file is now good, but the failed load is remembered, so mending it has no effect until
    // unused assets are unloaded.
    Write("Fixed.json", R"({"$type": "Test.TurretSettings", "shots": 3})");
    EXPECT_EQ(Resources::Load<TurretSettings>("Fixed"), nullptr);  // still the reported result
    EXPECT_GE(Resources::UnloadUnusedAssets(), 2u);
    EXPECT_TRUE(dropped.expired());
    // The test still holds this one, so unloading must have left it in place and the same object
    // comes back.
    EXPECT_EQ(Resources::Load<TurretSettings>("Kept"), kept);
    ASSERT_TRUE(Resources::Load<TurretSettings>("Fixed"));
    EXPECT_EQ(Resources::Load<TurretSettings>("Fixed")->shots, 3);

    // Unlike the sweep above, this forgets an asset even while somebody holds it. The second call
    // returns false because Resources no longer knows the object.
    EXPECT_TRUE(Resources::UnloadAsset(kept));
    EXPECT_FALSE(Resources::UnloadAsset(kept));
    // The old object is still alive through kept, so a new one cannot have the same address and
    // the comparison is reliable.
    EXPECT_NE(Resources::Load<TurretSettings>("Kept"), kept);
}

// Wrong types throw instead of giving null, even though no file exists at "Anything". TextAsset is
// a valid asset type but not a settings type, so LoadSettings refuses it too.
TEST_F(ResourcesTest, LoadingANonAssetTypeIsAProgrammingError) {
    EXPECT_THROW(Resources::Load("Anything", lang::TypeOf<Stats>()), lang::ArgumentException);
    EXPECT_THROW(Resources::LoadSettings(lang::TypeOf<engine::TextAsset>()), lang::ArgumentException);
}

}  // namespace
}  // namespace enginetest
