#pragma once
// Private to the engine library: the canvases of one engine (an EngineModule). It is the render system's
// draw source for user interfaces: overlay canvases go to the overlay pass, camera canvases to their
// camera's pass, world canvases to every camera that sees their layer. Before each frame is drawn (the
// engine's OnDraw hook) it places the root canvases, updates every RectTransform below them, rebuilds the
// layouts and refreshes the selectables' looks. It also finds the graphics under a screen point for the
// event system. Main thread.

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/IDrawSource.h"
#include "platform/engine/ui/RaycastResult.h"
#include "platform/engine/ui/VertexHelper.h"
#include "platform/lang/Event.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;
class Transform;

class CanvasSystem final : public IDrawSource {
  public:
    explicit CanvasSystem(Engine& engine);
    ~CanvasSystem() override;
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    /// The running engine's canvas system, made on first use (InvalidOperationException without an engine).
    static CanvasSystem& Require(const char* caller);
    /// The canvas system, or null; never makes one.
    static CanvasSystem* Find();
    /// Registers the user-interface components and their enums with the type registry.
    static void RegisterTypes();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    /// Enabled root canvases in the order they were enabled.
    std::vector<Canvas*> RootCanvases() const;

    /// Sizes and places a root screen-space canvas on the screen (or in front of its camera).
    void PlaceRoot(Canvas& canvas);
    /// Everything done before drawing: roots placed, rectangles, layouts, selectables.
    void UpdateCanvases();

    /// Every pressable graphic under a screen point whose canvas has an enabled GraphicRaycaster, topmost
    /// first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);

    void DrawForCamera(const DrawContext& context) override;
    void DrawOverlay(DrawList& overlay) override;

  private:
    struct Walk {
        const Canvas* canvas = nullptr;  ///< the nearest enabled canvas
        SortKey key;
        float alpha = 1.0f;
        bool blocks = true;
        std::optional<Rect> clip;  ///< screen pixels
    };
    using Visit = std::function<void(Graphic&, const Walk&, bool hidden)>;

    void WalkTree(Transform* t, Walk walk, const Camera* camera, bool root, const Visit& visit);
    Walk RootWalk(const Canvas& root, float depth) const;
    void DrawCanvas(Canvas& root, const Camera* camera, float depth, DrawList& list);

    std::vector<Canvas*> canvases_;
    lang::Subscription drawHook_;
    VertexHelper mesh_;
    std::vector<DrawVertex> vertices_;
};

}  // namespace engine
