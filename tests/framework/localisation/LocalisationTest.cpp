/*
 * Follows a text from its CSV table through Localisation to what a label shows, including language
 * choice, fonts, change events and logged errors. Localisation and PlayerPrefs keep static state,
 * so the fixtures open the preferences in their constructors and close them in their destructors,
 * and tests that write their own tables do so before the first lookup. The first fixture works on
 * small tables written for each test; the later two use the project's own assets, one checking
 * keys and one drawing real labels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/localisation/CSVReader.h"
#include "framework/localisation/ITextTarget.h"
#include "framework/localisation/Localisation.h"
#include "framework/localisation/RichTextLocalizator.h"
#include "framework/localisation/TextLocalizator.h"
#include "framework/localisation/TextTarget.h"
#include "framework/services/FrameworkTypes.h"
#include "framework/util/EditorAttributes.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/resources/GuidMap.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TemplateReader.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Log.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/platform/engine/render/RenderFixture.h"

namespace {

using framework::Localisation;
using framework::Localizator;
using framework::SystemLanguage;

// Takes the place of a text component and records what a localizator sends to it. redraws counts
// calls, so a test can tell one redraw from several.
class FakeText final : public engine::Behaviour, public framework::IRichTextTarget {
  public:
    std::string text, font;
    int redraws = 0;
    void SetText(const std::string& value) override { text = value; }
    void SetFont(const std::string& value) override { font = value; }
    void SetAllDirty() override { ++redraws; }
};

// Awkward rows sit among the plain ones: the header holds the comment mark and is dropped,
// menu.broken asks for an argument {1} that a single parameter does not supply, and the tags stand
// for a comma and a line feed. Lines end with CR LF here and with LF alone in the German table, so
// both endings are read.
const char* kEnglish =
    "key,text,[@comment]\r\n"
    "menu.play,Play\r\n"
    "menu.level,Level {0}\r\n"
    "menu.broken,Level {1}\r\n"
    "hello,Hello%tag_comma% world%tag_line%!\r\n"
    "twice,first\r\n"
    "twice,second\r\n"
    "blank,\r\n"
    ",no key\r\n"
    "letters,Grün und Ярко\r\n";
const char* kGerman =
    "menu.play,Spielen\n"
    "menu.level,Stufe {0}\n";

class LocalisationTest : public framework::testing::EngineFrameworkTest {
  protected:
    LocalisationTest() {
        engine::PlayerPrefs::Open(Assets().Root() / "prefs");
        // The lambda reads device_ at each call, so a test may change the member later.
        Localisation::SetDeviceLanguageSource([this] { return device_; });
    }
    ~LocalisationTest() override { engine::PlayerPrefs::Close(); }

    /// English and German tables, each with its fonts; German is also chosen by a Dutch device.
    void WriteLanguages(const std::string& defaultLanguage = "English",
                        const std::string& english = kEnglish) {
        // The settings name a table by identifier, not by path, so the file is written first and
        // its identifier is then taken from its project path.
        auto guid = [&](const std::string& relative, const char* text) {
            Assets().Write(relative, text);
            return engine::GuidMap::IdentifierOf(engine::GuidMap::ProjectPathOf(relative));
        };
        const std::string en = guid("Localisation/en-US.csv", english.c_str());
        const std::string de = guid("Localisation/de-DE.csv", kGerman);
        // The list order matters: English first and German last is what makes SetNextLanguage wrap
        // from German to English.
        Assets().Write("Localisation/Localisation.json",
                       R"({"defaultLanguage": ")" + defaultLanguage + R"(", "languagesAssets": [
                 {"language": "English", "textAsset": {"assetGUID": ")" +
                           en +
                           R"("}, "fontAsset": "Sans", "richTextFontAsset": "SansRich"},
                 {"language": "German", "familiarLanguages": ["Dutch"], "textAsset": {"assetGUID": ")" +
                           de + R"("}, "fontAsset": "SansDE", "richTextFontAsset": "SansRichDE"}]})");
        std::string error;
        // The map is written last, over the files just made. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_NE(engine::GuidMap::Write(Assets().Root(), error), engine::GuidMap::WriteResult::Failed)
            << error;
    }

    template <class L>
    std::pair<FakeText*, L*> MakeLabel(const std::string& key) {
        // The text is added before the localizator, and key is set as a plain field. A caller then
        // steps a frame, which starts the label, or calls SetKey to show a text at once.
        engine::GameObject* go = engine::GameObject::Create("Label");
        FakeText* text = go->AddComponent<FakeText>();
        L* localizator = go->AddComponent<L>();
        localizator->key = key;
        return {text, localizator};
    }

    SystemLanguage device_ = SystemLanguage::English;
};

TEST_F(LocalisationTest, TwoLanguagesSwitchAndALabelRefreshes) {
    WriteLanguages();
    auto [text, label] = MakeLabel<framework::TextLocalizator>("menu.play");
    StepFrame();  // the label starts
    EXPECT_EQ(text->text, "Play");
    EXPECT_EQ(text->font, "Sans");

    int changes = 0;
    auto counting = Localisation::OnLanguageChanged().Subscribe([&] { ++changes; });
    Localisation::ChangeLanguage(SystemLanguage::German);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(text->text, "Spielen");
    EXPECT_EQ(text->font, "SansDE");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("language"), static_cast<int>(SystemLanguage::German));

    Localisation::SetNextLanguage();  // German is last: wraps to English
    EXPECT_EQ(Localisation::CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(text->text, "Play");

    // The parameters go in before the key, so the text of menu.level is formatted with 7 when
    // SetKey shows it.
    label->SetParams({"7"});
    label->SetKey("menu.level");
    EXPECT_EQ(text->text, "Level 7");
    Localisation::ChangeLanguage(SystemLanguage::German);
    EXPECT_EQ(text->text, "Stufe 7");

    // German, English, German: three changes. SetParams and SetKey raise no event.
    EXPECT_EQ(changes, 3);

    // A destroyed label leaves the event, so a later change does not reach it.
    EXPECT_EQ(Localisation::OnLanguageChanged().Count(), 2u);
    // The two subscribers are the label and counting. A frame is stepped after Destroy before the
    // count is read again, and the last change then reaches counting alone.
    engine::Object::Destroy(label->GetGameObject());
    StepFrame();
    EXPECT_EQ(Localisation::OnLanguageChanged().Count(), 1u);
    Localisation::ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(changes, 4);
}

TEST_F(LocalisationTest, TheTableKeepsTheFirstOfDuplicatesAndResolvesTags) {
    WriteLanguages();
    // Capturing starts before the first lookup, since the table is read, and its duplicate logged,
    // only once a text is asked for.
    lang::LogCapture log;
    EXPECT_EQ(Localisation::LocalizedStringOrSource("hello"), "Hello, world\n!");
    EXPECT_EQ(Localisation::LocalizedStringOrSource("twice"), "first");
    EXPECT_TRUE(log.Contains("KEY ALLREADY EXISTS = twice"));
    EXPECT_EQ(Localisation::LocalizedStringOrSource("blank"), "blank");
    EXPECT_TRUE(log.Contains("Null ref in key : blank"));
    EXPECT_EQ(Localisation::LocalizedStringOrSource("menu.play"), "Play");  // no '\r' left behind
    EXPECT_EQ(Localisation::LocalizedStringOrSource("key"), "key");         // the comment row is gone
    EXPECT_EQ(Localisation::LocalizedStringOrSource("missing.key"), "missing.key");
}

TEST_F(LocalisationTest, TheFirstStartPicksTheLanguageFromTheDevice) {
    struct Case {
        SystemLanguage device;
        std::string defaultLanguage;
        SystemLanguage chosen;
    };
    const Case cases[] = {
        {SystemLanguage::German, "English", SystemLanguage::German},
        {SystemLanguage::Dutch, "English", SystemLanguage::German},  // familiar only
        {SystemLanguage::Japanese, "English", SystemLanguage::English},
        {SystemLanguage::Japanese, "Unknown", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // Each round is a first start: the static state is reset and the stored language deleted
        // before the new device language is set. The source is given again after the reset, so the
        // round does not depend on the reset keeping it.
        framework::StaticState::ResetAll();
        engine::PlayerPrefs::DeleteAll();
        device_ = c.device;
        Localisation::SetDeviceLanguageSource([this] { return device_; });
        WriteLanguages(c.defaultLanguage);
        // This query makes the choice and also stores it, without a call to ChangeLanguage. Dutch
        // has no table of its own but is familiar to German; Japanese matches nothing and takes
        // the default, even when that is Unknown.
        EXPECT_EQ(Localisation::CurrentLanguage(), c.chosen);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("language", -1), static_cast<int>(c.chosen));
    }
}

TEST_F(LocalisationTest, ChangingToTheCurrentOrAnUnlistedLanguage) {
    WriteLanguages();
    Localisation::ChangeLanguage(SystemLanguage::German);
    int changes = 0;
    auto counting = Localisation::OnLanguageChanged().Subscribe([&] { ++changes; });

    Localisation::ChangeLanguage(SystemLanguage::German);
    EXPECT_EQ(changes, 0);

    lang::LogCapture log;
    // Thai has no entry, so the default English becomes current; that differs from German and
    // raises one event.
    Localisation::ChangeLanguage(SystemLanguage::Thai);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localisation::CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(Localisation::LocalizedStringOrSource("menu.play"), "Play");
    EXPECT_TRUE(log.Contains("No language asset for language: Thai"));
}

TEST_F(LocalisationTest, ALanguageWithoutAnAssetGivesAnEmptyTableAndALog) {
    WriteLanguages("Unknown");
    // The stored Korean wins over the device's English, and with the default set to Unknown there
    // is no other table to fall back on.
    engine::PlayerPrefs::SetInt("language", static_cast<int>(SystemLanguage::Korean));
    lang::LogCapture log;
    EXPECT_EQ(Localisation::LocalizedStringOrSource("menu.play"), "menu.play");
    EXPECT_TRUE(log.Contains("No language asset for language: Korean"));
}

// One broken table and the words its error must contain. problem is fitted between the language
// and the closing phrase of the message.
struct BrokenTable {
    const char* name;
    std::string text;  // of the English table
    std::string problem;
    bool remove = false;  // the file is gone
};

class BrokenTableTest : public LocalisationTest, public ::testing::WithParamInterface<BrokenTable> {};

// Regression: a broken table made every text show its key with, at most, a debug line naming no file.
TEST_P(BrokenTableTest, GivesOneErrorNamingItsFile) {
    const BrokenTable& c = GetParam();
    WriteLanguages("English", c.text);
    // Removed after the guids map was written, so the identifier still leads to a path and the
    // error can name the file.
    if (c.remove) std::filesystem::remove(Assets().Root() / "Localisation/en-US.csv");
    lang::LogCapture log;
    // Two lookups but one error: the problem is reported for the table, not for each text.
    EXPECT_EQ(Localisation::LocalizedStringOrSource("menu.play"), "menu.play");
    EXPECT_EQ(Localisation::LocalizedStringOrSource("menu.quit"), "menu.quit");
    std::vector<lang::LogRecord> errors;
    for (const auto& r : log.Records())
        if (r.level == lang::LogLevel::Error) errors.push_back(r);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(errors[0].category, "Localisation");
    EXPECT_EQ(errors[0].message, "The text table " +
                                     engine::GuidMap::ProjectPathOf("Localisation/en-US.csv") +
                                     " for English " + c.problem + "; its texts show their keys.");
}

// The NotUtf8 text is split into two literals because a hex escape takes in all the hex digits
// that follow, and the a of ay would join it. Blank holds only white space and counts as empty.
// TooManyCells has MaxCells empty cells before the x, one above the limit. The lambda turns each
// name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Broken, BrokenTableTest,
    ::testing::Values(BrokenTable{"Missing", "menu.play,Play", "is missing", true},
                      BrokenTable{"Empty", "", "is empty"}, BrokenTable{"Blank", " \r\n\n", "is empty"},
                      BrokenTable{"NotUtf8",
                                  "menu.play,Pl\xff\xfe"
                                  "ay\n",
                                  "is not UTF-8 text"},
                      BrokenTable{"KeysOnly", "menu.play\nmenu.quit,\n", "has no row of a key and a text"},
                      BrokenTable{
                          "TooManyCells", std::string(framework::CSVReader::MaxCells, ',') + "x\n",
                          "has more than " + std::to_string(framework::CSVReader::MaxCells) + " cells"}),
    [](const ::testing::TestParamInfo<BrokenTable>& info) { return std::string(info.param.name); });

TEST_F(LocalisationTest, ArgumentsThatDoNotFitShowTheUnformattedText) {
    WriteLanguages();
    struct Case {
        std::string key;
        std::vector<std::string> params;
        Localizator::Style style;
        std::string shown;
        bool logged;
    };
    // An empty parameter list leaves {0} in place and logs nothing, while menu.broken with one
    // parameter shows its raw text and logs. The style also applies to a key shown for want of a
    // text, so no.such.key appears in capitals.
    const Case cases[] = {
        {"menu.level", {"3"}, Localizator::Style::None, "Level 3", false},
        {"menu.level", {}, Localizator::Style::None, "Level {0}", false},
        {"menu.broken", {"3"}, Localizator::Style::None, "Level {1}", true},
        {"menu.level", {"3"}, Localizator::Style::ToUpper, "LEVEL 3", false},
        {"menu.play", {}, Localizator::Style::ToLower, "play", false},
        {"no.such.key", {}, Localizator::Style::ToUpper, "NO.SUCH.KEY", false},
        // Regression: only A to Z changed ("GRüN UND Ярко").
        {"letters", {}, Localizator::Style::ToUpper, "GRÜN UND ЯРКО", false},
        {"letters", {}, Localizator::Style::ToLower, "grün und ярко", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " -> " + c.shown);
        auto [text, label] = MakeLabel<framework::TextLocalizator>("");
        // style and stringParams are plain fields, so they are set before SetKey, which builds the
        // shown text from them.
        label->style = c.style;
        lang::LogCapture log;
        label->stringParams = c.params;
        label->SetKey(c.key);
        EXPECT_EQ(text->text, c.shown);
        EXPECT_EQ(log.Contains("does not take its"), c.logged);
    }
}

TEST_F(LocalisationTest, EngineTextsTakeTheLanguagesFontFiles) {
    WriteLanguages();
    // Only German's plain font has a file.
    std::filesystem::copy_file(engine::Font::kDefaultPath, Assets().Root() / "SansDE.ttf");
    engine::GameObject* go = engine::GameObject::Create("Label");
    auto* text = go->AddComponent<engine::Text>();
    auto* world = engine::GameObject::Create("Sign")->AddComponent<engine::TextMesh>();
    go->AddComponent<framework::TextLocalizator>()->key = "menu.play";
    world->GetGameObject()->AddComponent<framework::TextLocalizator>()->key = "menu.play";
    // Set up before the frame that starts both labels, because the failed search for the Sans font
    // is logged then.
    lang::LogCapture log;
    StepFrame();
    EXPECT_EQ(text->GetText(), "Play");
    EXPECT_EQ(world->Text(), "Play");
    EXPECT_EQ(text->GetFont(), engine::Font::Default());  // "Sans" has no file: kept, and said so
    EXPECT_TRUE(log.Contains("No font file for Sans"));

    Localisation::ChangeLanguage(SystemLanguage::German);
    EXPECT_EQ(text->GetText(), "Spielen");
    EXPECT_EQ(world->Text(), "Spielen");
    ASSERT_NE(text->GetFont(), engine::Font::Default());
    EXPECT_EQ(std::filesystem::path(text->GetFont()->Path()).filename(), "SansDE.ttf");
    EXPECT_EQ(world->GetFont(), text->GetFont());  // one open font for both
    EXPECT_TRUE(text->GetFont()->IsValid());

    EXPECT_EQ(framework::TextTarget::FontNamed("../SansDE"), nullptr);
    EXPECT_TRUE(log.Contains("Font name is not a resource path: '../SansDE'"));
}

TEST_F(LocalisationTest, ARichTextRedrawsAfterItsDelay) {
    WriteLanguages();
    auto [text, label] = MakeLabel<framework::RichTextLocalizator>("menu.play");
    StepFrame();
    EXPECT_EQ(text->text, "Play");
    EXPECT_EQ(text->font, "SansRich");
    EXPECT_EQ(text->redraws, 0);
    // Six steps of 0.05 s cover the delay: no redraw after the first frame, exactly one by the
    // end.
    StepFrames(6, 0.05f);  // 0.3 s of game time
    EXPECT_EQ(text->redraws, 1);
}

}  // namespace

namespace {

// The project's own tables, through its own settings asset and guids map: a wrong identifier or a key
// missing in one language shows up here.
class ProjectLocalisationTest : public framework::testing::FrameworkTest,
                                protected framework::testing::AssetsHolder,
                                protected engine::testing::EngineFixture {
  protected:
    ProjectLocalisationTest() : engine::testing::EngineFixture(Settings()) {
        engine::PlayerPrefs::Open(assets.Root());
    }
    ~ProjectLocalisationTest() override { engine::PlayerPrefs::Close(); }
    // Static because it is called while the bases are still being built, when no member function
    // may be used on the object.
    static engine::EngineSettings Settings() {
        engine::EngineSettings s;
        s.assetsPath = GAME_PROJECT_ASSETS;
        return s;
    }
};

TEST_F(ProjectLocalisationTest, EveryAuthoredLanguageTranslatesTheSameKeys) {
    // A copy of the list, so the loop does not depend on the settings object while the current
    // language changes.
    const auto languages = Localisation::Instance()->languagesAssets;
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(languages.front().language, SystemLanguage::English);
    const std::vector<std::string> keys{"menu.play",
                                        "menu.settings",
                                        "menu.language",
                                        "menu.level",
                                        "localnotification.offlinereward",
                                        "localnotification.dailygift"};
    std::vector<std::string> firstTexts;
    for (const auto& language : languages) {
        SCOPED_TRACE(framework::SystemLanguageName(language.language));
        Localisation::SetCurrentLanguage(language.language);
        Localisation::ParseCurrentLanguageText();
        // An unknown key comes back as itself, so a result equal to the key means that the row is
        // absent or blank.
        for (const std::string& key : keys) EXPECT_NE(Localisation::LocalizedStringOrSource(key), key) << key;
        // The first language's text is kept and each later one must differ from it, which catches
        // a later entry that leads to the first table.
        if (firstTexts.empty())
            firstTexts.push_back(Localisation::LocalizedStringOrSource("menu.play"));
        else
            EXPECT_NE(Localisation::LocalizedStringOrSource("menu.play"), firstTexts.front());
    }
}

}  // namespace

namespace {

// The engine's own text components with the project's tables, built from templates and drawn offscreen
// (the render fixture's 100 x 200 screen; an overlay canvas at scale 1 centres on pixel (50, 100)).
class LocalisedUiTest : public framework::testing::FrameworkTest,
                        protected framework::testing::AssetsHolder,
                        protected enginetest::RenderFixture {
  protected:
    // The device language is fixed to English, so the first pick does not depend on the machine.
    // The framework's types are registered before a template names them by text.
    LocalisedUiTest() : enginetest::RenderFixture(Settings()) {
        engine::PlayerPrefs::Open(assets.Root());
        Localisation::SetDeviceLanguageSource([] { return SystemLanguage::English; });
        framework::RegisterFrameworkTypes();
        MakeCamera();
    }
    ~LocalisedUiTest() override { engine::PlayerPrefs::Close(); }
    static engine::EngineSettings Settings() {
        engine::EngineSettings s = enginetest::RenderSettingsForTests();
        s.assetsPath = GAME_PROJECT_ASSETS;
        return s;
    }

    /// A canvas holding a 100 x 40 label at the screen's centre (pixels y 80..120) with a Text and the
    /// localizator `localizator` (a registered type name) showing `key` with `params`.
    engine::Text* MakeLabel(const std::string& localizator, const std::string& key,
                            const std::vector<std::string>& params = {}) {
        // In these nested braces a list made up of pairs that start with a string becomes a JSON
        // object, and other lists become arrays. That is why components and children carry one
        // more pair of braces even around a single entry, while {100, 40} stays an array.
        const nlohmann::json document = {
            {"$type", "Engine.GameObject"},
            {"name", "Menu"},
            {"components", {{{"$type", "Engine.Canvas"}}}},
            {"children",
             {{{"name", "Label"},
               {"components",
                {{{"$type", "Engine.RectTransform"}, {"sizeDelta", {100, 40}}},
                 {{"$type", "Engine.Text"}, {"fontSize", 20}, {"alignment", "MiddleCenter"}},
                 {{"$type", localizator}, {"key", key}, {"stringParams", params}}}}}}}};
        std::string problem;
        // Kept in a member because Instantiate receives only a raw pointer; a local owner would
        // let go of the template when this method returns.
        made_ = engine::detail::TemplateReader::Read(document, "Menu", problem);
        EXPECT_TRUE(made_) << problem;
        // ASSERT needs a function that returns void, so a failure is passed on as null and the
        // tests check for it.
        if (!made_) return nullptr;
        engine::GameObject* menu = engine::Object::Instantiate(made_.get());
        return menu->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>();
    }

    /// Pixels of the label's band that pass `test`.
    template <class F>
    int Count(F test) const {
        int n = 0;
        for (int y = 80; y < 120; ++y)
            for (int x = 0; x < 100; ++x) n += test(Pixel(x, y)) ? 1 : 0;
        return n;
    }
    // All three channels must exceed 180, so only light pixels count and a strong blue does not.
    static bool Ink(engine::Color32 c) { return c.r > 180 && c.g > 180 && c.b > 180; }

    std::shared_ptr<engine::Template> made_;
};

TEST_F(LocalisedUiTest, APlainLabelShowsTheKeysTextAndFollowsTheLanguage) {
    engine::Text* label = MakeLabel("Modules.General.TextLocalizator", "menu.settings");
    ASSERT_NE(label, nullptr);
    Draw();
    EXPECT_EQ(label->GetText(), "Settings");
    // The floor of 40 makes sure that the baseline comes from a band with visible text, not from
    // an empty one.
    const int english = Count(Ink);
    EXPECT_GT(english, 40);

    Localisation::ChangeLanguage(SystemLanguage::German);
    Draw();
    EXPECT_EQ(label->GetText(), "Einstellungen");
    // The longer German word inks more of the band.
    EXPECT_GT(Count(Ink), english + 20);

    // No Draw here: the label's text changes inside the ChangeLanguage call, and only the pixels
    // need a new frame.
    Localisation::ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(label->GetText(), "Settings");
}

TEST_F(LocalisedUiTest, ARichLabelFormatsAnInlineSpriteAndDrawsIt) {
    // The parameter fills the placeholder in the menu.level text, and its index 0 then picks the
    // first sprite given to SetSprites.
    engine::Text* label = MakeLabel("Modules.General.RichTextLocalizator", "menu.level", {"<sprite=0>"});
    ASSERT_NE(label, nullptr);
    label->SetSprites({Solid(enginetest::kBlue, 10, 10)});
    Draw();
    EXPECT_EQ(label->GetText(), "Level <sprite=0>");
    // The sprite stands one font size (20 pixels) tall and square, right of the word.
    const int blue = Count([](engine::Color32 c) { return enginetest::Near(c, enginetest::kBlue, 6); });
    // The 10 x 10 sprite is scaled to 20 x 20, about 400 pixels; the bounds are 289 and 484.
    EXPECT_GT(blue, 17 * 17);
    EXPECT_LT(blue, 22 * 22);
    EXPECT_GT(Count(Ink), 40);

    StepFrames(6, 0.05f);  // past the redraw: the layout is built again and still shows the same
    Draw();
    EXPECT_EQ(label->GetText(), "Level <sprite=0>");
    EXPECT_GT(Count([](engine::Color32 c) { return enginetest::Near(c, enginetest::kBlue, 6); }), 17 * 17);
}

// Regression: the settings editor's mark on the language's text table was missing.
TEST(LanguageAssetType, TheTextTableIsMarkedAsATextResourceLink) {
    const lang::Field* field = lang::TypeOf<framework::LanguageAsset>().FindField("textAsset");
    ASSERT_NE(field, nullptr);
    const auto* mark =
        field->Attributes().Find<framework::ResourceLinkAttribute>(framework::ResourceLinkAttribute::Key);
    ASSERT_NE(mark, nullptr);
    // Types are compared by address, so the mark must point to the very object that TypeOf returns
    // for TextAsset.
    EXPECT_EQ(mark->resourceType, &lang::TypeOf<engine::TextAsset>());
}

}  // namespace
