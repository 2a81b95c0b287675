/*
 * Drives a button's sprite and layout from the down and release events of the UI item on its
 * object. A press saves the current positions and size before changing them, and a release or a
 * disable writes the saved values back. CurrentState links the two: restoring acts only in
 * Pressed, and blinking pauses there. The subscriptions last from OnEnable to OnDisable.
 */
#include "legacy_ui/gui/GUIButtonStateSwitcher.h"

#include <cmath>

#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

zindleUIItem* GUIButtonStateSwitcher::UIItem() {
    if (!uiitem_.Get()) uiitem_ = GetComponent<zindleUIItem>();
    return uiitem_.Get();
}

// The cast gives null both for a missing sprite and for one that is not sliced, so callers test
// one pointer for both cases.
IZindleSlicedSprite* GUIButtonStateSwitcher::SlicedSprite() const {
    return dynamic_cast<IZindleSlicedSprite*>(buttonSprite.Get());
}

void GUIButtonStateSwitcher::ShowSprite(const std::string& name) {
    if (zindleBaseSprite* sprite = buttonSprite.Get()) sprite->SetSprite(name);
}

void GUIButtonStateSwitcher::RepositionForCell(const LayoutCellInfo&) {
    // A layout pass during a press replaces the size that the release restores; otherwise the next
    // press reads the size afresh.
    if (IZindleSlicedSprite* sliced = SlicedSprite()) initialDimensions = sliced->Dimensions();
}

void GUIButtonStateSwitcher::UIItem_OnDown() {
    ShowSprite(pressedSpriteName);
    CurrentState = ButtonState::Pressed;
    IZindleSlicedSprite* sliced = SlicedSprite();
    if (engine::Transform* content = contentRoot.Get()) {
        initialY = content->LocalPosition().y;
        // With a sliced sprite the content moves by about three quarters of the offset, each part
        // floored to a whole number: 8 gives 4 + 2 = 6, and 5 gives 2 + 1 = 3. Without one it
        // moves by the full offset.
        const float offset =
            sliced ? std::floor(pressedOffset * 0.5f) + std::floor(pressedOffset * 0.25f) : pressedOffset;
        engine::Vector3 p = content->LocalPosition();
        p.y += offset;
        content->SetLocalPosition(p);
    }
    if (sliced) {
        engine::Transform* spriteTransform = buttonSprite.Get()->GetTransform();
        // The size and position must be saved before the two writes below, or the release would
        // restore the pressed layout.
        initialDimensions = sliced->Dimensions();
        initialLocalPosition = spriteTransform->LocalPosition();
        sliced->SetDimensions({initialDimensions.x, initialDimensions.y + pressedOffset});
        engine::Vector3 p = spriteTransform->LocalPosition();
        // The height grows by the whole offset while the position moves by half of it: with 8 the
        // sprite is 8 taller and its y rises by 4.
        p.y += std::floor(pressedOffset * 0.5f);
        spriteTransform->SetLocalPosition(p);
    }
}

void GUIButtonStateSwitcher::RestoreLayout() {
    // Only a press moved anything: a button never pressed keeps the layout it has.
    if (CurrentState != ButtonState::Pressed) return;
    // Leaving Pressed here makes a second call do nothing, as when a disable follows a release.
    CurrentState = ButtonState::Released;
    if (engine::Transform* content = contentRoot.Get()) {
        engine::Vector3 p = content->LocalPosition();
        p.y = initialY;
        content->SetLocalPosition(p);
    }
    if (IZindleSlicedSprite* sliced = SlicedSprite()) {
        sliced->SetDimensions(initialDimensions);
        buttonSprite.Get()->GetTransform()->SetLocalPosition(initialLocalPosition);
    }
}

void GUIButtonStateSwitcher::UIItem_OnRelease() {
    ShowSprite(normalSpriteName);
    RestoreLayout();
}

void GUIButtonStateSwitcher::Awake() {
    // The doubling changes the field itself, so it belongs in the one-time wake; in OnEnable it
    // would double again with each enable.
    if (ToolkitDisplay::IsRetina()) pressedOffset *= 2.0f;
}

void GUIButtonStateSwitcher::OnEnable() {
    if (zindleUIItem* item = UIItem()) {
        downSubscription_ =
            item->OnDown().Subscribe(lang::Delegate<void()>(this, &GUIButtonStateSwitcher::UIItem_OnDown));
        releaseSubscription_ = item->OnRelease().Subscribe(
            lang::Delegate<void()>(this, &GUIButtonStateSwitcher::UIItem_OnRelease));
    }
    ShowSprite(normalSpriteName);
    if (engine::Transform* content = contentRoot.Get()) initialY = content->LocalPosition().y;
}

void GUIButtonStateSwitcher::OnDisable() {
    downSubscription_.Reset();
    releaseSubscription_.Reset();
    RestoreLayout();
}

void GUIButtonStateSwitcher::Update() {
    if (currentBlinkTime < blinkSpeed) {
        currentBlinkTime += engine::Time::DeltaTime();
        return;
    }
    // The timer is not reset on this path, so a blinking button held past blinkSpeed switches its
    // sprite in the first update after the release.
    if (CurrentState == ButtonState::Pressed || blinkSpriteName.empty()) return;
    zindleBaseSprite* sprite = buttonSprite.Get();
    const zindleSpriteDefinition* shown = sprite ? sprite->CurrentSprite() : nullptr;
    // Any sprite other than the normal one, or none at all, leads back to the normal sprite.
    ShowSprite(shown && shown->name == normalSpriteName ? blinkSpriteName : normalSpriteName);
    currentBlinkTime = 0.0f;
}

void DescribeType(lang::TypeBuilder<GUIButtonStateSwitcher::ButtonState>& t) {
    using S = GUIButtonStateSwitcher::ButtonState;
    t.Named("LegacyUI.GUIButtonStateSwitcher+ButtonState")
        .Value("Released", S::Released)
        .Value("Pressed", S::Pressed);
}

void DescribeType(lang::TypeBuilder<GUIButtonStateSwitcher>& t) {
    t.Named("LegacyUI.GUIButtonStateSwitcher")
        .Base<engine::Behaviour>()
        .Interface<ILayoutCellHandler>()
        .Field("buttonSprite", &GUIButtonStateSwitcher::buttonSprite)
        .Field("normalSpriteName", &GUIButtonStateSwitcher::normalSpriteName)
        .Field("pressedSpriteName", &GUIButtonStateSwitcher::pressedSpriteName)
        .Field("blinkSpriteName", &GUIButtonStateSwitcher::blinkSpriteName)
        .Field("blinkSpeed", &GUIButtonStateSwitcher::blinkSpeed)
        .Field("contentRoot", &GUIButtonStateSwitcher::contentRoot)
        .Field("pressedOffset", &GUIButtonStateSwitcher::pressedOffset);
}

}  // namespace legacy_ui
