/*
 * Looks up glyphs, kerning and the material of a bitmap font, and describes the font types to the
 * type system. Glyph requests go through GetCharForIndex, which checks the tables on its first
 * call and then reads either the dictionary or the dense list, depending on useDictionary. The
 * dictionary and the material are built on first use inside const methods and then kept, so
 * changes to the source fields after that are not picked up. Returned glyph pointers point into
 * the font's own vectors and become invalid if those are resized.
 */
#include "legacy_ui/sprites/zindleFontData.h"

#include <algorithm>

#include "legacy_ui/sprites/AtlasMaterial.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

// A glyph table a designer cut short is reported once, when the font is first used.
void zindleFontData::CheckGlyphs() const {
    if (glyphsChecked_) return;
    // Set before the checks run, so the work is done once whatever they find.
    glyphsChecked_ = true;
    const std::string font = "Font '" + (ResourcePath().empty() ? Name() : ResourcePath()) + "': ";
    if (useDictionary && charDictKeys.size() != charDictValues.size())
        lang::Log::Error("legacy_ui", font + std::to_string(charDictKeys.size()) + " character codes for " +
                                          std::to_string(charDictValues.size()) +
                                          " glyphs; the codes without a glyph are left out.");
    // The dictionary must be searched for code 0, and this call also builds it. In a dense list
    // code 0 is simply the first element, so testing for an empty list is enough.
    if (useDictionary ? !FromDictionary(0) : chars.empty())
        lang::Log::Error("legacy_ui", font +
                                          "no glyph for code 0, which draws the characters the font lacks; "
                                          "they are left out.");
}

const zindleFontChar* zindleFontData::FromDictionary(int32_t code) const {
    if (!dictionary_) {
        dictionary_.emplace();
        // Pairs up as many entries as both lists have: five codes with three glyphs map the first
        // three codes. Without the limit, FromDictionary would index past the end of
        // charDictValues.
        const size_t count = std::min(charDictKeys.size(), charDictValues.size());
        for (size_t i = 0; i < count; ++i) (*dictionary_)[charDictKeys[i]] = i;
    }
    auto it = dictionary_->find(code);
    return it == dictionary_->end() ? nullptr : &charDictValues[it->second];
}

const zindleFontChar* zindleFontData::FromList(int32_t code) const {
    // With 256 glyphs the valid codes are 0 to 255. A blank entry within that range still counts
    // as a glyph, so the fallback is used just for codes outside the list.
    if (code < 0 || static_cast<size_t>(code) >= chars.size()) return nullptr;
    return &chars[static_cast<size_t>(code)];
}

// The two tables are never mixed: with useDictionary set, `chars` is not consulted even when both
// lookups miss. Callers must handle a null result, which is what they get when the fallback code
// has no glyph either.
const zindleFontChar* zindleFontData::GetCharForIndex(int32_t code, int32_t fallback) const {
    CheckGlyphs();
    if (useDictionary) {
        if (const zindleFontChar* glyph = FromDictionary(code)) return glyph;
        return FromDictionary(fallback);
    }
    if (const zindleFontChar* glyph = FromList(code)) return glyph;
    return FromList(fallback);
}

float zindleFontData::KerningAmount(int32_t first, int32_t second) const {
    // Scans the pairs in order, so the first match wins over later duplicates and the cost grows
    // with the length of the list. The order of the two codes matters: a pair for "AV" does not
    // apply to "VA".
    for (const zindleFontKerning& pair : kerning)
        if (pair.c0 == first && pair.c1 == second) return pair.amount;
    return 0.0f;
}

const std::shared_ptr<engine::Material>& zindleFontData::MaterialInst() const {
    // Made from the texture path as it is at the first call; setting `texture` later does not
    // replace the material.
    if (!materialInst_)
        materialInst_ = detail::MakeAtlasMaterial(texture, engine::Material::kDefaultShader, Name());
    return materialInst_;
}

void DescribeType(lang::TypeBuilder<IGlyphTable>& t) {
    t.Named("LegacyUI.IGlyphTable").AsInterface();
}

void DescribeType(lang::TypeBuilder<zindleFontChar>& t) {
    t.Named("LegacyUI.zindleFontChar")
        .Field("p0", &zindleFontChar::p0)
        .Field("p1", &zindleFontChar::p1)
        .Field("uv0", &zindleFontChar::uv0)
        .Field("uv1", &zindleFontChar::uv1)
        .Field("flipped", &zindleFontChar::flipped)
        .Field("gradientUv", &zindleFontChar::gradientUv)
        .Field("advance", &zindleFontChar::advance)
        .Field("channel", &zindleFontChar::channel);
}

void DescribeType(lang::TypeBuilder<zindleFontKerning>& t) {
    t.Named("LegacyUI.zindleFontKerning")
        .Field("c0", &zindleFontKerning::c0)
        .Field("c1", &zindleFontKerning::c1)
        .Field("amount", &zindleFontKerning::amount);
}

// The caches dictionary_, materialInst_ and glyphsChecked_ are left out because they are rebuilt
// at run time. A new authored field needs its own entry here to be part of the description.
void DescribeType(lang::TypeBuilder<zindleFontData>& t) {
    t.Named("LegacyUI.zindleFontData")
        .Base<engine::ScriptableObject>()
        .Interface<IGlyphTable>()
        .Field("version", &zindleFontData::version)
        .Field("lineHeight", &zindleFontData::lineHeight)
        .Field("chars", &zindleFontData::chars)
        .Field("charDictKeys", &zindleFontData::charDictKeys)
        .Field("charDictValues", &zindleFontData::charDictValues)
        .Field("useDictionary", &zindleFontData::useDictionary)
        .Field("isPacked", &zindleFontData::isPacked)
        .Field("premultipliedAlpha", &zindleFontData::premultipliedAlpha)
        .Field("resultMeshCustomOffset", &zindleFontData::resultMeshCustomOffset)
        .Field("kerning", &zindleFontData::kerning)
        .Field("textureGradients", &zindleFontData::textureGradients)
        .Field("gradientCount", &zindleFontData::gradientCount)
        .Field("texelSize", &zindleFontData::texelSize)
        .Field("invOrthoSize", &zindleFontData::invOrthoSize)
        .Field("halfTargetHeight", &zindleFontData::halfTargetHeight)
        .Field("texture", &zindleFontData::texture)
        .Field("spriteCollection", &zindleFontData::spriteCollection);
}

}  // namespace legacy_ui
