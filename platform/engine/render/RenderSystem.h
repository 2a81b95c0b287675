#pragma once
// The drawing of the engine: it knows the enabled cameras, renderers, sprite masks and draw sources,
// builds each frame's draw lists (one pass per camera, by depth, then the screen overlay), sorts them and
// hands the frame to the backend. The engine owns one and calls Render() in the draw step of every frame,
// after the OnDraw hook.
//
// Backends: the desktop window's renderer; headless, an offscreen image when RenderSettings::offscreen is
// set, otherwise none (the lists are still built). A backend that cannot start falls back to none, logged
// once. Screenshots draw the last frame into an offscreen image at the screen's size, whatever the backend.
// Main thread.

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/IRenderBackend.h"
#include "platform/engine/render/RenderFrame.h"
#include "platform/engine/render/RenderSettings.h"

namespace engine {

class Camera;
class IDrawSource;
class IHostWindow;
class Renderer;
class SpriteMask;

class RenderSystem {
  public:
    /// Applies the settings (sorting layers, font, the sprites' resources root). `headless` picks the
    /// offscreen or the null backend; a window's backend comes with AttachWindow.
    RenderSystem(const RenderSettings& settings, bool headless, std::string assetsRoot);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The engine's render system, or null.
    static RenderSystem* Current();
    /// Registers the drawing components and their records with the type registry, so templates find them
    /// by name (the constructor calls it).
    static void RegisterTypes();

    /// Draws into the opened window from now on (when it offers a backend).
    void AttachWindow(IHostWindow& window);
    /// Drops the backend (before the window closes); later frames are built but not drawn.
    void ReleaseBackend();
    const char* BackendName() const;

    /// Builds the frame and draws it.
    void Render();
    /// The frame built last (empty before the first).
    const RenderFrame& LastFrame() const { return frame_; }
    /// Frames rendered so far.
    uint64_t FrameNumber() const { return frameNumber_; }

    /// The scene's ambient light (black unless set). Nothing here is lit, so the drawing does not use it; it
    /// is kept for the code that sets and reads it back (the legacy ambient-light tween).
    Color AmbientLight() const { return ambientLight_; }
    void SetAmbientLight(const Color& color) { ambientLight_ = color; }

    /// The last frame as an image of the screen's size; null (logged) when no image can be made.
    std::shared_ptr<Texture2D> CaptureScreen();
    /// Writes the last frame as a PNG file (folders are made); false, logged, when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);

    /// Cameras in drawing order (depth, then the order they were enabled).
    std::vector<Camera*> Cameras() const;

    void AddSource(IDrawSource& source);
    void RemoveSource(IDrawSource& source);

    // Called by the components as they are enabled and disabled.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    void AddMask(SpriteMask& mask);
    void RemoveMask(SpriteMask& mask);

    /// Renderers enabled now, in the order they were enabled (holes skipped).
    size_t RendererCount() const;

  private:
    void BuildFrame();
    void Compact();

    RenderSettings settings_;
    std::unique_ptr<IRenderBackend> backend_;
    std::unique_ptr<IRenderBackend> screenshotBackend_;  ///< offscreen image for screenshots of a window
    RenderFrame frame_;
    uint64_t frameNumber_ = 0;
    Color ambientLight_ = Color::black;
    uint64_t cameraSequence_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;  ///< null holes until the next frame compacts them
    size_t rendererHoles_ = 0;
    std::vector<SpriteMask*> masks_;
    std::vector<IDrawSource*> sources_;
    std::vector<SpriteMask*> cameraMasks_;     ///< scratch: the masks one camera draws
    std::vector<IDrawSource*> sourceScratch_;  ///< scratch: the sources drawing now
};

}  // namespace engine
