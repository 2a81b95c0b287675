#pragma once
// The toolkit's interface item: press events of its object's collider, raised in the engine's input phase
// on the main thread. OnDown when the pointer presses the collider; OnRelease when that press ends,
// wherever the pointer is; then, when it ends over the collider, OnUp and OnClick.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/input/IMouseHandler.h"
#include "platform/lang/Event.h"

namespace legacy_ui {

class zindleUIItem : public engine::Behaviour, public engine::IMouseHandler {
  public:
    lang::Event<>& OnDown() { return onDown_; }
    lang::Event<>& OnUp() { return onUp_; }
    lang::Event<>& OnRelease() { return onRelease_; }
    lang::Event<>& OnClick() { return onClick_; }

    void OnMouseDown() override { onDown_.Raise(); }
    void OnMouseUp() override { onRelease_.Raise(); }
    void OnMouseUpAsButton() override {
        onUp_.Raise();
        onClick_.Raise();
    }

  private:
    lang::Event<> onDown_;
    lang::Event<> onUp_;
    lang::Event<> onRelease_;
    lang::Event<> onClick_;
};

/// "LegacyUI.zindleUIItem".
void DescribeType(lang::TypeBuilder<zindleUIItem>& t);

}  // namespace legacy_ui
