#pragma once
// Builds sprite collections at run time, from textures that were not authored as atlases: one sprite that
// shows a region of a texture, as a quad around an anchor point. Main thread only.

#include <memory>

#include "legacy_ui/sprites/zindleSpriteCollectionData.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Texture2D.h"

namespace legacy_ui {

/// How big a texel of a generated collection is: the sprites are made for an orthographic camera of
/// `orthoSize` (half the screen's height in local units) on a screen `targetHeight` pixels high, so one
/// texel covers 2 x orthoSize / targetHeight local units. The defaults make one texel one local unit.
struct zindleSpriteCollectionSize {
    float orthoSize = 1.0f;
    float targetHeight = 2.0f;

    /// Local units per texel.
    float TexelSize() const { return 2.0f * orthoSize / targetHeight; }
};

class zindleSpriteCollectionGenerator {
  public:
    /// A collection of one sprite, named after the texture, showing `region` (in texels from the texture's
    /// lower-left corner) with its local origin at `anchor` (in texels from the region's lower-left corner),
    /// drawn with a material of its own whose "_MainTex" is the texture. Null, with an error logged, for no
    /// texture, a size that is not finite and positive, or a region that is empty, not finite or not inside
    /// the texture, or an anchor that is not finite.
    static std::shared_ptr<zindleSpriteCollectionData> CreateFromTexture(
        std::shared_ptr<engine::Texture2D> texture, const zindleSpriteCollectionSize& size,
        const engine::Rect& region, const engine::Vector2& anchor);
};

/// "LegacyUI.zindleSpriteCollectionSize".
void DescribeType(lang::TypeBuilder<zindleSpriteCollectionSize>& t);

}  // namespace legacy_ui
