/*
 * Blends a sprite's scale between two vectors, finding the sprite on the component's own object
 * when none is assigned.
 */
#include "legacy_ui/tweens/TweenZindleSpriteScale.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

ISpriteScale* TweenZindleSpriteScale::Sprite() {
    // An assigned sprite is kept; the search runs only while the reference is empty.
    if (!sprite) sprite = GetComponent<ISpriteScale>();
    return sprite.Get();
}

void TweenZindleSpriteScale::TweenUpdateRuntime(float eased, bool) {
    if (ISpriteScale* s = Sprite()) s->SetScale(engine::Vector3::LerpUnclamped(beginScale, endScale, eased));
}

void DescribeType(lang::TypeBuilder<TweenZindleSpriteScale>& t) {
    t.Named("LegacyUI.TweenZindleSpriteScale")
        .Base<Tweener>()
        .Field("endScale", &TweenZindleSpriteScale::endScale)
        .Field("beginScale", &TweenZindleSpriteScale::beginScale)
        .Field("sprite", &TweenZindleSpriteScale::sprite);
}

}  // namespace legacy_ui
