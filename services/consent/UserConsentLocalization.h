#pragma once
// The consent window's texts in every language ("UserConsentLocalization", a resource) and the choice of
// language from the device's locale.
//
// The device language is "<language>-<country>" of the device's locale, read through the Java runtime: the
// default locale below API level 24, the current activity's configured first locale from 24 on (the level
// comes from the operating system's description, its word "API-<n>"). A code of three or more parts keeps
// its first two; the code is lower case. The record chosen is the first whose code matches it (any case),
// else the first of the same language part, else the "en-US" record (logged). Failures of the detection are
// logged and leave the code empty, which ends at "en-US" too.
//
// Texts: an Arabic record's are shaped for display, a Hebrew record's reversed, the others trimmed; the
// description takes the company name for "<companyname>" (Arabic and Hebrew descriptions are laid out in
// lines, see ConsentTextLayout); link captions of 18 or more characters break before their last word. The
// log lines go to the application's log.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/resources/ScriptableObject.h"

namespace services {

class UserConsentLanguage {
  public:
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ArabicIso = "ar";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* HindiIso = "hi";

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
};

class UserConsentLocalization : public engine::ScriptableObject {
  public:
    static constexpr const char* EnglishIso = "en-US";
    static constexpr const char* LogCategory = "UserConsent";
    static constexpr const char* LogPrefix = "[Sorell User Consent Manager] ";
    /// The Hebrew description, in display order already; "Sorell Games" stands for the company name.
    static constexpr const char* HebrewDescription =
        "ינא ,וז היצקילפאב שומיש ידי לע\nשומישה יאנתל יתמכסה תא עיבמ\nרשאמו Sorell Games לש\n.תויטרפה "
        "תוינידמ תא יתארקש";

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage;
    int32_t currentLanguageIndex = 0;

    /// Detects the device language and chooses its record (called once the resource is loaded).
    void ChooseDeviceLanguage();
    /// The device language code (see the file comment), also named GetCurrentLanguage.
    static std::string GetLanguageIso();
    static std::string GetCurrentLanguage() { return GetLanguageIso(); }
    /// The API level from the operating system's description; 0 when it names none.
    static int32_t AndroidApiVersion();

    /// The record for currentLanguage (with the fallbacks); a placeholder record when there is none at all.
    const UserConsentLanguage& GetLocalization();
    void SetLanguage(const std::string& language);

    bool IsOverflowRequired() { return GetLocalization().IsArabic() || GetLocalization().IsHebrew(); }
    bool GetIsHindi() { return GetLocalization().IsHindi(); }
    bool GetIsThai() { return GetLocalization().IsThai(); }

    std::string GetGDPRHeaderLocalized(bool ignoreConsent = false);
    std::string GetGDPRDescriptionLocalized(const std::string& companyName, bool ignoreConsent = false);
    std::string GetGDPRTermsButtonTextLocalized(bool ignoreConsent = false);
    std::string GetGDPRPrivacyButtonTextLocalized(bool ignoreConsent = false);
    std::string GetAcceptText(bool ignoreConsent = false);

  private:
    /// The index of the record for `code`, or -1.
    int32_t FindRecord(const std::string& code) const;
    std::string Display(const std::string& text);
};

void DescribeType(lang::TypeBuilder<UserConsentLanguage>& t);
void DescribeType(lang::TypeBuilder<UserConsentLocalization>& t);

}  // namespace services
