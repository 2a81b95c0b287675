#pragma once
// One raw input event, as the desktop window and scripted input deliver it. Events are applied in order at
// the start of the next frame (the engine's input phase).

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

enum class InputEventType {
    MouseDown,
    MouseUp,
    MouseMove,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    KeyDown,
    KeyUp
};

struct InputEvent {
    InputEventType type = InputEventType::MouseMove;
    /// Screen pixels, origin at the bottom left (mouse and touch events).
    Vector2 position;
    /// The mouse button (0 left, 1 right, 2 middle) or the finger id.
    int id = 0;
    KeyCode key = KeyCode::None;
};

}  // namespace engine
