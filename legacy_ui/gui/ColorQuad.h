#pragma once
// A tinted rectangle drawn by the object's MeshRenderer from a generated four-vertex mesh. The texture
// repeats with the scale; the renderer is off while the quad is (nearly) transparent, scaled to nothing or
// of zero size. The colour tween drives its tint, the texture-offset tween its offset, the size rules its
// size. Writes within 1e-10 (squared) of the current value are ignored. Main thread only.

#include <memory>

#include "legacy_ui/gui/QuadAnchor.h"
#include "legacy_ui/tweens/targets/IColorQuad.h"
#include "legacy_ui/tweens/targets/ITextureOffsetTarget.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Mesh.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace legacy_ui {

class ColorQuad : public engine::Behaviour, public IColorQuad, public ITextureOffsetTarget {
  public:
    using AnchorEnum = QuadAnchor;

    /// The generated mesh; made on the first rebuild when none is set.
    std::shared_ptr<engine::Mesh> mesh;
    AnchorEnum anchor = AnchorEnum::MiddleCenter;
    engine::Vector2 size{0.0f, 0.0f};
    engine::Vector2 sizeMultiplier{1.0f, 1.0f};
    engine::Color tintColor = engine::Color::white;
    engine::Vector2 scale{1.0f, 1.0f};
    engine::Vector2 offset{0.0f, 0.0f};
    /// Rebuild when authored data changes.
    bool isUpdate = true;

    AnchorEnum Anchor() const { return anchor; }
    void SetAnchor(AnchorEnum value);
    engine::Vector2 Size() const { return size; }
    /// Rebuilds the mesh and switches the renderer (a quad sized from zero becomes visible).
    void SetSize(const engine::Vector2& value);
    engine::Color TintColor() const override { return tintColor; }
    void SetTintColor(const engine::Color& color) override;
    engine::Vector2 Scale() const { return scale; }
    void SetScale(const engine::Vector2& value);
    engine::Vector2 Offset() const override { return offset; }
    void SetOffset(const engine::Vector2& value) override;
    engine::Vector2 SizeMultiplier() const { return sizeMultiplier; }
    engine::Transform* CachedTransform() const;
    /// The object's mesh renderer, added (with a mesh filter) when it has none.
    engine::MeshRenderer* CachedRenderer();

    /// The renderer gets its own copy of its material.
    void InitMaterial();
    void UpdateMesh();
    /// On while alpha > 0.01, the smaller scaled axis > 0.01 and both sides of the size > 0.
    void UpdateMeshRenderer();
    /// The material's "_TintColor".
    void UpdateColor();
    /// The material's texture offset of "_MainTex".
    void UpdateOffset();

  protected:
    void Awake() override;

  private:
    engine::MeshFilter* Filter();

    engine::Ref<engine::MeshRenderer> renderer_;
};

/// "LegacyUI.ColorQuad".
void DescribeType(lang::TypeBuilder<ColorQuad>& t);

}  // namespace legacy_ui
