#pragma once
// The plain toolkit sprite: the shown definition's mesh, scaled, in the sprite's colour. It builds once when
// it wakes (an id outside the collection falls back to 0) and is a layout-cell handler: in a cell it is
// stretched to the cell, or with isLayoutSizeLocked only moved to the cell's anchor. Main thread only.

#include <vector>

#include "legacy_ui/layout/ILayoutCellHandler.h"
#include "legacy_ui/sprites/zindleBaseSprite.h"

namespace legacy_ui {

class zindleSprite : public zindleBaseSprite, public ILayoutCellHandler {
  public:
    std::vector<engine::Vector3> meshVertices;
    std::vector<engine::Color32> meshColors;
    std::vector<engine::Vector3> meshNormals;

    static zindleSprite* AddComponent(engine::GameObject* object,
                                      std::shared_ptr<zindleSpriteCollectionData> coll, int32_t id) {
        return zindleBaseSprite::AddComponent<zindleSprite>(object, std::move(coll), id);
    }
    static zindleSprite* AddComponent(engine::GameObject* object,
                                      std::shared_ptr<zindleSpriteCollectionData> coll,
                                      const std::string& name) {
        return zindleBaseSprite::AddComponent<zindleSprite>(object, std::move(coll), name);
    }
    static engine::GameObject* CreateFromTexture(std::shared_ptr<engine::Texture2D> texture,
                                                 const zindleSpriteCollectionSize& size,
                                                 const engine::Rect& region, const engine::Vector2& anchor) {
        return zindleBaseSprite::CreateFromTexture<zindleSprite>(std::move(texture), size, region, anchor);
    }

    void Build() override;
    void UpdateGeometry() override;
    void UpdateVertices() override;
    void UpdateColors() override;
    int32_t GetCurrentVertexCount() const override { return static_cast<int32_t>(meshVertices.size()); }
    /// Sizes below a tenth of a texel keep the old size; axes scaled to (nearly) zero are left alone.
    void ReshapeBounds(const engine::Vector3& dMin, const engine::Vector3& dMax) override;
    /// A sprite without a size on an axis (untrimmed size 0) keeps scale 1 on it.
    void RepositionForCell(const LayoutCellInfo& info) override;

    /// Flies a copy of the sprite towards the viewer: it grows five-fold and fades out in 0.3 s in `color`
    /// (white), then is destroyed. The sprite itself is untouched.
    static void PlaySpriteToFaceAnimation(zindleBaseSprite* sprite);
    static void PlaySpriteToFaceAnimation(zindleBaseSprite* sprite, const engine::Color& color);

  protected:
    void Awake() override;
    void RoundShiftChanged() override { UpdateVertices(); }
};

/// "LegacyUI.zindleSprite".
void DescribeType(lang::TypeBuilder<zindleSprite>& t);

}  // namespace legacy_ui
