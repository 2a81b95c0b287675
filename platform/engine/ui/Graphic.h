#pragma once
// The base of everything a canvas draws (Image, RawImage, Text): a colour, a material whose colours tint
// it, and whether it takes pointer hits (raycastTarget). Each frame the canvas asks it for its geometry in
// local units (OnPopulateMesh) and draws it with the CanvasGroups' alpha applied. A graphic outside any
// enabled canvas draws nothing.
//
// Selectables tint their target graphic with CrossFadeColor, toggles show and hide their mark with
// CrossFadeAlpha; both multiply the colour at drawing and change at once (no fade over time).

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
  public:
    Color GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    /// Takes pointer hits (true unless set).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    /// Null: the default look.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    RectTransform* GetRectTransform() const;
    /// The nearest enabled canvas at or above its object, or null.
    Canvas* GetCanvas() const;

    /// The tint multiplied in at drawing; `useAlpha` false keeps the tint's alpha. Duration and time scale
    /// are accepted for the callers' sake; the change is immediate.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// color × material tint × cross-fade tint.
    Color DrawColor() const;
    /// color × cross-fade tint: DrawColor without the material, for graphics whose parts pick their own
    /// materials.
    Color TintColor() const { return color_ * crossFade_; }

    /// Sizes the RectTransform to the graphic's own content (images: the sprite); nothing by default.
    virtual void SetNativeSize() {}
    /// Whether a point in local units hits it; inside the rectangle by default.
    virtual bool Raycast(Vector2 localPoint) const;

    /// Forgets what it kept from its inputs (a text's layout), so the next frame builds it afresh; the
    /// geometry itself is rebuilt every frame anyway.
    virtual void SetAllDirty() {}

    /// Fills `vh` with its geometry in local units.
    void PopulateMesh(VertexHelper& vh);
    /// Screen pixels per local unit now (the canvas scale and the transform's), for sharp text.
    float ScreenPixelsPerUnit() const;

  protected:
    Graphic() = default;
    void Awake() override;
    /// A rectangle of the draw colour by default.
    virtual void OnPopulateMesh(VertexHelper& vh);

  private:
    friend void DescribeType(lang::TypeBuilder<Graphic>& t);

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    Color crossFade_ = Color::white;
};

/// "Engine.Graphic": color, raycastTarget, material.
void DescribeType(lang::TypeBuilder<Graphic>& t);

}  // namespace engine
