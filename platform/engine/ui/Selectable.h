#pragma once
// The base of pressable controls (Button, Toggle): an interactable switch, combined with the CanvasGroups
// above it, and a look: with the ColorTint transition its target graphic is tinted with the colour of its
// state (normal, pressed while held, disabled while not interactable) times colorMultiplier. The look is
// refreshed at each canvas update. A target graphic left unset is the graphic on its own object.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

enum class Transition { None = 0, ColorTint = 1 };

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class SelectionState { Normal, Pressed, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// Its own switch and every CanvasGroup above it allow interaction.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

    SelectionState CurrentSelectionState() const;
    /// Applies the look of the current state to the target graphic.
    void RefreshLook();

    /// Enabled selectables, in the order they were enabled.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

  protected:
    Selectable() = default;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend void DescribeType(lang::TypeBuilder<Selectable>& t);

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pressed_ = false;
};

/// "Engine.Selectable": interactable, targetGraphic, transition, colors; "Engine.ColorBlock".
void DescribeType(lang::TypeBuilder<Selectable>& t);
void DescribeType(lang::TypeBuilder<ColorBlock>& t);
void DescribeType(lang::TypeBuilder<Transition>& t);

}  // namespace engine
