#pragma once
// The toolkit's own text table: one scene component holding the key -> text table of one language, read
// from a CSV text resource (key in the first column, text in the second), and a per-language list of toolkit
// fonts. Every toolkit text is looked up here before it is formatted (LocalizedStringOrSource); while no
// manager exists in the scene, texts show as written. Separate from the framework's localisation.
//
// In the table's texts "%tag_line%" stands for a line feed and "%tag_comma%" for a comma. Duplicate keys
// (the first text stays) and empty texts are logged and skipped when the table is built, on the first
// look-up. Main thread only (adding and removing OnLanguageChanged handlers is safe from any thread).

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/localisation/SystemLanguage.h"
#include "framework/services/SingletonComponent.h"
#include "legacy_ui/sprites/zindleFontData.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/lang/Event.h"

namespace legacy_ui {

/// One language of the toolkit table.
struct LanguageAsset {
    /// The device languages this record serves.
    std::vector<framework::SystemLanguage> languages;
    /// One font name per row; the font data asset named "<name> data" is used.
    std::shared_ptr<engine::TextAsset> fontsAsset;
    /// The CSV table of keys and texts.
    std::shared_ptr<engine::TextAsset> textAsset;
    std::string languageName;
};

class LocalisationManager : public framework::SingletonComponent<LocalisationManager> {
  public:
    static constexpr const char* kLineTag = "%tag_line%";
    static constexpr const char* kCommaTag = "%tag_comma%";
    static constexpr const char* kDuplicateKeyMessage = "KEY ALLREADY EXISTS = ";
    static constexpr const char* kEmptyTextMessage = "Null ref in key : ";

    LanguageAsset defaultLanguageAsset;
    std::vector<LanguageAsset> otherLanguagesAssets;
    /// The toolkit fonts the fonts resources name.
    std::vector<std::shared_ptr<zindleFontData>> fontsData;

    /// Raised after ChangeLanguage switched the table.
    static lang::Event<>& OnLanguageChanged();
    /// The text for `key` from the live manager (InstanceIfExist); `key` itself when there is no manager or
    /// no text.
    static std::string LocalizedStringOrSource(const std::string& key);

    /// The record in use: the default one until ChangeLanguage picks another.
    const LanguageAsset& CurrentLanguageAsset() const;
    const std::string& CurrentLanguageAssetLanguageName() const {
        return CurrentLanguageAsset().languageName;
    }
    const std::vector<framework::SystemLanguage>& CurrentLanguageAssetLanguages() const {
        return CurrentLanguageAsset().languages;
    }

    /// The table resource in use.
    const std::shared_ptr<engine::TextAsset>& KeysFile() const { return keysFile_; }
    /// A different resource drops the table; it is read again on the next look-up.
    void SetKeysFile(std::shared_ptr<engine::TextAsset> file);
    /// The table, built on first use.
    const std::unordered_map<std::string, std::string>& AllTexts();
    /// The text for `key`, or `key` itself.
    std::string GetTextByKey(const std::string& key);

    /// The default record's fonts, found on first read when that record has its texts and fonts resources
    /// (empty otherwise).
    const std::vector<std::shared_ptr<zindleFontData>>& DefaultLanguageFonts();
    const std::vector<std::shared_ptr<zindleFontData>>& CurrentLanguageFonts() const {
        return currentLanguageFonts_;
    }
    /// Stores the list, padded to the default list's length so index i of one maps to index i of the other:
    /// with the list's last entry, or, for an empty list, with the default fonts themselves.
    void SetCurrentLanguageFonts(std::vector<std::shared_ptr<zindleFontData>> fonts);

    /// Switches to the first record serving `language` (the default record first; the default record when
    /// none does): its table, its fonts when it names any, then OnLanguageChanged. Nothing when that record
    /// is already in use.
    void ChangeLanguage(framework::SystemLanguage language);

  protected:
    /// Starts with the default record and its fonts, then registers the singleton.
    void OnCreate() override;

  private:
    friend void DescribeType(lang::TypeBuilder<LocalisationManager>& t);

    const LanguageAsset& Record(int index) const;
    /// The fonts a fonts resource names, in its row order.
    std::vector<std::shared_ptr<zindleFontData>> FontsNamedIn(const engine::TextAsset& fonts) const;

    std::shared_ptr<engine::TextAsset> keysFile_;
    std::optional<std::unordered_map<std::string, std::string>> allTexts_;
    /// -1: the default record; else an index into otherLanguagesAssets.
    int currentRecord_ = -1;
    std::vector<std::shared_ptr<zindleFontData>> defaultLanguageFonts_;
    std::vector<std::shared_ptr<zindleFontData>> currentLanguageFonts_;
};

/// "LegacyUI.LanguageAsset", "LegacyUI.LocalisationManager".
void DescribeType(lang::TypeBuilder<LanguageAsset>& t);
void DescribeType(lang::TypeBuilder<LocalisationManager>& t);

}  // namespace legacy_ui
