#pragma once
// Keeps a 2D box collider on a laid-out rectangle: whenever the rectangle's size or place within its own
// object changes, the collider takes the rectangle's size and, as its offset, the rectangle's centre, so the
// touch area matches what is drawn. Checked after the frame's layout (LateUpdate) and when enabled; both
// fields must be set. Its object always has a RectTransform (one is added when it wakes). Main thread.

#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"

namespace engine {
class BoxCollider2D;
class RectTransform;
}  // namespace engine

namespace framework {

class Box2dColliderScaler : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> rootTransform;
    engine::Ref<engine::BoxCollider2D> rootCollider;

    /// What the designers' editor does on reset: a missing field takes the rect transform or box collider
    /// of this object, then the collider is fitted once.
    void Reset();
    /// Fits the collider to the rectangle now (nothing unless both are set).
    void Apply();

  protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    std::optional<engine::Rect> fitted_;  ///< the rectangle the collider was last fitted to
};

void DescribeType(lang::TypeBuilder<Box2dColliderScaler>& t);

}  // namespace framework
