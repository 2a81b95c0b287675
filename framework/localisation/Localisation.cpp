/*
 * Keeps the chosen language in a stored preference and answers key look-ups from a table parsed
 * out of that language's CSV text. The table lives in the singleton instance, is built on the
 * first look-up and stays until ParseCurrentLanguageText runs again. ChangeLanguage stores the
 * preference, then parses, then raises the event, so subscribers already read the new texts.
 * SetCurrentLanguage by itself only writes the preference and leaves a table built earlier in
 * place.
 */
#include "framework/localisation/Localisation.h"

#include <algorithm>
#include <cstdlib>

#include "framework/localisation/CSVReader.h"
#include "framework/localisation/LocalisationConstants.h"
#include "framework/localisation/TextTable.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/EditorAttributes.h"
#include "framework/util/StaticState.h"
#include "framework/util/StringExtension.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/engine/storage/PlayerPrefs.h"

namespace framework {
namespace {

// A function-local static, so it is constructed on first use whatever the initialisation order. An
// empty function means that the locale decides.
std::function<SystemLanguage()>& DeviceLanguageSource() {
    static std::function<SystemLanguage()> source;
    return source;
}

}  // namespace

void DescribeType(lang::TypeBuilder<LanguageAsset>& t) {
    t.Named("Modules.General.Localisation+LanguageAsset")
        .Field("language", &LanguageAsset::language)
        .Field("familiarLanguages", &LanguageAsset::familiarLanguages)
        .Field("textAsset", &LanguageAsset::textAsset)
        .FieldAttribute(ResourceLinkAttribute::Key, ResourceLinkAttribute{&lang::TypeOf<engine::TextAsset>()})
        .Field("fontAsset", &LanguageAsset::fontAsset)
        .Field("richTextFontAsset", &LanguageAsset::richTextFontAsset);
}

// The parsed table is not described as a field: it is derived from the listed assets and rebuilt
// on demand.
void DescribeType(lang::TypeBuilder<Localisation>& t) {
    t.Named("Modules.General.Localisation")
        .Field("languagesAssets", &Localisation::languagesAssets)
        .Field("defaultLanguage", &Localisation::defaultLanguage);
}

lang::Event<>& Localisation::OnLanguageChanged() {
    static lang::Event<> event;
    // OnLanguageChanged, DeviceLanguage and SetDeviceLanguageSource all register the reset, so it
    // is known whichever of them runs first.
    StaticState::Register(&ResetStatics);
    return event;
}

void Localisation::ResetStatics() {
    OnLanguageChanged().Clear();
    DeviceLanguageSource() = nullptr;
}

SystemLanguage Localisation::CurrentLanguage() {
    // The first read writes the preference, so a later change of the device language has no effect
    // while the key exists.
    if (!engine::PlayerPrefs::HasKey(LANGUAGE)) SetCurrentLanguage(GetInitLanguage());
    return static_cast<SystemLanguage>(
        engine::PlayerPrefs::GetInt(LANGUAGE, static_cast<int32_t>(SystemLanguage::Unknown)));
}

void Localisation::SetCurrentLanguage(SystemLanguage language) {
    engine::PlayerPrefs::SetInt(LANGUAGE, static_cast<int32_t>(language));
}

SystemLanguage Localisation::GetInitLanguage() {
    const SystemLanguage device = DeviceLanguage();
    auto self = Instance();
    for (const LanguageAsset& asset : self->languagesAssets) {
        const auto& familiar = asset.familiarLanguages;
        // List order decides: for a Ukrainian device, an earlier entry naming Ukrainian as
        // familiar wins over a later entry whose own language is Ukrainian.
        if (asset.language == device || std::find(familiar.begin(), familiar.end(), device) != familiar.end())
            return asset.language;
    }
    return self->defaultLanguage;
}

SystemLanguage Localisation::DeviceLanguage() {
    StaticState::Register(&ResetStatics);
    if (DeviceLanguageSource()) return DeviceLanguageSource()();
    // The first variable that is set and not empty decides, even when its value names no known
    // language: with LC_ALL=C the result is Unknown and LANG is not read.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return SystemLanguageOfLocale(value);
    return SystemLanguage::Unknown;
}

void Localisation::SetDeviceLanguageSource(std::function<SystemLanguage()> source) {
    StaticState::Register(&ResetStatics);
    DeviceLanguageSource() = std::move(source);
}

// The pointer goes into languagesAssets, so it holds only until that vector changes. Of two
// entries for one language the first is found.
const LanguageAsset* Localisation::FindAsset(SystemLanguage language) const {
    for (const LanguageAsset& asset : languagesAssets)
        if (asset.language == language) return &asset;
    return nullptr;
}

const std::map<std::string, std::string>& Localisation::Table() {
    // Parsing fills the table of Instance(), so call this on that object. A failed parse still
    // leaves an empty table set, so look-ups do not retry it.
    if (!internalText_) ParseCurrentLanguageText();
    return *internalText_;
}

std::string Localisation::LocalizedStringOrSource(const std::string& key) {
    const auto& table = Instance()->Table();
    auto found = table.find(key);
    return found == table.end() || found->second.empty() ? key : found->second;
}

std::string Localisation::LocalizedFont() {
    const LanguageAsset* asset = Instance()->FindAsset(CurrentLanguage());
    return asset ? asset->fontAsset : std::string();
}

std::string Localisation::LocalizedRichTextFont() {
    const LanguageAsset* asset = Instance()->FindAsset(CurrentLanguage());
    return asset ? asset->richTextFontAsset : std::string();
}

void Localisation::ParseCurrentLanguageText() {
    auto self = Instance();
    // The old table goes before anything can fail, so a failure shows keys and not the previous
    // language's texts.
    self->internalText_.emplace();
    auto& table = *self->internalText_;
    const SystemLanguage language = CurrentLanguage();
    const LanguageAsset* asset = self->FindAsset(language);
    if (!asset) {
        CustomDebug::LogWarning("No language asset for language: " + SystemLanguageName(language) +
                                "; texts show their keys");
        return;
    }
    // The link is loaded through the listed asset, so later parses reuse the loaded table.
    AssetLink link = asset->textAsset;
    const std::string name =
        (link.FullPath().empty() ? "'" + link.assetGUID + "' (an identifier not in the guids map)"
                                 : link.FullPath()) +
        " for " + SystemLanguageName(language);
    // The cast gives null for an asset of another type as well as for none, so both are reported
    // as missing.
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(link.GetAsset());
    if (!text) {
        ReportTextTable(name, "is missing");
        return;
    }
    const std::optional<CSVGrid> grid = ReadTextTableGrid(text->Text(), name);
    if (!grid) return;
    // The grid's last row is its spare one.
    for (size_t row = 0; row + 1 < grid->Rows(); ++row) {
        const std::string key = grid->CellOr(0, row);
        if (key.empty()) continue;
        // Only stored keys count as duplicates. With the rows "a," and "a,Hi" the first is skipped
        // for its empty text and the second is stored.
        if (table.contains(key)) {
            CustomDebug::LogError("KEY ALLREADY EXISTS = " + key);
            continue;
        }
        std::string value = grid->CellOr(1, row);
        if (value.empty()) {
            CustomDebug::LogWarning("Null ref in key : " + key);
            continue;
        }
        // The tags are replaced after the grid is split, so the characters they bring in cannot
        // split a row or cell: "Yes%tag_comma% sir" becomes "Yes, sir".
        value = StringExtension::ReplaceAll(value, Constants::LocalizationTags::LINE, "\n");
        value = StringExtension::ReplaceAll(value, Constants::LocalizationTags::COMMA, ",");
        table.emplace(key, std::move(value));
    }
    if (table.empty()) ReportTextTable(name, "has no row of a key and a text");
}

void Localisation::ChangeLanguage(SystemLanguage language) {
    if (language == CurrentLanguage()) return;
    auto self = Instance();
    const bool listed = self->FindAsset(language) != nullptr;
    // An unlisted language still parses and raises the event, even when defaultLanguage is already
    // the current one.
    SetCurrentLanguage(listed ? language : self->defaultLanguage);
    ParseCurrentLanguageText();
    OnLanguageChanged().Raise();
    if (!listed) CustomDebug::LogWarning("No language asset for language: " + SystemLanguageName(language));
}

void Localisation::SetNextLanguage() {
    auto self = Instance();
    const auto& assets = self->languagesAssets;
    if (assets.empty()) return;
    const SystemLanguage current = CurrentLanguage();
    size_t next = 0;
    for (size_t i = 0; i < assets.size(); ++i)
        if (assets[i].language == current) {
            // Of three languages, index 2 gives (2 + 1) % 3 = 0. With a single listed language
            // that is current, next is that language and ChangeLanguage returns at once.
            next = (i + 1) % assets.size();
            break;
        }
    ChangeLanguage(assets[next].language);
}

}  // namespace framework
