/*
 * Blends a two-dimensional texture offset and writes it to one of two possible quads. Reading and
 * writing choose the quad in the same order, so a run begins from the offset of the quad it will
 * change.
 */
#include "legacy_ui/tweens/TweenTextureOffset.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

engine::Vector2 TweenTextureOffset::CurrentOffset() const {
    // The colour quad wins when both are assigned; the other is then neither read nor written.
    if (ITextureOffsetTarget* q = colorQuad.Get()) return q->Offset();
    if (ITextureOffsetTarget* q = gadientQuad.Get()) return q->Offset();
    return engine::Vector2::zero;
}

void TweenTextureOffset::TweenUpdateRuntime(float eased, bool) {
    // From (0, 0) to (1, 0.5), an eased value of 0.5 gives (0.5, 0.25).
    engine::Vector2 offset = engine::Vector2::LerpUnclamped(beginOffset, endOffset, eased);
    if (ITextureOffsetTarget* q = colorQuad.Get())
        q->SetOffset(offset);
    else if (ITextureOffsetTarget* g = gadientQuad.Get())
        g->SetOffset(offset);
}

TweenTextureOffset* TweenTextureOffset::SetOffset(engine::GameObject* object, float duration,
                                                  const engine::Vector2& offset) {
    TweenTextureOffset* tween = InitObject<TweenTextureOffset>(object, duration);
    // Without a quad this begins at zero.
    tween->beginOffset = tween->CurrentOffset();
    tween->endOffset = offset;
    tween->Play(true);
    return tween;
}

void DescribeType(lang::TypeBuilder<TweenTextureOffset>& t) {
    t.Named("LegacyUI.TweenTextureOffset")
        .Base<Tweener>()
        .Field("beginOffset", &TweenTextureOffset::beginOffset)
        .Field("endOffset", &TweenTextureOffset::endOffset)
        .Field("colorQuad", &TweenTextureOffset::colorQuad)
        .Field("gadientQuad", &TweenTextureOffset::gadientQuad);
}

}  // namespace legacy_ui
