/*
 * Runs the cover sequence as a chain of end-of-tween callbacks on one scale tween. DecreaseScale
 * registers OnCovered and plays forward, OnCovered replaces itself with OnUncovered and plays
 * backward, and OnUncovered ends the run. The caller's two callbacks wait in members meanwhile, so
 * another DecreaseScale replaces them.
 */
#include "game/shell/screens/UITransition.h"

#include "game/core/profile/Player.h"
#include "legacy_ui/tweens/TweenPosition.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/core/GameObject.h"

namespace game {

void UITransition::Awake() {
    currentLevel_ = Player::Level();
}

bool UITransition::NeedShow() const {
    // With 6 recorded and the player at 7 this is true; DecreaseScale then records 7, and it stays
    // false until level 8.
    return currentLevel_ < Player::Level();
}

bool UITransition::IsRunning() const {
    engine::GameObject* cover = model.Get();
    return cover && cover->ActiveSelf();
}

void UITransition::DecreaseScale(std::function<void()> callbackOnDecrease,
                                 std::function<void()> callbackOnIncrease) {
    decreaseCallback_ = std::move(callbackOnDecrease);
    increaseCallback_ = std::move(callbackOnIncrease);
    if (engine::GameObject* cover = model.Get()) cover->SetActive(true);
    currentLevel_ = Player::Level();
    legacy_ui::TweenScale* scale = tweenScale.Get();
    if (!scale) {
        // Nothing to drive the sequence: covered and uncovered at once.
        if (decreaseCallback_) decreaseCallback_();
        if (engine::GameObject* cover = model.Get()) cover->SetActive(false);
        if (increaseCallback_) increaseCallback_();
        return;
    }
    scale->AddOnFinishedDelegate(legacy_ui::TweenCallback(this, &UITransition::OnCovered));
    scale->ResetTween();
    scale->Play(true);
    scale->ResetTween();
    // Has no end callback: the scale tween alone decides when the arena counts as covered.
    if (legacy_ui::TweenPosition* position = tweenPosition.Get()) position->Play(true);
}

void UITransition::OnCovered(legacy_ui::ITweener&) {
    if (decreaseCallback_) decreaseCallback_();
    legacy_ui::TweenScale* scale = tweenScale.Get();
    if (!scale) return;
    // The same tween plays both ways, so OnCovered must be taken off before the way back, or its
    // end would call the covering callback again.
    scale->RemoveOnFinishedDelegate(legacy_ui::TweenCallback(this, &UITransition::OnCovered));
    scale->AddOnFinishedDelegate(legacy_ui::TweenCallback(this, &UITransition::OnUncovered));
    scale->ResetTween();
    scale->Play(false);
    scale->ResetTween();
    if (legacy_ui::TweenPosition* position = tweenPosition.Get()) position->Play(false);
}

void UITransition::OnUncovered(legacy_ui::ITweener&) {
    if (legacy_ui::TweenScale* scale = tweenScale.Get())
        scale->RemoveOnFinishedDelegate(legacy_ui::TweenCallback(this, &UITransition::OnUncovered));
    // Hidden before the callback, so IsRunning is already false inside it.
    if (engine::GameObject* cover = model.Get()) cover->SetActive(false);
    if (increaseCallback_) increaseCallback_();
}

void DescribeType(lang::TypeBuilder<UITransition>& t) {
    t.Named("Game.UITransition")
        .Base<engine::Behaviour>()
        .Field("tweenScale", &UITransition::tweenScale)
        .Field("tweenPosition", &UITransition::tweenPosition)
        .Field("model", &UITransition::model);
}

}  // namespace game
