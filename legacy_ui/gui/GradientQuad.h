#pragma once
// A rectangle coloured by a gradient along one axis: one pair of vertices at each distinct key time of the
// gradient, coloured by the gradient there. A gradient with fewer than two distinct key times spans the
// quad from 0 to 1. The texture-offset tween drives its offset, the size rules its size; writes within
// 1e-10 (squared) of the current value are ignored. Main thread only.

#include <memory>
#include <vector>

#include "legacy_ui/gui/QuadAnchor.h"
#include "legacy_ui/tweens/targets/ITextureOffsetTarget.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Gradient.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Mesh.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace legacy_ui {

enum class GradientDirectionEnum : int32_t { Horizontal = 0, Vertical = 1 };

class GradientQuad : public engine::Behaviour, public ITextureOffsetTarget {
  public:
    using AnchorEnum = QuadAnchor;

    std::shared_ptr<engine::Mesh> mesh;
    AnchorEnum anchor = AnchorEnum::MiddleCenter;
    engine::Vector2 size{0.0f, 0.0f};
    engine::Vector2 sizeMultiplier{1.0f, 1.0f};
    GradientDirectionEnum gradientDirection = GradientDirectionEnum::Horizontal;
    engine::Gradient gradientColors;
    engine::Vector2 scale{1.0f, 1.0f};
    engine::Vector2 offset{0.0f, 0.0f};
    bool isUpdate = true;
    /// The key times the current mesh was built at, ascending.
    std::vector<float> portions;

    AnchorEnum Anchor() const { return anchor; }
    void SetAnchor(AnchorEnum value);
    engine::Vector2 Size() const { return size; }
    void SetSize(const engine::Vector2& value);
    GradientDirectionEnum GradientDirection() const { return gradientDirection; }
    void SetGradientDirection(GradientDirectionEnum value);
    engine::Vector2 Scale() const { return scale; }
    void SetScale(const engine::Vector2& value);
    engine::Vector2 Offset() const override { return offset; }
    void SetOffset(const engine::Vector2& value) override;
    engine::Vector2 SizeMultiplier() const { return sizeMultiplier; }
    engine::Transform* CachedTransform() const;
    /// The object's mesh renderer, added (with a mesh filter) when it has none.
    engine::MeshRenderer* CachedRenderer();

    void UpdateMesh();
    /// The texture offset of "_MainTex" of the renderer's shared material (no own copy is made).
    void UpdateOffset();
    /// Nothing to do: the gradient is in the vertex colours.
    void UpdateMeshRenderer() {}
    void InitMaterial() {}

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::MeshRenderer> renderer_;
};

/// "LegacyUI.GradientQuad", "LegacyUI.GradientDirectionEnum".
void DescribeType(lang::TypeBuilder<GradientDirectionEnum>& t);
void DescribeType(lang::TypeBuilder<GradientQuad>& t);

}  // namespace legacy_ui
