#pragma once
// The game's languages: the settings asset at the resource path "Localisation/Localisation"
// (Localisation/Localisation.json) lists each language with its CSV text table (an asset link), and the
// static calls pick the language (the preference "language", else the device language, else
// defaultLanguage), answer look-ups in it and switch it.
//
//     label = Localisation::LocalizedStringOrSource("menu.play");   // the key itself when untranslated
//     Localisation::OnLanguageChanged() += ...;                       // after a switch, texts loaded
//
// Outside-world results: a language with no entry in the list, or a table that cannot be read, gives an empty
// table (every key shows itself) and a warning; duplicate keys keep the first text; empty texts are left out.
// Main thread, apart from subscribing to OnLanguageChanged.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/localisation/LanguageAsset.h"
#include "framework/services/AssetSingleton.h"
#include "platform/lang/Event.h"

namespace framework {

class Localisation : public AssetSingleton<Localisation> {
  public:
    static constexpr std::string_view PATH_RESOURCES = "Localisation/Localisation";
    /// Where the asset is read from (AssetSingleton).
    static constexpr std::string_view ResourcePath = PATH_RESOURCES;
    /// The preference key of the chosen language (an int).
    static constexpr std::string_view LANGUAGE = "language";

    std::vector<LanguageAsset> languagesAssets;
    SystemLanguage defaultLanguage = SystemLanguage::Unknown;

    /// Raised after the language changed and its table was parsed.
    static lang::Event<>& OnLanguageChanged();

    /// The stored language; on the first read it is stored from GetInitLanguage().
    static SystemLanguage CurrentLanguage();
    static void SetCurrentLanguage(SystemLanguage language);
    /// The first listed language the device language selects (as itself or a familiar one), else the default.
    static SystemLanguage GetInitLanguage();
    /// The device's language: the process locale (LC_ALL, LC_MESSAGES, LANG), unless a source is set.
    static SystemLanguage DeviceLanguage();
    /// Replaces where the device language comes from (tests, the host); empty goes back to the locale.
    static void SetDeviceLanguageSource(std::function<SystemLanguage()> source);

    /// The current language's text of the key, or the key when it has none.
    static std::string LocalizedStringOrSource(const std::string& key);
    /// The current language's fonts; empty when the language is not listed.
    static std::string LocalizedFont();
    static std::string LocalizedRichTextFont();

    /// Switches, parses and raises OnLanguageChanged; nothing for the current language. A language that is
    /// not listed switches to defaultLanguage, with a warning.
    static void ChangeLanguage(SystemLanguage language);
    /// Switches to the next listed language, wrapping round (the first when the current one is not listed).
    static void SetNextLanguage();
    /// Rebuilds the current language's table.
    static void ParseCurrentLanguageText();

  private:
    const LanguageAsset* FindAsset(SystemLanguage language) const;
    const std::map<std::string, std::string>& Table();
    static void ResetStatics();

    std::optional<std::map<std::string, std::string>> internalText_;
};

void DescribeType(lang::TypeBuilder<Localisation>& t);

}  // namespace framework
