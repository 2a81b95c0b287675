#pragma once
// Tweens the scale of the own toolkit sprite. Without one nothing changes.

#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/ISpriteScale.h"
#include "platform/engine/math/Vector3.h"

namespace legacy_ui {

class TweenZindleSpriteScale : public Tweener {
  public:
    engine::Ref<ISpriteScale> sprite;
    engine::Vector3 endScale;
    engine::Vector3 beginScale;

    /// sprite, fetched from the own object on first use; null when there is none.
    ISpriteScale* Sprite();

  protected:
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenZindleSpriteScale".
void DescribeType(lang::TypeBuilder<TweenZindleSpriteScale>& t);

}  // namespace legacy_ui
