#pragma once
// The modal spinner shown while the store or the cloud works: a dimmed backdrop and a turning icon. Input is
// off while the backdrop fades in and out. Main thread.

#include <memory>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UIUnit.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace sdk {
class Tweener;
}

namespace game {

class TweenImageColor;

class UILoader : public UIUnit<UnitResult> {
  public:
    /// The live dialog, made from "Game/GUI/DialogLoader" on first use.
    static ResourceInstance<UILoader> Template;

    engine::Ref<TweenImageColor> tweenColor;
    /// Seconds per turn of the icon.
    float loaderDuration = 1.0f;
    engine::Ref<engine::Transform> loader;

    /// Appears with no callbacks; input comes back when the backdrop is in.
    void Show();
    /// Fades out, then hides with a null result.
    void Hide(const UnitResult& result) override;
    using UIUnit<UnitResult>::Show;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<sdk::Tweener> spin_;
};

/// "Game.UILoader": tweenColor, loaderDuration, loader.
void DescribeType(lang::TypeBuilder<UILoader>& t);

}  // namespace game
