#pragma once
// The extra call a tween makes when a one-shot run finishes: a method by name on a behaviour of the scene
// (through the engine's call-by-name), or else a callback.

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Delegate.h"

namespace legacy_ui {

struct InvokeData {
    /// The behaviour whose method `method` is called; may be absent.
    engine::Ref<engine::Behaviour> script;
    /// Only ever cleared.
    engine::Ref<engine::Component> newScript;
    std::string method;
    float delay = 0.0f;
    /// Called when there is no script method to call.
    lang::Delegate<void()> toDo;
    /// Clear everything once a call finds nothing to do.
    bool isTrigger = false;

    /// Call(0).
    bool Call() { return Call(0.0f); }
    /// Asks `script` to call `method` after `callDelay` seconds, or else calls `toDo`; true when either
    /// happened. Otherwise, with isTrigger, clears the record; false.
    bool Call(float callDelay);
    /// Clears script, newScript, toDo and method.
    void Reset();
};

/// "LegacyUI.InvokeData".
void DescribeType(lang::TypeBuilder<InvokeData>& t);

}  // namespace legacy_ui
