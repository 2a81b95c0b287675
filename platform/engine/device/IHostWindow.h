#pragma once
// Where the engine's frames are shown: a desktop window, or nothing (headless). The engine pumps it once
// per frame and presents after drawing.

#include <memory>
#include <string>

#include "platform/engine/render/IRenderBackend.h"

namespace engine {

struct WindowSettings {
    std::string title = "Game";
    int width = 405;  ///< pixels on the desktop
    int height = 720;
};

/// What the window tells the engine while it is pumped.
class IHostWindowListener {
  public:
    virtual ~IHostWindowListener() = default;
    /// The user closed the window.
    virtual void OnWindowCloseRequested() = 0;
    virtual void OnWindowFocusChanged(bool focused) = 0;
    /// Minimised (true) or back on screen (false).
    virtual void OnWindowMinimisedChanged(bool minimised) = 0;
    /// The user asked for a screenshot of the current frame (F12 in the desktop window).
    virtual void OnWindowScreenshotRequested() {}
};

class IHostWindow {
  public:
    virtual ~IHostWindow() = default;
    /// False (logged once, with the cause) when the window cannot be opened.
    virtual bool Open(const WindowSettings& settings) = 0;
    /// Handles the pending window events, telling the listener what they mean.
    virtual void PumpEvents(IHostWindowListener& listener) = 0;
    /// Waits up to `seconds` for a window event, then handles what is pending as PumpEvents does. The main
    /// loop parks here while the window is minimised. Without a way to wait it only pumps.
    virtual void WaitEvents(IHostWindowListener& listener, double seconds) {
        (void)seconds;
        PumpEvents(listener);
    }
    /// Shows what was drawn this frame and clears for the next one.
    virtual void Present() = 0;
    virtual void Close() = 0;
    virtual bool IsHeadless() const = 0;
    /// What draws into this window once it is open; null when it shows nothing.
    virtual std::unique_ptr<IRenderBackend> CreateRenderBackend() { return nullptr; }
};

}  // namespace engine
