/*
 * Runs the click listeners for a pointer click, unless the button is disabled, inactive or not
 * interactable.
 */
#include "platform/engine/ui/Button.h"

#include "platform/lang/Type.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void DescribeType(lang::TypeBuilder<Button>& t) {
    t.Named("Engine.Button").Base<Selectable>();
}

}  // namespace engine
