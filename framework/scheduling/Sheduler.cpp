/*
 * Keeps the hub's events, start flag and current component in one shared state, which the static
 * calls and the engine callbacks both use. Init creates the persistent object, its Awake records
 * the component and raises the start event, and the frame callbacks then only forward to the
 * events.
 */
#include "framework/scheduling/Sheduler.h"

#include <atomic>

#include "framework/util/StaticState.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Exceptions.h"

namespace framework {
namespace {

struct Hub {
    lang::Event<> onGameStart;
    lang::Event<> onUpdate;
    lang::Event<> onFixedUpdate;
    lang::Event<> onDestred;
    std::atomic<bool> isGameStarted{false};
    engine::Ref<Sheduler> instance;
};

// Built on the first call, so handlers can subscribe before Init and whatever the order of static
// initialisation.
Hub& State() {
    static Hub hub;
    return hub;
}

}  // namespace

lang::Event<>& Sheduler::OnGameStart() {
    return State().onGameStart;
}
lang::Event<>& Sheduler::OnUpdate() {
    return State().onUpdate;
}
lang::Event<>& Sheduler::OnFixedUpdate() {
    return State().onFixedUpdate;
}
lang::Event<>& Sheduler::OnDestred() {
    return State().onDestred;
}
bool Sheduler::IsGameStarted() {
    return State().isGameStarted.load();
}

void Sheduler::Init() {
    StaticState::Register(&Sheduler::ResetStatics);
    if (State().instance) return;
    engine::GameObject* object = engine::GameObject::Create("Sheduler");
    engine::Object::DontDestroyOnLoad(object);
    // The result is not stored here because Awake records the instance itself.
    object->AddComponent<Sheduler>();
}

Sheduler* Sheduler::Instance() {
    return State().instance.Get();
}

engine::RoutineHandle Sheduler::PlayRoutine(engine::Routine routine) {
    Sheduler* hub = Instance();
    if (!hub)
        throw lang::InvalidOperationException(
            "Sheduler: there is no hub; Sheduler::Init creates it at start-up.");
    return hub->StartCoroutine(std::move(routine));
}

void Sheduler::StopRoutine(const engine::RoutineHandle& handle) {
    if (Sheduler* hub = Instance()) hub->StopCoroutine(handle);
}

void Sheduler::Awake() {
    if (!State().instance) State().instance = this;  // start handlers may already play routines
    State().isGameStarted = true;
    State().onGameStart.Raise();
}

void Sheduler::Update() {
    State().onUpdate.Raise();
}

void Sheduler::FixedUpdate() {
    State().onFixedUpdate.Raise();
}

void Sheduler::OnDestroy() {
    // Cleared before the raise, so once the recorded component goes, onDestred handlers get null
    // from Instance and PlayRoutine throws. Destroying a second component leaves the recorded one
    // in place.
    if (State().instance.Get() == this) State().instance.Reset();
    State().onDestred.Raise();
}

void Sheduler::ResetStatics() {
    Hub& hub = State();
    hub.onGameStart.Clear();
    hub.onUpdate.Clear();
    hub.onFixedUpdate.Clear();
    hub.onDestred.Clear();
    // OnDestroy leaves this flag set; it goes back to false only here.
    hub.isGameStarted = false;
    hub.instance.Reset();
}

}  // namespace framework
