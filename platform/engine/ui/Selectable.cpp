/*
 * Tracks whether a control is enabled, interactable and held, and tints a graphic to match.
 * Pointer events only change the pressed flag; the colour follows when RefreshLook next runs and
 * derives the state afresh. Enabling adds the object to a shared list and disabling removes it, so
 * the list holds raw pointers only between those two calls.
 */
#include "platform/engine/ui/Selectable.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

std::vector<Selectable*>& Live() {
    // A function-local static is built on first use, so it does not depend on the initialization
    // order of other globals.
    static std::vector<Selectable*> all;
    return all;
}

}  // namespace

const std::vector<Selectable*>& Selectable::AllSelectables() {
    // This is the live list, not a copy: enabling or disabling a selectable while iterating over
    // it invalidates the iterators.
    return Live();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // Tested first, so a control that loses interactability while held shows as disabled, not
    // pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::RefreshLook() {
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = TargetGraphic();
    if (!g) return;
    Color c = colors_.normalColor;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    g->CrossFadeColor(c * colors_.colorMultiplier, colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    (void)eventData;
    // Cleared without checking interactability; otherwise a control switched off during a press
    // would stay pressed once switched on again.
    pressed_ = false;
}

void Selectable::OnEnable() {
    Live().push_back(this);
    RefreshLook();
}

void Selectable::OnDisable() {
    // A release may not arrive while disabled, so the press is dropped here.
    pressed_ = false;
    auto& all = Live();
    // The remove-erase pair keeps the remaining entries in the order they were enabled.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // The tint is reset at once, with no fade, so the graphic does not keep a pressed or disabled
    // colour; with no transition its colour is left alone.
    if (transition_ == Transition::ColorTint)
        if (Graphic* g = TargetGraphic()) g->CrossFadeColor(Color::white, 0.0f, true, true);
}

void DescribeType(lang::TypeBuilder<ColorBlock>& t) {
    t.Named("Engine.ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void DescribeType(lang::TypeBuilder<Transition>& t) {
    t.Named("Engine.Selectable.Transition")
        .Value("None", Transition::None)
        .Value("ColorTint", Transition::ColorTint);
}

void DescribeType(lang::TypeBuilder<Selectable>& t) {
    t.Named("Engine.Selectable")
        .Base<Behaviour>()
        .Field("interactable", &Selectable::interactable_)
        .Field("targetGraphic", &Selectable::targetGraphic_)
        .Field("transition", &Selectable::transition_)
        .Field("colors", &Selectable::colors_);
}

}  // namespace engine
