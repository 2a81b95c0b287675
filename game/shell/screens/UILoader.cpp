/*
 * Runs the modal spinner: the icon's tween starts at creation and is held until destruction, while
 * Show and Hide play the backdrop in opposite directions and report Showed or Hided when it ends.
 */
#include "game/shell/screens/UILoader.h"

#include "game/shell/screens/TweenImageColor.h"
#include "game/shell/screens/UILoaderElement.h"
#include "platform/engine/core/Transform.h"
#include "platform/sdk/tween/Tweener.h"

namespace game {

ResourceInstance<UILoader> UILoader::Template{"Game/GUI/DialogLoader"};

void UILoader::OnCreate() {
    UIUnit<UnitResult>::OnCreate();
    spin_ = UILoaderElement::Spin(loader.Get(), loaderDuration);
}

void UILoader::OnDestroy() {
    if (spin_) spin_->Kill();
}

void UILoader::Show() {
    UIUnit<UnitResult>::Show(nullptr, nullptr);
    TweenImageColor* backdrop = tweenColor.Get();
    // Without a backdrop nothing would ever report the end of the fade, so the showing is
    // completed at once; Hide does the same.
    if (!backdrop) {
        Showed();
        return;
    }
    backdrop->Play([this] { Showed(); }, true);
}

void UILoader::Hide(const UnitResult& result) {
    UIUnit<UnitResult>::Hide(result);
    TweenImageColor* backdrop = tweenColor.Get();
    if (!backdrop) {
        Hided(UnitResult());
        return;
    }
    backdrop->Play([this] { Hided(UnitResult()); }, false);
}

void DescribeType(lang::TypeBuilder<UILoader>& t) {
    t.Named("Game.UILoader")
        .Base<UIUnit<UnitResult>>()
        .Field("tweenColor", &UILoader::tweenColor)
        .Field("loaderDuration", &UILoader::loaderDuration)
        .Field("loader", &UILoader::loader);
}

}  // namespace game
