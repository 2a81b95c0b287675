#pragma once
// Private to the engine library: the desktop window's mouse, touch and keyboard events as input events.
//   does:  left/right/middle buttons and motion (mouse events SDL makes from touches are dropped, the
//          touches themselves arrive), fingers, the keys of KeyCode (Android's back key as Escape),
//          window pixels to the engine's Screen pixels (origin bottom left)
//   leaves out: text input, key repeat, wheels, game controllers

#include <cstdint>
#include <unordered_map>

#include "platform/engine/input/InputEvent.h"
#include "platform/engine/math/Vector2.h"

union SDL_Event;

namespace engine {

/// A point in window pixels (origin top left) as a point on the engine's screen (origin bottom left). With a
/// renderer logical size set, SDL already gives mouse positions in that size, so it is the one to scale
/// from; otherwise the window size is.
Vector2 WindowToScreen(float x, float y, int windowWidth, int windowHeight, int logicalWidth,
                       int logicalHeight, int screenWidth, int screenHeight);

class SdlInputSource {
  public:
    /// False when the event is no input this source reads.
    bool Translate(const SDL_Event& event, InputEvent& out);

  private:
    int FingerId(int64_t touchId, int64_t fingerId, bool add);

    std::unordered_map<uint64_t, int> fingers_;
    int nextFinger_ = 0;
};

}  // namespace engine
