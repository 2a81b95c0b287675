#pragma once
// The desktop window, on SDL2's video subsystem.
//   does:  open a resizable window with a renderer, close it, pump events (close -> quit request,
//          focus gained/lost -> focus, minimised/restored -> pause, F12 -> screenshot request), present
//          and clear each frame (the letterbox colour around the phone screen)
//   leaves to other modules: drawing (CreateRenderBackend: SdlRenderBackend on NativeRenderer), input
//          (OnSdlEvent sees every event first)

#include "platform/engine/device/IHostWindow.h"
#include "platform/lang/Event.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlHostWindow final : public IHostWindow {
  public:
    SdlHostWindow() = default;
    ~SdlHostWindow() override;
    SdlHostWindow(const SdlHostWindow&) = delete;
    SdlHostWindow& operator=(const SdlHostWindow&) = delete;

    bool Open(const WindowSettings& settings) override;
    void PumpEvents(IHostWindowListener& listener) override;
    void WaitEvents(IHostWindowListener& listener, double seconds) override;
    void Present() override;
    void Close() override;
    bool IsHeadless() const override { return false; }
    /// Draws into NativeRenderer; null before Open or without a renderer.
    std::unique_ptr<IRenderBackend> CreateRenderBackend() override;

    /// Null until opened.
    SDL_Window* NativeWindow() const { return window_; }
    SDL_Renderer* NativeRenderer() const { return renderer_; }
    /// Raised for every SDL event during PumpEvents, before the window reads it. Main thread.
    lang::Event<const SDL_Event&>& OnSdlEvent() { return sdlEvent_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool minimised_ = false;
    lang::Event<const SDL_Event&> sdlEvent_;
};

}  // namespace engine
