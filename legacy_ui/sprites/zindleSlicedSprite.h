#pragma once
// A toolkit sprite whose borders keep their size while its middle stretches: the shown definition's texture
// rectangle drawn as a nine-slice grid of `dimensions` texels, centred on the object, in the sprite's colour
// and scale. The border widths are fractions of the sprite's own size, from the slice-border table by
// sprite name (ZindleSliceBordersCollector; half the sprite on each side without an entry). Builds when it
// wakes and when its dimensions change. Main thread only.

#include <vector>

#include "legacy_ui/sprites/IZindleSlicedSprite.h"
#include "legacy_ui/sprites/zindleBaseSprite.h"

namespace legacy_ui {

class zindleSlicedSprite : public zindleBaseSprite, public IZindleSlicedSprite {
  public:
    /// The size in texels of the sprite's atlas.
    engine::Vector2 dimensions{50.0f, 50.0f};

    engine::Vector2 Dimensions() const override { return dimensions; }
    /// A different size rebuilds the vertices.
    void SetDimensions(const engine::Vector2& value) override;

    void Build() override;
    void UpdateGeometry() override { Build(); }
    void UpdateVertices() override;
    void UpdateColors() override;
    int32_t GetCurrentVertexCount() const override { return kVertices; }
    /// Grows the dimensions by the change of size (the border keeps its size).
    void ReshapeBounds(const engine::Vector3& dMin, const engine::Vector3& dMax) override;

  protected:
    void Awake() override;
    void RoundShiftChanged() override { UpdateVertices(); }

  private:
    static constexpr int kVertices = 16;
};

/// "LegacyUI.zindleSlicedSprite".
void DescribeType(lang::TypeBuilder<zindleSlicedSprite>& t);

}  // namespace legacy_ui
