/*
 * Turns a language choice into a text table and a list of fonts, and answers key look-ups from
 * that table. ChangeLanguage picks a record and swaps the table resource, which only drops the
 * parsed table; the next look-up parses the new resource and keeps the result until the resource
 * changes again. The record, the resource and any new fonts are all in place before the change
 * event is raised, so a handler that reads texts or fonts gets those of the new language.
 */
#include "legacy_ui/sprites/LocalisationManager.h"

#include <algorithm>

#include "framework/localisation/CSVReader.h"
#include "framework/localisation/TextTable.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StringExtension.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
bool Serves(const LanguageAsset& record, framework::SystemLanguage language) {
    return std::find(record.languages.begin(), record.languages.end(), language) != record.languages.end();
}
}  // namespace

lang::Event<>& LocalisationManager::OnLanguageChanged() {
    static lang::Event<> event;
    return event;
}

std::string LocalisationManager::LocalizedStringOrSource(const std::string& key) {
    LocalisationManager* manager = InstanceIfExist();
    return manager ? manager->GetTextByKey(key) : key;
}

// The record and fonts are set before the base call registers the instance, so code that finds the
// manager through the singleton never sees an unset font list.
void LocalisationManager::OnCreate() {
    currentRecord_ = -1;
    currentLanguageFonts_ = DefaultLanguageFonts();
    SingletonComponent::OnCreate();
}

// Any index outside otherLanguagesAssets, -1 included, falls back to the default record, so
// callers need no range check of their own.
const LanguageAsset& LocalisationManager::Record(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < otherLanguagesAssets.size())
        return otherLanguagesAssets[static_cast<size_t>(index)];
    return defaultLanguageAsset;
}

const LanguageAsset& LocalisationManager::CurrentLanguageAsset() const {
    return Record(currentRecord_);
}

// Setting the same resource again keeps the parsed table. A different one invalidates references
// obtained earlier from AllTexts.
void LocalisationManager::SetKeysFile(std::shared_ptr<engine::TextAsset> file) {
    if (file == keysFile_) return;
    keysFile_ = std::move(file);
    allTexts_.reset();
}

const std::unordered_map<std::string, std::string>& LocalisationManager::AllTexts() {
    if (allTexts_) return *allTexts_;
    // The empty table is stored before anything can fail, so a missing or unreadable resource is
    // not parsed again at every look-up.
    allTexts_.emplace();
    if (!keysFile_) return *allTexts_;
    const std::string& path = keysFile_->ResourcePath();
    const std::string name = "'" + (path.empty() ? keysFile_->Name() : path) + "'";
    const std::optional<framework::CSVGrid> grid = framework::ReadTextTableGrid(keysFile_->Text(), name);
    if (!grid) return *allTexts_;
    // The grid holds one row more than the text; that last row is not read.
    for (size_t y = 0; y + 1 < grid->Rows(); ++y) {
        const std::string key = grid->CellOr(0, y);
        if (key.empty()) continue;
        // Only stored keys count as duplicates: a key whose first row had an empty text can still
        // get its text from a later row.
        if (allTexts_->contains(key)) {
            framework::CustomDebug::LogError(kDuplicateKeyMessage + key);
            continue;
        }
        std::string text = grid->CellOr(1, y);
        if (text.empty()) {
            framework::CustomDebug::LogWarning(kEmptyTextMessage + key);
            continue;
        }
        // The tags are replaced after the rows were split into cells, so a comma made here cannot
        // start a new column: "a%tag_comma%b" becomes "a,b" within one text.
        text = framework::StringExtension::ReplaceAll(text, kLineTag, "\n");
        text = framework::StringExtension::ReplaceAll(text, kCommaTag, ",");
        allTexts_->emplace(key, std::move(text));
    }
    if (allTexts_->empty()) framework::ReportTextTable(name, "has no row of a key and a text");
    return *allTexts_;
}

std::string LocalisationManager::GetTextByKey(const std::string& key) {
    const auto& texts = AllTexts();
    auto it = texts.find(key);
    return it == texts.end() ? key : it->second;
}

std::vector<std::shared_ptr<zindleFontData>> LocalisationManager::FontsNamedIn(
    const engine::TextAsset& fonts) const {
    std::vector<std::shared_ptr<zindleFontData>> found;
    for (const std::string& row : framework::CSVReader::SplitCsvGridByRows(fonts.Text())) {
        // A row "Title" matches the font asset named "Title data". A row without a match adds
        // nothing, so the result can be shorter than the resource.
        const std::string wanted = row + " data";
        auto it = std::find_if(
            fontsData.begin(), fontsData.end(),
            [&wanted](const std::shared_ptr<zindleFontData>& f) { return f && f->Name() == wanted; });
        if (it != fontsData.end()) found.push_back(*it);
    }
    return found;
}

// An empty list is not taken as final: the search runs again on later calls until it finds a font.
const std::vector<std::shared_ptr<zindleFontData>>& LocalisationManager::DefaultLanguageFonts() {
    if (defaultLanguageFonts_.empty() && defaultLanguageAsset.textAsset && defaultLanguageAsset.fontsAsset)
        defaultLanguageFonts_ = FontsNamedIn(*defaultLanguageAsset.fontsAsset);
    return defaultLanguageFonts_;
}

// With three default fonts, [A, B] becomes [A, B, B] and an empty list becomes the three defaults.
// A list longer than the defaults is not cut.
void LocalisationManager::SetCurrentLanguageFonts(std::vector<std::shared_ptr<zindleFontData>> fonts) {
    const std::vector<std::shared_ptr<zindleFontData>>& defaults = DefaultLanguageFonts();
    const std::shared_ptr<zindleFontData> last = fonts.empty() ? nullptr : fonts.back();
    while (fonts.size() < defaults.size()) fonts.push_back(last ? last : defaults[fonts.size()]);
    currentLanguageFonts_ = std::move(fonts);
}

void LocalisationManager::ChangeLanguage(framework::SystemLanguage language) {
    int record = -1;
    if (!Serves(defaultLanguageAsset, language)) {
        for (size_t i = 0; i < otherLanguagesAssets.size(); ++i)
            if (Serves(otherLanguagesAssets[i], language)) {
                record = static_cast<int>(i);
                break;
            }
    }
    // Records are compared, not languages, so moving between two languages served by one record
    // raises no event.
    if (record == currentRecord_) return;
    currentRecord_ = record;
    const LanguageAsset& chosen = Record(record);
    SetKeysFile(chosen.textAsset);
    // A record without a fonts resource leaves the fonts of the previous language in use.
    if (chosen.fontsAsset) SetCurrentLanguageFonts(FontsNamedIn(*chosen.fontsAsset));
    OnLanguageChanged().Raise();
}

void DescribeType(lang::TypeBuilder<LanguageAsset>& t) {
    t.Named("LegacyUI.LanguageAsset")
        .Field("languages", &LanguageAsset::languages)
        .Field("fontsAsset", &LanguageAsset::fontsAsset)
        .Field("textAsset", &LanguageAsset::textAsset)
        .Field("languageName", &LanguageAsset::languageName);
}

// The private table resource is registered as "keysFile". The parsed table, the record index and
// both resolved font lists are run-time state and are not registered.
void DescribeType(lang::TypeBuilder<LocalisationManager>& t) {
    t.Named("LegacyUI.LocalisationManager")
        .Base<engine::Behaviour>()
        .Field("keysFile", &LocalisationManager::keysFile_)
        .Field("defaultLanguageAsset", &LocalisationManager::defaultLanguageAsset)
        .Field("otherLanguagesAssets", &LocalisationManager::otherLanguagesAssets)
        .Field("fontsData", &LocalisationManager::fontsData);
}

}  // namespace legacy_ui
