/*
 * Describes the language enum to the type registry by pairing a text name with each enumerator
 * listed. The texts are literals written out by hand, not derived from the enumerators, so
 * renaming an enumerator leaves its registered name as it was. A new enumerator likewise stays out
 * of the description until a line for it is added here.
 */
#include "platform/engine/SystemLanguage.h"

#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<SystemLanguage>& t) {
    // The numeric values come from the enum itself and are not repeated, so renumbering it needs
    // no edit here. Chinese, ChineseSimplified and ChineseTraditional are three separate entries,
    // so a comparison with one does not cover the other two. Unknown is registered like any
    // language, which gives that value a name too.
    t.Named("Engine.SystemLanguage")
        .Value("Afrikaans", SystemLanguage::Afrikaans)
        .Value("Arabic", SystemLanguage::Arabic)
        .Value("Basque", SystemLanguage::Basque)
        .Value("Belarusian", SystemLanguage::Belarusian)
        .Value("Bulgarian", SystemLanguage::Bulgarian)
        .Value("Catalan", SystemLanguage::Catalan)
        .Value("Chinese", SystemLanguage::Chinese)
        .Value("Czech", SystemLanguage::Czech)
        .Value("Danish", SystemLanguage::Danish)
        .Value("Dutch", SystemLanguage::Dutch)
        .Value("English", SystemLanguage::English)
        .Value("Estonian", SystemLanguage::Estonian)
        .Value("Faroese", SystemLanguage::Faroese)
        .Value("Finnish", SystemLanguage::Finnish)
        .Value("French", SystemLanguage::French)
        .Value("German", SystemLanguage::German)
        .Value("Greek", SystemLanguage::Greek)
        .Value("Hebrew", SystemLanguage::Hebrew)
        .Value("Hungarian", SystemLanguage::Hungarian)
        .Value("Icelandic", SystemLanguage::Icelandic)
        .Value("Indonesian", SystemLanguage::Indonesian)
        .Value("Italian", SystemLanguage::Italian)
        .Value("Japanese", SystemLanguage::Japanese)
        .Value("Korean", SystemLanguage::Korean)
        .Value("Latvian", SystemLanguage::Latvian)
        .Value("Lithuanian", SystemLanguage::Lithuanian)
        .Value("Norwegian", SystemLanguage::Norwegian)
        .Value("Polish", SystemLanguage::Polish)
        .Value("Portuguese", SystemLanguage::Portuguese)
        .Value("Romanian", SystemLanguage::Romanian)
        .Value("Russian", SystemLanguage::Russian)
        .Value("SerboCroatian", SystemLanguage::SerboCroatian)
        .Value("Slovak", SystemLanguage::Slovak)
        .Value("Slovenian", SystemLanguage::Slovenian)
        .Value("Spanish", SystemLanguage::Spanish)
        .Value("Swedish", SystemLanguage::Swedish)
        .Value("Thai", SystemLanguage::Thai)
        .Value("Turkish", SystemLanguage::Turkish)
        .Value("Ukrainian", SystemLanguage::Ukrainian)
        .Value("Vietnamese", SystemLanguage::Vietnamese)
        .Value("ChineseSimplified", SystemLanguage::ChineseSimplified)
        .Value("ChineseTraditional", SystemLanguage::ChineseTraditional)
        .Value("Unknown", SystemLanguage::Unknown);
}

}  // namespace engine
