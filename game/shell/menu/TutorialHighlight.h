#pragma once
// The highlight of a menu tutorial: the control gets a canvas of its own, drawn on the "UI" sorting layer at
// order 4, over the tutorial's fade and over its parents, and a raycaster of its own, so it stays visible
// and pressable while the fade darkens the screen. Lower takes back exactly what Raise added. Main thread.

#include "platform/engine/core/Ref.h"
#include "platform/lang/Delegate.h"

namespace engine {
class Button;
class Component;
class GameObject;
}  // namespace engine

namespace game {

class TutorialHighlight {
  public:
    static constexpr const char* SortingLayer = "UI";
    static constexpr int SortingOrder = 4;

    /// Draws the control's object over the fade and lets it take presses through its own canvas.
    static void Raise(engine::Component& control);
    /// Back to its parents' drawing order and hit testing; nothing when it was not raised.
    static void Lower(engine::Component& control);
    /// The control's object has been raised.
    static bool IsRaised(const engine::Component& control);
};

/// One highlighted button of a menu tutorial: raised over the fade, its pointing hand shown, and `onPressed`
/// added to its press listeners after the button's own handlers (so the press first does its usual work).
/// End takes all of that back; it is safe to call when nothing is highlighted.
class TutorialButton {
  public:
    void Begin(engine::Button* button, engine::GameObject* hand, lang::Delegate<void()> onPressed);
    void End();
    bool IsActive() const { return active_; }

  private:
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::GameObject> hand_;
    lang::Delegate<void()> listener_;
    bool active_ = false;
};

}  // namespace game
