#pragma once
// An on/off control: a click while interactable flips isOn. Its graphic (the check mark) is shown while on
// and hidden while off; onValueChanged gets the new value after each change. In a ToggleGroup, turning one
// on turns the others off, and the one that is on cannot be clicked off unless the group allows it.

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() = default;

    bool IsOn() const { return isOn_; }
    /// Notifies onValueChanged when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    UIEvent<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    friend void DescribeType(lang::TypeBuilder<Toggle>& t);

    void Set(bool on, bool notify);
    void ShowMark();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    UIEvent<bool> onValueChanged_;
};

/// "Engine.Toggle": isOn, graphic, group (and the Selectable's fields).
void DescribeType(lang::TypeBuilder<Toggle>& t);

}  // namespace engine
