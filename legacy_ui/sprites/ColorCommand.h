#pragma once
// The inline commands colour markup leaves in a text, recorded by the position of the character they come
// before: a colour pair (top and bottom of the glyphs) or a gradient row.

#include <map>
#include <memory>

#include "legacy_ui/sprites/zindleTextGeomGen.h"
#include "platform/engine/math/Color32.h"

namespace legacy_ui {

class ColorCommand {
  public:
    virtual ~ColorCommand() = default;
    /// Changes the running style from this character on.
    virtual void Apply(zindleTextGeomGen::InlineStyler& styler) const = 0;
};

class SetColorCommand final : public ColorCommand {
  public:
    /// What a colour command with a bad digit, or cut short, sets.
    static constexpr engine::Color32 ErrorColor{255, 0, 255, 255};

    SetColorCommand(engine::Color32 top, engine::Color32 bottom) : topColor(top), bottomColor(bottom) {}
    void Apply(zindleTextGeomGen::InlineStyler& styler) const override {
        styler.meshTopColor = topColor;
        styler.meshBottomColor = bottomColor;
    }

    engine::Color32 topColor;
    engine::Color32 bottomColor;
};

class SetTexUCommand final : public ColorCommand {
  public:
    explicit SetTexUCommand(float u) : texU(u) {}
    /// The gradient row as a fraction of the font's gradient count (of 1 when that is 0 or less).
    void Apply(zindleTextGeomGen::InlineStyler& styler) const override {
        styler.meshGradientTexU =
            texU / static_cast<float>(styler.curGradientCount > 0 ? styler.curGradientCount : 1);
    }

    /// The digit's value.
    float texU;
};

/// Character position -> the one command recorded there.
using ColorCommandSet = std::map<int32_t, std::shared_ptr<const ColorCommand>>;

}  // namespace legacy_ui
