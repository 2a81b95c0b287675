#pragma once
// A pressable control: a click (press and release over it, no drag in between) while it is active and
// interactable runs its click listeners in the order they were added.

#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() = default;

    UIEvent<>& OnClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    UIEvent<> onClick_;
};

/// "Engine.Button" (the Selectable's fields).
void DescribeType(lang::TypeBuilder<Button>& t);

}  // namespace engine
