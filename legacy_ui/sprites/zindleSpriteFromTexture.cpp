/*
 * Shows a whole texture through the sprite on the same object by generating a private collection
 * for it. ForceBuild always goes through Clear first, so the old collection is released before a
 * new one is made, and a failed build leaves none held. Awake builds and OnDestroy clears, using
 * the same two paths.
 */
#include "legacy_ui/sprites/zindleSpriteFromTexture.h"

#include "legacy_ui/sprites/zindleSprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

zindleSprite* zindleSpriteFromTexture::Sprite() const {
    return GetComponent<zindleSprite>();
}

void zindleSpriteFromTexture::ForceBuild() {
    Clear();
    if (!texture) return;
    const auto index = static_cast<int32_t>(anchor);
    // The anchor's number encodes a 3 x 3 grid, column first. MiddleRight is 5, so column 1.0 and
    // row 0.5, which on a 64 x 32 texture is the point (64, 16).
    const float column = static_cast<float>(index % 3) * 0.5f, row = static_cast<float>(index / 3) * 0.5f;
    const float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    spriteCollection_ = zindleSpriteCollectionGenerator::CreateFromTexture(
        texture, spriteCollectionSize, engine::Rect(0.0f, 0.0f, width, height),
        {width * column, height * row});
    if (!spriteCollection_) return;
    zindleSprite* sprite = Sprite();
    // A sprite is added only once a collection exists, so a failed build does not leave a new
    // component behind.
    if (!sprite && GetGameObject()) sprite = GetGameObject()->AddComponent<zindleSprite>();
    if (sprite) sprite->SetSprite(spriteCollection_, 0);
}

void zindleSpriteFromTexture::Clear() {
    if (!spriteCollection_) return;
    zindleSprite* sprite = Sprite();
    // The sprite may have been given another collection since, and that one must not be wiped, so
    // it is emptied only while it still shows ours.
    if (sprite && !sprite->IsDestroyPending() && sprite->Collection() == spriteCollection_) {
        sprite->SetSprite(nullptr, 0);
        sprite->MeshClear();
        sprite->SetCurrentMaterial(nullptr);  // the material holds the texture
    }
    // Released last, because the comparison above needs the pointer.
    spriteCollection_.reset();
}

void zindleSpriteFromTexture::Awake() {
    ForceBuild();
}

void zindleSpriteFromTexture::OnDestroy() {
    Clear();
}

void DescribeType(lang::TypeBuilder<zindleSpriteFromTexture::Anchor>& t) {
    using A = zindleSpriteFromTexture::Anchor;
    t.Named("LegacyUI.zindleSpriteFromTexture+Anchor")
        .Value("LowerLeft", A::LowerLeft)
        .Value("LowerCenter", A::LowerCenter)
        .Value("LowerRight", A::LowerRight)
        .Value("MiddleLeft", A::MiddleLeft)
        .Value("MiddleCenter", A::MiddleCenter)
        .Value("MiddleRight", A::MiddleRight)
        .Value("UpperLeft", A::UpperLeft)
        .Value("UpperCenter", A::UpperCenter)
        .Value("UpperRight", A::UpperRight);
}

void DescribeType(lang::TypeBuilder<zindleSpriteFromTexture>& t) {
    t.Named("LegacyUI.zindleSpriteFromTexture")
        .Base<engine::Behaviour>()
        .Field("texture", &zindleSpriteFromTexture::texture)
        .Field("spriteCollectionSize", &zindleSpriteFromTexture::spriteCollectionSize)
        .Field("anchor", &zindleSpriteFromTexture::anchor);
}

}  // namespace legacy_ui
