#pragma once
// Settings for everything at and below its object: alpha multiplies the graphics' opacity, interactable
// off makes selectables (buttons, toggles) unresponsive and greyed, blocksRaycasts off lets presses pass
// through its graphics. Groups below multiply and combine with it unless ignoreParentGroups is set.

#include "platform/engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
  public:
    CanvasGroup() = default;

    float Alpha() const { return alpha_; }
    /// Clamped into 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    /// Whether the groups at and above `object` let selectables react.
    static bool AllowsInteraction(const GameObject* object);

  private:
    friend void DescribeType(lang::TypeBuilder<CanvasGroup>& t);

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

/// "Engine.CanvasGroup": alpha, interactable, blocksRaycasts, ignoreParentGroups.
void DescribeType(lang::TypeBuilder<CanvasGroup>& t);

}  // namespace engine
