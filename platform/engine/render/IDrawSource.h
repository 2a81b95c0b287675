#pragma once
// Content that is not a Renderer but draws into the frame (the UI canvases). Register with
// RenderSystem::AddSource; sources are asked in the order they were added, after the renderers of each
// camera, and their items sort together with the renderers' by their keys.

namespace engine {

class DrawList;
struct DrawContext;

class IDrawSource {
  public:
    virtual ~IDrawSource() = default;
    /// Items seen through one camera (world-space and camera canvases), in world units.
    virtual void DrawForCamera(const DrawContext& context) { (void)context; }
    /// Items over every camera, in screen pixels (bottom-left origin); the overlay sorts by the same keys.
    virtual void DrawOverlay(DrawList& overlay) { (void)overlay; }
};

}  // namespace engine
