#pragma once
// Limits where masked sprites show: where its sprite's alpha reaches alphaCutoff, sprites with
// maskInteraction VisibleInsideMask show and those with VisibleOutsideMask are hidden. The mask itself is
// not drawn. Without a custom range it acts on every masked sprite its camera draws; with one, on those
// whose sorting position lies above the back bound and at or below the front bound.

#include <memory>
#include <string>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

class SpriteMask : public Renderer {
  public:
    SpriteMask() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    /// 0..1 (0.2 unless set).
    float AlphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }
    bool IsCustomRangeActive() const { return isCustomRangeActive_; }
    void SetCustomRangeActive(bool active) { isCustomRangeActive_ = active; }
    void SetFrontSortingLayerName(std::string name) { frontSortingLayerName_ = std::move(name); }
    void SetFrontSortingOrder(int order) { frontSortingOrder_ = order; }
    void SetBackSortingLayerName(std::string name) { backSortingLayerName_ = std::move(name); }
    void SetBackSortingOrder(int order) { backSortingOrder_ = order; }

    /// Whether it acts on an item of that sorting layer value and order.
    bool Affects(int layerValue, int order) const;
    /// Whether it covers the world point (its sprite's alpha there reaches the cutoff).
    bool Covers(const Vector3& world) const;
    /// The same for a point in its object's space.
    bool CoversLocal(Vector2 local) const;

    Bounds GetBounds() const override;

  protected:
    void Submit(const DrawContext&) override {}
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend void DescribeType(lang::TypeBuilder<SpriteMask>& t);

    std::shared_ptr<Sprite> sprite_;
    float alphaCutoff_ = 0.2f;
    bool isCustomRangeActive_ = false;
    std::string frontSortingLayerName_ = "Default";
    int frontSortingOrder_ = 0;
    std::string backSortingLayerName_ = "Default";
    int backSortingOrder_ = 0;
};

/// "Engine.SpriteMask": sprite, alphaCutoff, isCustomRangeActive, frontSortingLayerName, frontSortingOrder,
/// backSortingLayerName, backSortingOrder.
void DescribeType(lang::TypeBuilder<SpriteMask>& t);

}  // namespace engine
