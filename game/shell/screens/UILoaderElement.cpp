/*
 * Starts an endless rotation tween on `loader` in Awake and holds it until OnDestroy kills it.
 */
#include "game/shell/screens/UILoaderElement.h"

#include "platform/engine/core/Transform.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

void UILoaderElement::Awake() {
    engine::Transform* target = loader.Get();
    // Without a target or with a duration of zero or less no tween is made, so spin_ can still be
    // null in OnDestroy.
    if (!target || loaderDuration <= 0.0f) return;
    spin_ = sdk::Tweens::LocalRotate(target, {0.0f, 0.0f, 360.0f}, loaderDuration);
    spin_->SetRelative(true).SetEase(sdk::Ease::Linear).SetLoops(-1, sdk::LoopType::Incremental);
}

void UILoaderElement::OnDestroy() {
    if (spin_) spin_->Kill();
}

void DescribeType(lang::TypeBuilder<UILoaderElement>& t) {
    t.Named("Game.UILoaderElement")
        .Base<engine::Behaviour>()
        .Field("loaderDuration", &UILoaderElement::loaderDuration)
        .Field("loader", &UILoaderElement::loader);
}

}  // namespace game
