/*
 * Translates pause and focus events into SetVisible calls; the focus handler can only show, so
 * focus regained during a pause changes nothing until it ends.
 */
#include "framework/android/WindowVisibility.h"

namespace framework {

lang::SubscriptionSet WindowVisibility::Connect(engine::Engine& engine, android::Device& device) {
    lang::SubscriptionSet bag;
    bag.Add(engine.PauseChanged().Subscribe([&device](bool paused) { device.SetVisible(!paused); }));
    bag.Add(engine.FocusChanged().Subscribe([&engine, &device](bool focused) {
        if (focused && !engine.IsPaused()) device.SetVisible(true);
    }));
    return bag;
}

}  // namespace framework
