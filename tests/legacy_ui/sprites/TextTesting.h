#pragma once
// Shared by the text tests: a small monospaced bitmap font and text settings that use it.
//
// Every code 0..127 has a glyph 8 wide and 20 high around the pen, (0, -16)..(8, 4), advancing 10, with the
// texture column code/128..(code+1)/128. Code 0 is told apart: it advances 7. '_' advances 101.

#include <memory>

#include "legacy_ui/sprites/zindleFontData.h"
#include "legacy_ui/sprites/zindleTextMeshData.h"

namespace legacy_ui::testing {

inline std::shared_ptr<zindleFontData> MakeMonoFont() {
    auto font = std::make_shared<zindleFontData>();
    font->version = zindleFontData::CURRENT_VERSION;
    font->lineHeight = 20.0f;
    font->texelSize = {1.0f, 1.0f};
    for (int code = 0; code < 128; ++code) {
        zindleFontChar glyph;
        glyph.p0 = {0.0f, -16.0f, 0.0f};
        glyph.p1 = {8.0f, 4.0f, 0.0f};
        glyph.uv0 = {static_cast<float>(code) / 128.0f, 0.0f, 0.0f};
        glyph.uv1 = {static_cast<float>(code + 1) / 128.0f, 1.0f, 0.0f};
        glyph.advance = code == 0 ? 7.0f : code == '_' ? 101.0f : 10.0f;
        font->chars.push_back(glyph);
    }
    return font;
}

/// Settings with the mono font, unit scales, upper-left anchor, no limits.
inline zindleTextMeshData MakeData(const std::string& text,
                                   std::shared_ptr<zindleFontData> font = MakeMonoFont()) {
    zindleTextMeshData data;
    data.font = std::move(font);
    data.text = text;
    data.anchor = engine::TextAnchor::UpperLeft;
    return data;
}

}  // namespace legacy_ui::testing
