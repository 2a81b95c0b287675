#pragma once
// Input made by code instead of a device: tests and headless runs press, move and release through here.
// Each call queues an event for the next frame's input phase (see Input.h), in call order; the window's
// events go through the same queue. Main thread.
//
// Scripts play timed events, for headless runs. One event per line, seconds after Play was called first:
//     # comment
//     0.5 mouse-down 540 960      left button down at screen pixels (540, 960), origin bottom left
//     0.6 mouse-move 560 960
//     0.7 mouse-up 560 960
//     1.0 touch-begin 3 100 200   finger 3 down at (100, 200); touch-move 3 X Y; touch-end 3 X Y
//     2.0 key-down Escape         key-up Escape; key names as KeyCode registers them
// An event is applied in the first frame whose input phase comes at or after its time (real time since
// start-up). Numbers are invariant ("0.5", never "0,5").

#include <string>
#include <string_view>

#include "platform/engine/input/InputEvent.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

/// The outcome of reading a script: on failure the first bad line (from 1) and why; nothing was queued.
struct InputScriptResult {
    bool ok = true;
    int line = 0;
    std::string error;
};

class ScriptedInput {
  public:
    static void MouseDown(Vector2 screenPosition, int button = 0);
    static void MouseMove(Vector2 screenPosition);
    static void MouseUp(Vector2 screenPosition, int button = 0);
    static void TouchBegin(int fingerId, Vector2 screenPosition);
    static void TouchMove(int fingerId, Vector2 screenPosition);
    static void TouchEnd(int fingerId, Vector2 screenPosition);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void Send(const InputEvent& event);

    /// Reads a script (format above) and schedules its events; a bad script is logged once and plays nothing.
    static InputScriptResult Play(std::string_view script);
    /// Reads a script without scheduling it.
    static InputScriptResult Check(std::string_view script);
};

}  // namespace engine
