#include "game/shell/screens/UILoaderElement.h"

#include "platform/engine/core/Transform.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

std::shared_ptr<sdk::Tweener> UILoaderElement::Spin(engine::Transform* target, float secondsPerTurn) {
    if (!target || secondsPerTurn <= 0.0f) return nullptr;
    auto spin = sdk::Tweens::LocalRotate(target, {0.0f, 0.0f, 360.0f}, secondsPerTurn);
    spin->SetRelative(true).SetEase(sdk::Ease::Linear).SetLoops(-1, sdk::LoopType::Incremental);
    return spin;
}

void UILoaderElement::Awake() {
    spin_ = Spin(loader.Get(), loaderDuration);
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
