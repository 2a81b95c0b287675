#pragma once
// Tweens the texture offset of a colour quad, or else of a gradient quad. Without either nothing changes.

#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/ITextureOffsetTarget.h"
#include "platform/engine/math/Vector2.h"

namespace legacy_ui {

class TweenTextureOffset : public Tweener {
  public:
    engine::Vector2 beginOffset;
    engine::Vector2 endOffset;
    engine::Ref<ITextureOffsetTarget> colorQuad;
    engine::Ref<ITextureOffsetTarget> gadientQuad;

    /// The offset of the colour quad, else of the gradient quad; zero without either.
    engine::Vector2 CurrentOffset() const;

    /// Tweens the offset on `object` from its current value to `offset` in `duration` seconds, from the next
    /// frame on.
    static TweenTextureOffset* SetOffset(engine::GameObject* object, float duration,
                                         const engine::Vector2& offset);

  protected:
    void TweenUpdateRuntime(float eased, bool isFinished) override;
};

/// "LegacyUI.TweenTextureOffset".
void DescribeType(lang::TypeBuilder<TweenTextureOffset>& t);

}  // namespace legacy_ui
