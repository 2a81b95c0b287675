#pragma once
// One supported language of the localisation settings: its text table and fonts.

#include <string>
#include <vector>

#include "framework/assets/AssetLink.h"
#include "framework/localisation/SystemLanguage.h"

namespace framework {

struct LanguageAsset {
    SystemLanguage language = SystemLanguage::Unknown;
    /// Device languages that also select this one.
    std::vector<SystemLanguage> familiarLanguages;
    /// The CSV text table (rows key,text).
    AssetLink textAsset;
    /// Font names for plain and rich text; empty keeps the target's own.
    std::string fontAsset;
    std::string richTextFontAsset;
};

void DescribeType(lang::TypeBuilder<LanguageAsset>& t);

}  // namespace framework
