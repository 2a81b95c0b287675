/*
 * Makes one follow-up call: by method name on a behaviour if both are set, else through a
 * delegate, so the script wins when both are present.
 */
#include "legacy_ui/tweens/InvokeData.h"

#include "platform/lang/Type.h"

namespace legacy_ui {

bool InvokeData::Call(float callDelay) {
    if (engine::Behaviour* target = script.Get(); target && !method.empty()) {
        target->Invoke(method, callDelay);
        return true;
    }
    if (toDo) {
        toDo();
        return true;
    }
    // A record that did make its call is kept and can fire again; only one with nothing to do is
    // cleared.
    if (isTrigger) Reset();
    return false;
}

void InvokeData::Reset() {
    script.Reset();
    newScript.Reset();
    toDo = nullptr;
    method.clear();
}

void DescribeType(lang::TypeBuilder<InvokeData>& t) {
    t.Named("LegacyUI.InvokeData")
        .Field("method", &InvokeData::method)
        .Field("delay", &InvokeData::delay)
        .Field("isTrigger", &InvokeData::isTrigger)
        .Field("script", &InvokeData::script)
        .Field("newScript", &InvokeData::newScript);
}

}  // namespace legacy_ui
