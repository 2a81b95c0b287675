#include "services/advertising/InactivityTimer.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"

namespace services {

void InactivityTimer::Update() {
    if (engine::Input::GetMouseButton(0)) {  // the first finger down presses the left button
        inactivityTime_ = 0.0f;
        return;
    }
    if (updateTimerCondition_ && !updateTimerCondition_()) return;
    inactivityTime_ += engine::Time::DeltaTime();
    onUpdateInactivityTimer_.Raise();
}

}  // namespace services
