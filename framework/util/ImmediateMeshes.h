#pragma once
// Meshes drawn once, outside any renderer, as the engine's immediate mesh drawing does: a mesh queued now
// is drawn by every camera in the next frame the render system makes (the one being made, when called from
// a frame's updates) and then forgotten. One instance per running engine (engine::EngineModule), a draw
// source of its render system. Main thread only.

#include <memory>
#include <vector>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/IDrawSource.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/lang/Event.h"

namespace engine {
class Engine;
class Material;
class Mesh;
}  // namespace engine

namespace framework {

class ImmediateMeshes final : public engine::IDrawSource {
  public:
    explicit ImmediateMeshes(engine::Engine& engine);
    ~ImmediateMeshes() override;
    ImmediateMeshes(const ImmediateMeshes&) = delete;
    ImmediateMeshes& operator=(const ImmediateMeshes&) = delete;

    /// The running engine's instance (made on first use); InvalidOperationException without an engine.
    static ImmediateMeshes& Get();

    /// Queues `mesh` with `material` (the texture "_MainTex" and the tint; null draws the vertex colours
    /// alone) at `matrix` (local to world), sorted on the default layer at order 0 by its depth. The mesh is
    /// read now: later changes to it are not seen.
    void Draw(const engine::Mesh& mesh, const engine::Matrix4x4& matrix,
              std::shared_ptr<const engine::Material> material);
    /// Meshes queued for the next frame.
    size_t Queued() const { return queued_.size(); }

    void DrawForCamera(const engine::DrawContext& context) override;

  private:
    struct Item {
        std::vector<engine::DrawVertex> vertices;  ///< in world units
        std::vector<uint32_t> indices;
        std::shared_ptr<const engine::Texture2D> texture;
        float z = 0.0f;
    };

    void StartFrame();

    std::vector<Item> queued_;   ///< for the next frame
    std::vector<Item> drawing_;  ///< the frame being drawn
    lang::Subscription drawHook_;
};

}  // namespace framework
