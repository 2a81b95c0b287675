/*
 * Runs the SDL window from Open to Close and turns SDL's event queue into listener calls. Open
 * starts the video subsystem, then the window, then the renderer; Close undoes them in reverse,
 * also after a half-finished Open. PumpEvents gives an event to the subscribers first and then
 * reads it for the window. Present shows what was drawn and clears for the next frame, so drawing
 * belongs between two Present calls.
 */
#include "platform/engine/sdl/SdlHostWindow.h"

#include <SDL.h>

#include <string>

#include "platform/engine/core/World.h"
#include "platform/engine/sdl/SdlRenderBackend.h"
#include "platform/lang/Log.h"

namespace engine {
namespace {
constexpr const char* kCategory = "engine";
}

SdlHostWindow::~SdlHostWindow() {
    Close();
}

bool SdlHostWindow::Open(const WindowSettings& settings) {
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        lang::Log::Error(kCategory, std::string("Window: SDL video could not start: ") + SDL_GetError());
        return false;
    }
    // Set before the window is made, so that Close() on the failure path below also stops the
    // subsystem.
    videoStarted_ = true;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        lang::Log::Error(kCategory, std::string("Window: no window could be created: ") + SDL_GetError());
        Close();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Not a failure: Open still returns true, Present then does nothing and CreateRenderBackend
    // returns null.
    if (!renderer_)
        lang::Log::Warning(kCategory,
                           std::string("Window: no renderer, the window stays blank: ") + SDL_GetError());
    Present();
    return true;
}

void SdlHostWindow::PumpEvents(IHostWindowListener& listener) {
    if (!videoStarted_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A throwing handler is reported here, so the window still reads this event and the loop
        // goes on.
        try {
            sdlEvent_.Raise(event);
        } catch (...) {
            World::ReportFailure(nullptr, "An SDL event handler", std::current_exception());
        }
        if (event.type == SDL_QUIT) {
            listener.OnWindowCloseRequested();
            continue;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat) {
            listener.OnWindowScreenshotRequested();
            continue;
        }
        // window_ is tested for each event because a handler or the listener may call Close()
        // during the loop.
        if (event.type != SDL_WINDOWEVENT || !window_ || event.window.windowID != SDL_GetWindowID(window_))
            continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                listener.OnWindowCloseRequested();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                listener.OnWindowFocusChanged(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                listener.OnWindowFocusChanged(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                // The flag lets only changes through: a window shown without having been minimised
                // reports nothing.
                if (!minimised_) {
                    minimised_ = true;
                    listener.OnWindowMinimisedChanged(true);
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (minimised_) {
                    minimised_ = false;
                    listener.OnWindowMinimisedChanged(false);
                }
                break;
            default:
                break;
        }
    }
}

void SdlHostWindow::WaitEvents(IHostWindowListener& listener, double seconds) {
    if (!videoStarted_) return;
    // 0.25 seconds waits up to 250 ms; anything under a millisecond truncates to 0 and does not
    // wait.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));  // leaves the event queued
    PumpEvents(listener);
}

void SdlHostWindow::Present() {
    if (!renderer_) return;
    SDL_RenderPresent(renderer_);
    SDL_SetRenderDrawColor(renderer_, 30, 34, 48, 255);
    SDL_RenderClear(renderer_);
}

std::unique_ptr<IRenderBackend> SdlHostWindow::CreateRenderBackend() {
    // The backend borrows renderer_ and destroys its textures in its destructor, so it must be
    // gone before Close().
    return SdlRenderBackend::ForWindow(renderer_);
}

void SdlHostWindow::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
    minimised_ = false;
}

}  // namespace engine
