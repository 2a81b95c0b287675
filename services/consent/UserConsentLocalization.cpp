/*
 * Finds the device's language and hands out the consent texts ready to draw. ChooseDeviceLanguage
 * or SetLanguage sets currentLanguage; the text getters then go through GetLocalization, which
 * turns it into a record and falls back to English. That lookup writes currentLanguage and
 * currentLanguageIndex, so asking for a text can change the state. Arabic and Hebrew records take
 * their own layout paths, and the others are trimmed.
 */
#include "services/consent/UserConsentLocalization.h"

#include <cctype>
#include <exception>

#include "platform/android/Device.h"
#include "platform/android/EngineActivity.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaObject.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"
#include "platform/lang/Type.h"
#include "services/consent/TextRtlConverter.h"

namespace services {

namespace {

std::string Lower(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which plain char can hold
    // for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "pt-br" gives "pt"; a code without a dash comes back whole, since substr then takes everything.
std::string LanguagePart(const std::string& code) {
    return code.substr(0, code.find('-'));
}

void Info(const std::string& line) {
    lang::Log::Info(UserConsentLocalization::LogCategory, UserConsentLocalization::LogPrefix + line);
}

void Error(const std::string& line) {
    lang::Log::Error(UserConsentLocalization::LogCategory, UserConsentLocalization::LogPrefix + line);
}

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found at every position and
// the loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "<language>-<country>" of a java.util.Locale object.
std::string CodeOf(android::JavaObject& locale) {
    return locale.Call<std::string>("getLanguage") + "-" + locale.Call<std::string>("getCountry");
}

}  // namespace

// Takes the API level from the system description, at its first word that starts with "api-" in
// any case. Without a device, such a word or a readable number the result is 0, which sends
// GetLanguageIso down its path for systems before 24.
int32_t UserConsentLocalization::AndroidApiVersion() {
    android::Device* device = android::Device::TryCurrent();
    const std::string description = device ? device->BuildVersion().OperatingSystem() : std::string();
    int32_t level = 0;
    size_t start = 0;
    while (start < description.size()) {
        size_t end = description.find(' ', start);
        if (end == std::string::npos) end = description.size();
        const std::string word = Lower(description.substr(start, end - start));
        if (word.rfind("api-", 0) == 0) {
            try {
                // "API-33" is lowered to "api-33" and gives 33. Parsing stops at the first
                // character that is not a digit, so "api-33)" gives 33 too, while "api-" alone
                // throws and gives 0.
                level = std::stoi(word.substr(4));
            } catch (const std::exception&) {
                level = 0;
            }
            break;
        }
        start = end + 1;
    }
    Info(lang::Format("Android system ver: {0}", level));
    return level;
}

// Gives "<language>-<country>" in lower case, or an empty string when the device cannot be asked;
// failures in the Java calls are logged, not passed on. An empty result matches no record that has
// a language code, so GetLocalization then turns to English.
std::string UserConsentLocalization::GetLanguageIso() {
    std::string code;
    try {
        // Configuration.getLocales exists from API level 24 on; older systems are asked for Java's
        // default locale instead.
        if (AndroidApiVersion() < 24) {
            android::JavaClass locales(std::string(android::Locale::ClassName));
            android::JavaObjectRef locale = locales.CallStatic<android::JavaObjectRef>("getDefault");
            if (!locale)
                Info("locale null");
            else
                code = CodeOf(*locale);
        } else {
            android::JavaClass player(std::string(android::EngineActivity::PlayerClassName));
            android::JavaObjectRef activity = player.GetStatic<android::JavaObjectRef>("currentActivity");
            if (!activity) {
                Error("Android current activity is null");
            } else {
                // A null at one step is handed down the chain, so the single check of the locale
                // covers them all. Entry 0 is the user's most preferred language.
                android::JavaObjectRef resources = activity->Call<android::JavaObjectRef>("getResources");
                android::JavaObjectRef configuration =
                    resources ? resources->Call<android::JavaObjectRef>("getConfiguration") : nullptr;
                android::JavaObjectRef list =
                    configuration ? configuration->Call<android::JavaObjectRef>("getLocales") : nullptr;
                android::JavaObjectRef locale =
                    list ? list->Call<android::JavaObjectRef>("get", int32_t{0}) : nullptr;
                if (!locale)
                    Info("locale null");
                else
                    code = CodeOf(*locale);
            }
        }
        if (!code.empty()) Info("Android lang: " + code);
    } catch (const android::JavaException& e) {
        // A missing class is told apart by the message, because the Java failures arrive here as
        // the same C++ exception type.
        if (std::string(e.what()).find("ClassNotFoundException") != std::string::npos)
            Error("Android native class is null");
        else
            Error(lang::Format("Error! \n {0}", e.what()));
    } catch (const std::exception& e) {
        Error(lang::Format("Error! \n {0}", e.what()));
    }
    // Keeps at most two parts: "zh-Hans-CN" is cut to "zh-Hans", while "en-US" has one dash and
    // stays whole. A locale without a country gives "en-", which FindRecord still matches by its
    // language part.
    const size_t first = code.find('-');
    const size_t second = first == std::string::npos ? std::string::npos : code.find('-', first + 1);
    if (second != std::string::npos) code = code.substr(0, second);
    code = Lower(code);
    Info("Lang ISO " + code);
    return code;
}

void UserConsentLocalization::ChooseDeviceLanguage() {
    currentLanguage = GetLanguageIso();
    // Called for its effect, not its result: it stores the record's index and replaces an unknown
    // language by English at once.
    GetLocalization();
}

// The code must be in lower case already, as only the records' codes are lowered here. The full
// match has its own pass, so it beats an earlier record of the same language: with "pt-pt" and
// "pt-br", "pt-br" gives 1, while "pt-ao" gives 0, the first with "pt". No match gives -1.
int32_t UserConsentLocalization::FindRecord(const std::string& code) const {
    for (size_t i = 0; i < localizations.size(); ++i)
        if (Lower(localizations[i].languageIso) == code) return static_cast<int32_t>(i);
    const std::string language = LanguagePart(code);
    for (size_t i = 0; i < localizations.size(); ++i)
        if (LanguagePart(Lower(localizations[i].languageIso)) == language) return static_cast<int32_t>(i);
    return -1;
}

// The reference points into localizations and holds only until that list changes.
const UserConsentLanguage& UserConsentLocalization::GetLocalization() {
    int32_t index = FindRecord(currentLanguage);
    if (index < 0) {
        Error("Can't find language with iso " + currentLanguage + "!");
        // The fallback is stored, so later calls start from English and not from the language that
        // was not found.
        currentLanguage = EnglishIso;
        index = FindRecord(Lower(currentLanguage));
    }
    if (index < 0) {
        // Without an English record the caller gets an empty record and so empty texts. It is
        // static so that the reference stays valid, and currentLanguageIndex keeps its old value.
        static const UserConsentLanguage none;
        return none;
    }
    currentLanguageIndex = index;
    return localizations[static_cast<size_t>(index)];
}

// Does no lookup: an unknown language shows only at the next GetLocalization call, which logs it
// and switches to English.
void UserConsentLocalization::SetLanguage(const std::string& language) {
    currentLanguage = Lower(language);
}

// Arabic and Hebrew texts come back with their outer spaces, only the last path trims. The
// argument may belong to a record, since the lookup here does not change the list.
std::string UserConsentLocalization::Display(const std::string& text) {
    const UserConsentLanguage& record = GetLocalization();
    if (record.IsArabic()) return ArabicShaper::Shape(text);
    if (record.IsHebrew()) return TextRtlConverter::SwitchRTL(text);
    return ConsentTextLayout::Trim(text);
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized(bool) {
    return Display(GetLocalization().GDPRHeader);
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName, bool) {
    const UserConsentLanguage& record = GetLocalization();
    if (record.IsArabic()) {
        // The name goes in before shaping, so a Latin name is placed as a left-to-right run within
        // the Arabic line. ArabicDescription then looks for its characters in the shaped text.
        const std::string text =
            Replace(record.GDPRDescription, UserConsentLanguage::PlaceholderCompany, companyName);
        return ConsentTextLayout::ArabicDescription(ArabicShaper::Shape(text), companyName);
    }
    // Hebrew uses a fixed text in place of the record's description and does not pass it through
    // SwitchRTL; only the name in it is exchanged.
    if (record.IsHebrew()) return Replace(HebrewDescription, "Sorell Games", companyName);
    return ConsentTextLayout::Trim(
        Replace(record.GDPRDescription, UserConsentLanguage::PlaceholderCompany, companyName));
}

// The caption is broken after Display, so the length that decides it is that of the displayed
// text: already trimmed for most languages, and with ligatures counted as one character for
// Arabic.
std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized(bool) {
    return ConsentTextLayout::ButtonCaption(Display(GetLocalization().GDPRTermsButton));
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized(bool) {
    return ConsentTextLayout::ButtonCaption(Display(GetLocalization().GDPRPrivacyButton));
}

// Stays on one line whatever its length. The second trim matters for Arabic and Hebrew, which
// Display leaves untrimmed.
std::string UserConsentLocalization::GetAcceptText(bool) {
    return ConsentTextLayout::Trim(Display(GetLocalization().GDPRAcceptButton));
}

void DescribeType(lang::TypeBuilder<UserConsentLanguage>& t) {
    t.Named("Modules.UserConsent.UserConsentLanguage")
        .Field("languageIso", &UserConsentLanguage::languageIso)
        .Field("GDPRDescription", &UserConsentLanguage::GDPRDescription)
        .Field("GDPRAcceptButton", &UserConsentLanguage::GDPRAcceptButton)
        .Field("GDPRHeader", &UserConsentLanguage::GDPRHeader)
        .Field("GDPRTermsButton", &UserConsentLanguage::GDPRTermsButton)
        .Field("GDPRPrivacyButton", &UserConsentLanguage::GDPRPrivacyButton);
}

// The current language and index are described along with the records, so a language held in the
// asset applies until it is set or chosen anew.
void DescribeType(lang::TypeBuilder<UserConsentLocalization>& t) {
    t.Named("Modules.UserConsent.UserConsentLocalization")
        .Base<engine::ScriptableObject>()
        .Field("localizations", &UserConsentLocalization::localizations)
        .Field("currentLanguage", &UserConsentLocalization::currentLanguage)
        .Field("currentLanguageIndex", &UserConsentLocalization::currentLanguageIndex);
}

}  // namespace services
