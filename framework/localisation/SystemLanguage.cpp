/*
 * Maps languages to names and locale strings to languages by linear search through two constant
 * tables. Type description and SystemLanguageName share the name table, so a described value and a
 * logged name are spelled alike.
 */
#include "framework/localisation/SystemLanguage.h"

#include <array>
#include <utility>

namespace framework {
namespace {

using L = SystemLanguage;
// The size must match the entries: too many do not compile, while too few leave trailing pairs
// with an empty name that DescribeType would register as well.
constexpr std::array<std::pair<std::string_view, L>, 43> kNames{{
    {"Afrikaans", L::Afrikaans},
    {"Arabic", L::Arabic},
    {"Basque", L::Basque},
    {"Belarusian", L::Belarusian},
    {"Bulgarian", L::Bulgarian},
    {"Catalan", L::Catalan},
    {"Chinese", L::Chinese},
    {"Czech", L::Czech},
    {"Danish", L::Danish},
    {"Dutch", L::Dutch},
    {"English", L::English},
    {"Estonian", L::Estonian},
    {"Faroese", L::Faroese},
    {"Finnish", L::Finnish},
    {"French", L::French},
    {"German", L::German},
    {"Greek", L::Greek},
    {"Hebrew", L::Hebrew},
    {"Hungarian", L::Hungarian},
    {"Icelandic", L::Icelandic},
    {"Indonesian", L::Indonesian},
    {"Italian", L::Italian},
    {"Japanese", L::Japanese},
    {"Korean", L::Korean},
    {"Latvian", L::Latvian},
    {"Lithuanian", L::Lithuanian},
    {"Norwegian", L::Norwegian},
    {"Polish", L::Polish},
    {"Portuguese", L::Portuguese},
    {"Romanian", L::Romanian},
    {"Russian", L::Russian},
    {"SerboCroatian", L::SerboCroatian},
    {"Slovak", L::Slovak},
    {"Slovenian", L::Slovenian},
    {"Spanish", L::Spanish},
    {"Swedish", L::Swedish},
    {"Thai", L::Thai},
    {"Turkish", L::Turkish},
    {"Ukrainian", L::Ukrainian},
    {"Vietnamese", L::Vietnamese},
    {"ChineseSimplified", L::ChineseSimplified},
    {"ChineseTraditional", L::ChineseTraditional},
    {"Unknown", L::Unknown},
}};

// ISO 639-1 codes of the languages above.
constexpr std::array<std::pair<std::string_view, L>, 41> kCodes{{
    {"af", L::Afrikaans},     {"ar", L::Arabic},     {"eu", L::Basque},    {"be", L::Belarusian},
    {"bg", L::Bulgarian},     {"ca", L::Catalan},    {"zh", L::Chinese},   {"cs", L::Czech},
    {"da", L::Danish},        {"nl", L::Dutch},      {"en", L::English},   {"et", L::Estonian},
    {"fo", L::Faroese},       {"fi", L::Finnish},    {"fr", L::French},    {"de", L::German},
    {"el", L::Greek},         {"he", L::Hebrew},     {"hu", L::Hungarian}, {"is", L::Icelandic},
    {"id", L::Indonesian},    {"it", L::Italian},    {"ja", L::Japanese},  {"ko", L::Korean},
    {"lv", L::Latvian},       {"lt", L::Lithuanian}, {"nb", L::Norwegian}, {"no", L::Norwegian},
    {"pl", L::Polish},        {"pt", L::Portuguese}, {"ro", L::Romanian},  {"ru", L::Russian},
    {"sh", L::SerboCroatian}, {"sk", L::Slovak},     {"sl", L::Slovenian}, {"es", L::Spanish},
    {"sv", L::Swedish},       {"th", L::Thai},       {"tr", L::Turkish},   {"uk", L::Ukrainian},
    {"vi", L::Vietnamese},
}};

}  // namespace

void DescribeType(lang::TypeBuilder<SystemLanguage>& t) {
    t.Named("Engine.SystemLanguage");
    for (const auto& [name, value] : kNames) t.Value(name, value);
}

// A value outside the table, such as a stored number that names no language, comes back as its
// decimal digits, so messages still show it.
std::string SystemLanguageName(SystemLanguage language) {
    for (const auto& [name, value] : kNames)
        if (value == language) return std::string(name);
    return std::to_string(static_cast<int32_t>(language));
}

SystemLanguage SystemLanguageOfLocale(std::string_view locale) {
    // Keeps what stands before the first separator: "pt_BR.UTF-8" gives "pt" and so Portuguese.
    // Without a separator the find returns npos and the whole string is the code. The region is
    // dropped, so "zh_TW" gives Chinese and not ChineseTraditional.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    // The comparison is case-sensitive and the codes are lower case, so "EN_us" gives Unknown, as
    // do "C" and an empty string.
    for (const auto& [iso, value] : kCodes)
        if (iso == code) return value;
    return L::Unknown;
}

}  // namespace framework
