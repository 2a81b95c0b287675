/*
 * Applies the configured layer name and order to the renderer on the same object once, in Awake,
 * so fields changed afterwards do not reach it; without a renderer the component does nothing.
 */
#include "game/shell/views/SortingLayerRenderer.h"

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SortingLayer.h"

namespace game {

void SortingLayerRenderer::Awake() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    renderer->SetSortingLayerId(engine::SortingLayer::NameToId(SortingLayerName));
    renderer->SetSortingOrder(SortingOrder);
}

void DescribeType(lang::TypeBuilder<SortingLayerRenderer>& t) {
    t.Named("Game.SortingLayerRenderer")
        .Base<engine::Behaviour>()
        .Field("SortingLayerName", &SortingLayerRenderer::SortingLayerName)
        .Field("SortingOrder", &SortingLayerRenderer::SortingOrder);
}

}  // namespace game
