#pragma once
// Swaps a button's sprite between its normal, pressed and blinking looks and shifts the button's content
// down by pressedOffset while it is pressed (a sliced sprite also grows by the offset). Released, it blinks
// between the normal and blink sprites every blinkSpeed seconds. Disabling restores the released layout.
// The sliced sprite's position before the press is what the release puts back, and only a pressed button
// is restored, so a button never pressed keeps its layout. Main thread only.

#include <string>

#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "legacy_ui/sprites/IZindleSlicedSprite.h"
#include "legacy_ui/sprites/zindleBaseSprite.h"
#include "legacy_ui/sprites/zindleUIItem.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace legacy_ui {

class GUIButtonStateSwitcher : public engine::Behaviour, public ILayoutCellHandler {
  public:
    enum class ButtonState : int32_t { Released = 0, Pressed = 1 };

    engine::Ref<zindleBaseSprite> buttonSprite;
    std::string normalSpriteName;
    std::string pressedSpriteName;
    /// Empty: no blinking.
    std::string blinkSpriteName;
    /// Seconds between blink switches.
    float blinkSpeed = 0.5f;
    engine::Ref<engine::Transform> contentRoot;
    /// Pixels; doubled on a high-density display when the switcher wakes.
    float pressedOffset = 0.0f;
    engine::Vector2 initialDimensions;
    engine::Vector3 initialLocalPosition;
    float initialY = 0.0f;
    ButtonState CurrentState = ButtonState::Released;
    float currentBlinkTime = 0.0f;

    /// The item on the own object, fetched on first use.
    zindleUIItem* UIItem();
    const std::string& NormalSpriteName() const { return normalSpriteName; }
    void SetNormalSpriteName(std::string name) { normalSpriteName = std::move(name); }
    const std::string& PressedSpriteName() const { return pressedSpriteName; }
    void SetPressedSpriteName(std::string name) { pressedSpriteName = std::move(name); }
    /// The button sprite is a sliced sprite.
    bool IsSlicedSprite() const { return SlicedSprite() != nullptr; }
    IZindleSlicedSprite* SlicedSprite() const;
    /// A sliced sprite remembers the dimensions the layout gave it.
    void RepositionForCell(const LayoutCellInfo& info) override;
    void UIItem_OnDown();
    void UIItem_OnRelease();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ShowSprite(const std::string& name);
    void RestoreLayout();

    engine::Ref<zindleUIItem> uiitem_;
    lang::Subscription downSubscription_;
    lang::Subscription releaseSubscription_;
};

/// "LegacyUI.GUIButtonStateSwitcher" and its states.
void DescribeType(lang::TypeBuilder<GUIButtonStateSwitcher::ButtonState>& t);
void DescribeType(lang::TypeBuilder<GUIButtonStateSwitcher>& t);

}  // namespace legacy_ui
