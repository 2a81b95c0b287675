/*
 * Stores the sorting layer as a name and asks SortingLayer for its id or value at each call, so a
 * changed layer list takes effect at the next lookup. The material stays shared until GetMaterial
 * swaps in a private copy. Enabling and disabling lists and unlists the renderer with the current
 * render system, and do nothing when there is none.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/lang/Type.h"

namespace engine {

int Renderer::SortingLayerId() const {
    return SortingLayer::NameToId(sortingLayerName_);
}

void Renderer::SetSortingLayerId(int id) {
    std::string name = SortingLayer::IdToName(id);
    sortingLayerName_ = name.empty() ? SortingLayer::kDefault : name;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Makes the next GetMaterial copy this material instead of handing out the shared one.
    ownMaterial_ = false;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (!ownMaterial_) {
        // Copies once; later calls return the same instance until SetSharedMaterial resets the
        // flag.
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        material_->name += " (Instance)";
        ownMaterial_ = true;
    }
    return material_;
}

SortKey Renderer::KeyAt(const DrawContext& context, float z) const {
    return {SortingLayer::GetLayerValueFromName(sortingLayerName_), sortingOrder_, context.Depth(z)};
}

void Renderer::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->AddRenderer(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RemoveRenderer(*this);
}

void DescribeType(lang::TypeBuilder<Renderer>& t) {
    t.Named("Engine.Renderer")
        .Base<Behaviour>()
        .Field("sortingLayerName", &Renderer::sortingLayerName_)
        .Field("sortingOrder", &Renderer::sortingOrder_)
        .Field("material", &Renderer::material_);
}

}  // namespace engine
