/*
 * Switches the user interface's input on and off through one remembered event system, shared by
 * all three public operations.
 */
#include "game/shell/screens/EventSystemController.h"

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/EventSystem.h"

namespace game {
namespace {

// Kept because a switched-off event system is no longer the engine's current one.
engine::Ref<engine::EventSystem>& Kept() {
    static engine::Ref<engine::EventSystem> kept;
    return kept;
}

}  // namespace

engine::EventSystem* EventSystemController::EventSystem() {
    engine::Ref<engine::EventSystem>& kept = Kept();
    // Looked up only while nothing is kept, so enabling finds the same system that was disabled.
    if (!kept) kept = engine::EventSystem::Current();
    return kept.Get();
}

void EventSystemController::EnableEventSystem() {
    if (engine::EventSystem* system = EventSystem()) system->SetEnabled(true);
}

void EventSystemController::DisableEventSystem() {
    if (engine::EventSystem* system = EventSystem()) system->SetEnabled(false);
}

bool EventSystemController::IsEnabled() {
    engine::EventSystem* system = EventSystem();
    // With no event system at all the answer is true.
    return !system || system->Enabled();
}

}  // namespace game
