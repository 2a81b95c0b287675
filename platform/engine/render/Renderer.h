#pragma once
// The base of everything that draws in the world: its place in the drawing order (sorting layer by name,
// order in layer) and its material. An enabled renderer on an active object draws through every camera
// whose culling mask holds its object's layer and whose view it overlaps.

#include <memory>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/render/DrawContext.h"
#include "platform/engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
  public:
    /// "Default" unless set; an unknown name draws in Default (logged once).
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingLayerId() const;
    /// An unknown id draws in Default.
    void SetSortingLayerId(int id);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// The material as set (shared with other renderers), or null for the default look.
    const std::shared_ptr<Material>& GetSharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its material, made on the first call (a default material when there was
    /// none); changes to it touch no other renderer.
    std::shared_ptr<Material> GetMaterial();

    /// The world box it covers now.
    virtual Bounds GetBounds() const = 0;
    /// Called by the render system for each camera that sees its layer.
    void Draw(const DrawContext& context) { Submit(context); }

  protected:
    Renderer() = default;

    /// Adds its items for one camera; context.Sees() tells whether a box is in view.
    virtual void Submit(const DrawContext& context) = 0;
    /// Sort key of an item at world z.
    SortKey KeyAt(const DrawContext& context, float z) const;
    /// What the material multiplies colours by (white without one).
    Color MaterialTint() const { return material_ ? material_->Tint() : Color::white; }
    /// `texture` as the material's shader shows it (Material::Shade; itself without a material).
    std::shared_ptr<const Texture2D> Shaded(const std::shared_ptr<const Texture2D>& texture) const {
        return material_ ? material_->Shade(texture) : texture;
    }
    /// The material's "_MainTex" as its shader shows it; null without either.
    std::shared_ptr<const Texture2D> MaterialTexture() const {
        return material_ ? material_->Shade(material_->MainTexture()) : nullptr;
    }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend void DescribeType(lang::TypeBuilder<Renderer>& t);
    friend class RenderSystem;

    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    int renderSlot_ = -1;  ///< place in the render system's list; -1 when not listed
};

/// "Engine.Renderer": sortingLayerName, sortingOrder, material.
void DescribeType(lang::TypeBuilder<Renderer>& t);

}  // namespace engine
