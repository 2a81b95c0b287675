/*
 * Turns SDL mouse, finger and keyboard events into InputEvent values, one event per call to
 * Translate. Buttons and keys go through small lookup functions whose "no match" results make
 * Translate return false. Mouse positions are scaled by WindowToScreen and finger positions
 * directly from SDL's 0..1 range, so both end up in Screen pixels with y pointing up. The state
 * kept between calls is the finger table and its counter, so the down, motion and up events of one
 * finger must pass through the same SdlInputSource, in order.
 */
#include "platform/engine/input/sdl/SdlInputSource.h"

#include <SDL.h>

#include "platform/engine/device/Screen.h"

namespace engine {
namespace {

// Letters and digits are mapped by offset, which needs A to Z and Alpha0 to Alpha9 to be
// consecutive in KeyCode: SDLK_c is 2 past SDLK_a and gives A + 2.
KeyCode KeyOf(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// -1 marks a button that Translate drops.
int ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// lw and lh stay 0 when the window has no renderer or no logical size, and WindowToScreen then
// scales from the window size.
Vector2 MouseToScreen(Uint32 windowId, int x, int y) {
    int w = 1, h = 1, lw = 0, lh = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &w, &h);
        if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    }
    return WindowToScreen(static_cast<float>(x), static_cast<float>(y), w, h, lw, lh, Screen::Width(),
                          Screen::Height());
}

}  // namespace

Vector2 WindowToScreen(float x, float y, int windowWidth, int windowHeight, int logicalWidth,
                       int logicalHeight, int screenWidth, int screenHeight) {
    float w = static_cast<float>(logicalWidth > 0 && logicalHeight > 0 ? logicalWidth : windowWidth);
    float h = static_cast<float>(logicalWidth > 0 && logicalHeight > 0 ? logicalHeight : windowHeight);
    // An empty source size would divide by zero below, so it gives the origin.
    if (w <= 0.0f || h <= 0.0f) return {};
    // With an 800x600 window and a 1600x1200 screen, (200, 150) becomes (400, 900).
    return {x * static_cast<float>(screenWidth) / w, (h - y) * static_cast<float>(screenHeight) / h};
}

// Numbers fingers in the order they go down. Ids count up and are not reused: after finger 0
// lifts, the next finger gets 1. With add false an unknown finger gives -1.
int SdlInputSource::FingerId(int64_t touchId, int64_t fingerId, bool add) {
    uint64_t key = static_cast<uint64_t>(touchId) * 1000003ull ^ static_cast<uint64_t>(fingerId);
    auto it = fingers_.find(key);
    if (it != fingers_.end()) return it->second;
    if (!add) return -1;
    int id = nextFinger_++;
    fingers_.emplace(key, id);
    return id;
}

bool SdlInputSource::Translate(const SDL_Event& e, InputEvent& out) {
    // Clears what an earlier event left in out, also when the result is false.
    out = InputEvent{};
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // the finger events carry it
            int button = ButtonOf(e.button.button);
            if (button < 0) return false;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
            out.id = button;
            out.position = MouseToScreen(e.button.windowID, e.button.x, e.button.y);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            out.type = InputEventType::MouseMove;
            out.position = MouseToScreen(e.motion.windowID, e.motion.x, e.motion.y);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a down event may add a finger, so motion or lift without a recorded down is
            // dropped.
            int id = FingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            // The id is already read, so the entry can go; the key must be built exactly as in
            // FingerId.
            if (e.type == SDL_FINGERUP)
                fingers_.erase(static_cast<uint64_t>(e.tfinger.touchId) * 1000003ull ^
                               static_cast<uint64_t>(e.tfinger.fingerId));
            out.type = e.type == SDL_FINGERDOWN ? InputEventType::TouchBegin
                       : e.type == SDL_FINGERUP ? InputEventType::TouchEnd
                                                : InputEventType::TouchMove;
            out.id = id;
            // SDL measures finger y from the top: 0.25 on a screen 1000 high gives 750.
            out.position = {e.tfinger.x * static_cast<float>(Screen::Width()),
                            (1.0f - e.tfinger.y) * static_cast<float>(Screen::Height())};
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return false;
            KeyCode key = KeyOf(e.key.keysym.sym);
            if (key == KeyCode::None) return false;
            out.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            out.key = key;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
