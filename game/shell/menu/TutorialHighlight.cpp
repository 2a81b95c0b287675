/*
 * Raises a control above its surroundings by adding components to its object, and takes them away
 * again. A private RaisedControl component on the object records what was added, so the state
 * travels with the object and the static methods keep none. TutorialButton builds on this for one
 * button at a time, adding the hand and a press listener, with active_ telling whether there is
 * anything to undo.
 */
#include "game/shell/menu/TutorialHighlight.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace game {

namespace {

// Marks a raised object with the canvas and raycaster Raise added, so Lower removes those and nothing the
// object had before.
class RaisedControl final : public engine::Component {
  public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> raycaster;
};

}  // namespace

void TutorialHighlight::Raise(engine::Component& control) {
    engine::GameObject* object = control.GetGameObject();
    // The mark makes a repeated Raise harmless: no second canvas is added. Raises are not counted,
    // so one Lower undoes them however many there were.
    if (object->GetComponent<RaisedControl>()) return;
    auto* mark = object->AddComponent<RaisedControl>();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(SortingLayer);
    canvas->SetSortingOrder(SortingOrder);
    mark->canvas = canvas;
    mark->raycaster = object->AddComponent<engine::GraphicRaycaster>();
}

void TutorialHighlight::Lower(engine::Component& control) {
    auto* mark = control.GetGameObject()->GetComponent<RaisedControl>();
    if (!mark) return;
    // Removed in the reverse of the order in which Raise added them, and the mark goes last
    // because it holds both references.
    if (engine::GraphicRaycaster* raycaster = mark->raycaster.Get())
        engine::Object::DestroyImmediate(raycaster);
    if (engine::Canvas* canvas = mark->canvas.Get()) engine::Object::DestroyImmediate(canvas);
    engine::Object::DestroyImmediate(mark);
}

bool TutorialHighlight::IsRaised(const engine::Component& control) {
    return control.GetGameObject()->GetComponent<RaisedControl>() != nullptr;
}

void TutorialButton::Begin(engine::Button* button, engine::GameObject* hand,
                           lang::Delegate<void()> onPressed) {
    // Releases the previous button while button_, hand_ and listener_ still refer to it; once
    // overwritten, its listener could no longer be removed.
    End();
    button_ = button;
    hand_ = hand;
    listener_ = std::move(onPressed);
    active_ = true;
    if (hand) hand->SetActive(true);
    if (button) {
        TutorialHighlight::Raise(*button);
        button->OnClick().AddListener(listener_);
    }
}

void TutorialButton::End() {
    if (!active_) return;
    active_ = false;
    // Either object may be gone by now, so each is checked on its own.
    if (engine::GameObject* hand = hand_.Get()) hand->SetActive(false);
    if (engine::Button* button = button_.Get()) {
        TutorialHighlight::Lower(*button);
        button->OnClick().RemoveListener(listener_);
    }
    button_ = nullptr;
    hand_ = nullptr;
}

}  // namespace game
