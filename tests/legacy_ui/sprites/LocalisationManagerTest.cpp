// The toolkit's text table: rows become texts with their tags replaced, bad rows are reported once, texts
// fall back to their keys, and a language change swaps the table and the fonts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/util/StaticState.h"
#include "legacy_ui/sprites/LocalisationManager.h"
#include "legacy_ui/sprites/zindleTextMeshData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Log.h"

namespace legacy_ui {
namespace {

using engine::TextAsset;
using framework::SystemLanguage;

std::shared_ptr<TextAsset> Text(const std::string& content) {
    return std::make_shared<TextAsset>(content);
}

// The name matters: a row "Arial" in a fonts resource picks the font named "Arial data", as the
// language tests below rely on.
std::shared_ptr<zindleFontData> Font(const std::string& name) {
    auto font = std::make_shared<zindleFontData>();
    font->SetName(name);
    return font;
}

class LocalisationManagerTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    // The manager and its language event are reached through static functions, so state left by an
    // earlier test has to go before a manager is made.
    LocalisationManagerTest() { framework::StaticState::ResetAll(); }

    /// A manager set up by `configure` before it wakes.
    template <class Configure>
    LocalisationManager* MakeManager(Configure configure) {
        auto* object = engine::GameObject::Create("Localisation");
        // Adding a component to an active object would wake it at once, before configure had
        // filled its fields. Activating the object afterwards lets it wake with everything set.
        object->SetActive(false);
        auto* manager = object->AddComponent<LocalisationManager>();
        configure(*manager);
        object->SetActive(true);
        return manager;
    }

    // The three tables share one key, so the text returned for it tells which table is in use.
    std::shared_ptr<TextAsset> english_ = Text("greeting,Hello\n");
    std::shared_ptr<TextAsset> german_ = Text("greeting,Hallo\n");
    std::shared_ptr<TextAsset> french_ = Text("greeting,Bonjour\n");
    std::shared_ptr<zindleFontData> arial_ = Font("Arial data");
    std::shared_ptr<zindleFontData> bold_ = Font("Bold data");
    std::shared_ptr<zindleFontData> gothic_ = Font("Gothic data");
};

// Regression: an empty or damaged table made every text show its key without a word in the log.
TEST_F(LocalisationManagerTest, ABrokenTableIsReportedOnceByName) {
    // The second content starts a two-byte sequence that the next byte does not continue. The
    // third has a key without a text and a row without a comma, so no row is usable.
    const struct {
        const char* content;
        const char* problem;
    } cases[] = {{"", "is empty"},
                 {"\xc3(,x\n", "is not UTF-8 text"},
                 {"only,\nkeys\n", "has no row of a key and a text"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        auto table = Text(c.content);
        table->SetName("Texts/en");
        LocalisationManager* manager = MakeManager([&](LocalisationManager& m) { m.SetKeysFile(table); });
        // Capture starts after the manager has woken and still sees the report, because the table
        // is read on the first look-up and not when it is set.
        lang::LogCapture log;
        EXPECT_EQ(manager->GetTextByKey("only"), "only");
        EXPECT_EQ(manager->GetTextByKey("keys"), "keys");
        // Two look-ups share one report, so a damaged table does not fill the log with a line for
        // each text on screen.
        EXPECT_EQ(log.Count("The text table"), 1u) << ::testing::PrintToString(log.Messages());
        EXPECT_TRUE(log.Contains(std::string("The text table 'Texts/en' ") + c.problem +
                                 "; its texts show their keys."));
        // The manager goes away before the next round makes its own, so that rounds do not
        // overlap.
        engine::Object::DestroyImmediate(manager->GetGameObject());
    }
}

// A comma separates key from text, so a comma or line feed inside a text is written as a tag and
// replaced when the table is read. The first of two equal keys wins. A key without a text is
// reported and left out, so it shows as itself, and a row without a key is dropped. That leaves
// three texts.
TEST_F(LocalisationManagerTest, TableRowsBecomeTextsAndBadRowsAreReportedOnce) {
    lang::LogCapture log;
    LocalisationManager* manager = MakeManager([](LocalisationManager& m) {
        m.SetKeysFile(
            Text("greeting,Hello%tag_comma% world%tag_line%!\n"
                 "dup,first\n"
                 "dup,second\n"
                 "empty,\n"
                 ",orphan\n"
                 "plain,text\n"));
    });
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"greeting", "Hello, world\n!"}, {"dup", "first"}, {"empty", "empty"}, {"plain", "text"},
        {"missing", "missing"},          {"", ""}};
    // The second round asks for the same keys again, which shows that the answers stay the same
    // and that the counts below do not grow with look-ups.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(manager->GetTextByKey(c.key), c.text);
        }
    EXPECT_EQ(manager->AllTexts().size(), 3u);
    EXPECT_EQ(log.Count("KEY ALLREADY EXISTS = dup"), 1u);
    EXPECT_EQ(log.Count("Null ref in key : empty"), 1u);

    // Setting a table replaces the old one completely: a key that is only in the earlier table
    // falls back to itself.
    manager->SetKeysFile(Text("plain,other\n"));  // a new table is read on the next look-up
    EXPECT_EQ(manager->GetTextByKey("plain"), "other");
    EXPECT_EQ(manager->GetTextByKey("greeting"), "greeting");
}

// The static look-up has to work with no manager in the scene, both before one wakes and after it
// is destroyed, so destroying the manager must also clear the stored instance.
TEST_F(LocalisationManagerTest, TextsShowAsWrittenWhileNoManagerExists) {
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("greeting"), "greeting");
    LocalisationManager* manager = MakeManager([this](LocalisationManager& m) { m.SetKeysFile(english_); });
    EXPECT_EQ(LocalisationManager::InstanceIfExist(), manager);
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("greeting"), "Hello");

    zindleTextMeshData data;
    data.text = "greeting";
    // The look-up comes before formatting, so what is grouped, wrapped or measured is the
    // translated text and not its key.
    EXPECT_EQ(data.FormattedText().ToString(), "Hello");  // text meshes format the looked-up text

    engine::Object::DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(LocalisationManager::InstanceIfExist(), nullptr);
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("greeting"), "greeting");
}

TEST_F(LocalisationManagerTest, ChangingLanguagePicksTheServingRecordOnce) {
    LocalisationManager* manager = MakeManager([this](LocalisationManager& m) {
        // The plain "Arial" comes first on purpose: the resource row must skip it and find "Arial
        // data".
        m.fontsData = {Font("Arial"), arial_, bold_, gothic_};
        m.defaultLanguageAsset = {{SystemLanguage::English}, Text("Arial\nBold\n"), english_, "English"};
        m.otherLanguagesAssets = {
            {{SystemLanguage::German}, Text("Gothic\n"), german_, "German"},
            {{SystemLanguage::French, SystemLanguage::Spanish}, nullptr, french_, "French"}};
        m.SetKeysFile(english_);
    });
    int changes = 0;
    // Counting starts after the manager has woken, so only the changes requested by the steps are
    // counted.
    lang::Subscription counting =
        LocalisationManager::OnLanguageChanged().Subscribe([&changes] { ++changes; });
    using Fonts = std::vector<std::shared_ptr<zindleFontData>>;
    EXPECT_EQ(manager->DefaultLanguageFonts(), (Fonts{arial_, bold_}));
    EXPECT_EQ(manager->CurrentLanguageFonts(), (Fonts{arial_, bold_}));

    struct Step {
        SystemLanguage language;
        int changes;
        const char* name;
        const char* greeting;
        Fonts fonts;
    };
    // The steps build on each other, since each starts from the language and fonts the one before
    // left. Spanish keeps the Gothic fonts of the German step because its record names none. A
    // language that no record serves selects the default, and asking for it again raises no event
    // because the default is already in use.
    const Step steps[] = {
        {SystemLanguage::English, 0, "English", "Hello", {arial_, bold_}},   // in use already
        {SystemLanguage::German, 1, "German", "Hallo", {gothic_, gothic_}},  // padded to the default length
        {SystemLanguage::Spanish,
         2,
         "French",
         "Bonjour",
         {gothic_, gothic_}},                                                // no fonts resource: fonts kept
        {SystemLanguage::Japanese, 3, "English", "Hello", {arial_, bold_}},  // nobody serves it: default
        {SystemLanguage::Japanese, 3, "English", "Hello", {arial_, bold_}},  // again: nothing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        manager->ChangeLanguage(step.language);
        EXPECT_EQ(changes, step.changes);
        EXPECT_EQ(manager->CurrentLanguageAssetLanguageName(), step.name);
        EXPECT_EQ(manager->GetTextByKey("greeting"), step.greeting);
        EXPECT_EQ(manager->CurrentLanguageFonts(), step.fonts);
    }
    // The answer is the list of the record in use, not the language asked for last, so it names
    // English although Japanese was requested.
    EXPECT_EQ(manager->CurrentLanguageAssetLanguages(),
              (std::vector<SystemLanguage>{SystemLanguage::English}));
}

// The current list is never shorter than the default one, so an index into the default fonts is
// valid in both. A short list is filled by repeating its last font, {gothic} becoming {gothic,
// gothic}, while a longer list is kept whole.
TEST_F(LocalisationManagerTest, CurrentFontsArePaddedToTheDefaultList) {
    LocalisationManager* manager = MakeManager([this](LocalisationManager& m) {
        m.fontsData = {arial_, bold_, gothic_};
        m.defaultLanguageAsset = {
            {SystemLanguage::English}, Text("Arial\nNone\nBold\n"), english_, "English"};
    });
    using Fonts = std::vector<std::shared_ptr<zindleFontData>>;
    EXPECT_EQ(manager->DefaultLanguageFonts(), (Fonts{arial_, bold_}));  // rows without a font add nothing
    manager->SetCurrentLanguageFonts({gothic_});
    EXPECT_EQ(manager->CurrentLanguageFonts(), (Fonts{gothic_, gothic_}));
    manager->SetCurrentLanguageFonts({gothic_, bold_, arial_});
    EXPECT_EQ(manager->CurrentLanguageFonts(), (Fonts{gothic_, bold_, arial_}));
    manager->SetCurrentLanguageFonts({});  // nothing to repeat: the default fonts fill in
    EXPECT_EQ(manager->CurrentLanguageFonts(), (Fonts{arial_, bold_}));

    // A second manager is made while the first still exists, so it is asked directly and not
    // through the static instance.
    LocalisationManager* bare = MakeManager([this](LocalisationManager& m) {
        m.fontsData = {arial_};
        m.defaultLanguageAsset = {{SystemLanguage::English}, Text("Arial\n"), nullptr, "English"};
    });
    EXPECT_TRUE(bare->DefaultLanguageFonts().empty());  // a record without its table has no fonts
}

}  // namespace
}  // namespace legacy_ui
