/*
 * Flattens meshes into world-space triangle lists and hands each list to the renderer for one
 * frame. Draw fills queued_, StartFrame moves that batch to drawing_ when the engine's draw event
 * fires, and DrawForCamera only reads drawing_, so several cameras can draw the same batch. Meshes
 * queued after the swap wait for the next one.
 */
#include "framework/util/ImmediateMeshes.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/EngineModule.h"
#include "platform/engine/render/DrawContext.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/RenderSystem.h"

namespace framework {

ImmediateMeshes::ImmediateMeshes(engine::Engine& engine) {
    engine.Render().AddSource(*this);
    drawHook_ = engine.OnDraw().Subscribe(lang::Delegate<void()>(this, &ImmediateMeshes::StartFrame));
}

ImmediateMeshes::~ImmediateMeshes() {
    // The render system may already be gone here, hence the null test.
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->RemoveSource(*this);
}

ImmediateMeshes& ImmediateMeshes::Get() {
    return engine::EngineModule<ImmediateMeshes>::Require("ImmediateMeshes");
}

void ImmediateMeshes::Draw(const engine::Mesh& mesh, const engine::Matrix4x4& matrix,
                           std::shared_ptr<const engine::Material> material) {
    const auto& verts = mesh.Vertices();
    const auto& tris = mesh.Triangles();
    if (verts.empty() || tris.empty()) return;
    const auto& uv = mesh.Uv();
    const auto& colors = mesh.Colors();
    // Used only with exactly one entry per vertex; otherwise the vertices get UV (0, 0) or white.
    const bool hasUv = uv.size() == verts.size(), hasColors = colors.size() == verts.size();
    const engine::Vector2 scale =
        material ? material->GetTextureScale(engine::Material::kMainTexture) : engine::Vector2::one;
    const engine::Vector2 offset = material ? material->MainTextureOffset() : engine::Vector2::zero;
    const engine::Color tint = material ? material->Tint() : engine::Color::white;

    Item item;
    item.texture = material ? material->MainTexture() : nullptr;
    // The matrix's z translation gives the whole mesh one sorting depth; the vertices keep only x
    // and y.
    item.z = matrix(2, 3);
    item.vertices.reserve(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        const engine::Vector3 world = matrix.MultiplyPoint3x4(verts[i]);
        const engine::Vector2 t = hasUv ? uv[i] : engine::Vector2::zero;
        item.vertices.push_back({{world.x, world.y},
                                 engine::Color32((hasColors ? colors[i] : engine::Color::white) * tint),
                                 {t.x * scale.x + offset.x, t.y * scale.y + offset.y}});
    }
    const auto n = static_cast<uint32_t>(verts.size());
    // Stops before an incomplete triple: 7 indices give two triangles and the last index is
    // dropped.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const auto a = static_cast<uint32_t>(tris[i]), b = static_cast<uint32_t>(tris[i + 1]),
                   c = static_cast<uint32_t>(tris[i + 2]);
        // A negative index would wrap to a large unsigned value in the cast, so this test rejects
        // it too.
        if (a < n && b < n && c < n) item.indices.insert(item.indices.end(), {a, b, c});
    }
    queued_.push_back(std::move(item));
}

void ImmediateMeshes::StartFrame() {
    drawing_ = std::move(queued_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    queued_.clear();
}

void ImmediateMeshes::DrawForCamera(const engine::DrawContext& context) {
    const int layer = engine::SortingLayer::GetLayerValueFromName("Default");
    for (const Item& item : drawing_)
        context.list->AddTriangles({layer, 0, context.Depth(item.z)}, item.texture, item.vertices,
                                   item.indices, {}, 0);
}

}  // namespace framework
