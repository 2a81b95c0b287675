#pragma once
// A trapezoid with a soft rim: an inner trapezoid of opaque white and an outer rim, grown by the smooth
// factors, that fades to transparent. Sizes are authored for the base screen and scaled by the size helper's
// height factor; the anchors of DrawableMesh place it. Each size write rebuilds it. Main thread only.

#include "legacy_ui/gui/DrawableMesh.h"

namespace legacy_ui {

class TrapezoidMesh : public DrawableMesh {
  public:
    float topWidth = 0.0f;
    float bottomWidth = 0.0f;
    float height = 0.0f;
    /// The rim's width as a fraction of the shape.
    float smoothFactorX = 0.01f;
    float smoothFactorY = 0.01f;

    float TopWidth() const { return topWidth; }
    void SetTopWidth(float value);
    float BottomWidth() const { return bottomWidth; }
    void SetBottomWidth(float value);
    float Height() const { return height; }
    void SetHeight(float value);

    void UpdateMesh() override;
    void SetBaseMeshColor(const engine::Color& value) override;

  protected:
    void Awake() override { UpdateMesh(); }
};

/// "LegacyUI.TrapezoidMesh".
void DescribeType(lang::TypeBuilder<TrapezoidMesh>& t);

}  // namespace legacy_ui
