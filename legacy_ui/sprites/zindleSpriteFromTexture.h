#pragma once
// A sprite of a whole texture, made at run time: when it wakes, and on ForceBuild, it makes a one-sprite
// collection of `texture` (zindleSpriteCollectionGenerator) with the local origin at `anchor` of the
// texture, and shows it with the zindleSprite on its object (added when missing). The collection is its
// own: Clear, a rebuild and its destruction let go of it, and the sprite then draws nothing. Without a
// texture nothing is made. Main thread only.

#include <cstdint>
#include <memory>

#include "legacy_ui/sprites/zindleSpriteCollectionGenerator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/render/Texture2D.h"

namespace legacy_ui {

class zindleSprite;

class zindleSpriteFromTexture : public engine::Behaviour {
  public:
    /// Where the local origin sits on the texture.
    enum class Anchor : int32_t {
        LowerLeft = 0,
        LowerCenter = 1,
        LowerRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        UpperLeft = 6,
        UpperCenter = 7,
        UpperRight = 8,
    };

    std::shared_ptr<engine::Texture2D> texture;
    zindleSpriteCollectionSize spriteCollectionSize;
    Anchor anchor = Anchor::MiddleCenter;

    /// Whether it holds a collection it made.
    bool HasSpriteCollection() const { return spriteCollection_ != nullptr; }
    const std::shared_ptr<zindleSpriteCollectionData>& SpriteCollection() const { return spriteCollection_; }
    /// The sprite on the object, or null.
    zindleSprite* Sprite() const;
    /// Clear, then, with a texture, a new collection shown by the sprite (logged and nothing made when the
    /// texture or the size cannot make one).
    void ForceBuild();
    /// Lets go of the collection it made at once: a sprite that shows it is emptied.
    void Clear();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<zindleSpriteCollectionData> spriteCollection_;
};

/// "LegacyUI.zindleSpriteFromTexture" and its anchor.
void DescribeType(lang::TypeBuilder<zindleSpriteFromTexture::Anchor>& t);
void DescribeType(lang::TypeBuilder<zindleSpriteFromTexture>& t);

}  // namespace legacy_ui
