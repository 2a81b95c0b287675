#pragma once
// The per-frame hub for the game's plain classes, which are not scene components: a start event, an event
// every frame and every fixed step, an event when the hub's object is destroyed (the application ends),
// and routines that run on the hub's persistent object, so they go on whatever happens to the caller's
// objects and across scene loads.
//
// Init creates the hub (the program calls it before the first scene loads). Its object wakes at once:
// IsGameStarted is set and OnGameStart raised, so handlers added later never receive it. The events may be
// subscribed and unsubscribed from any thread and are raised on the main thread; handlers run in
// subscription order, and one that throws ends that raise (the engine logs it) until the next one.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"

namespace framework {

class Sheduler final : public engine::Behaviour {
  public:
    static lang::Event<>& OnGameStart();
    static lang::Event<>& OnUpdate();
    static lang::Event<>& OnFixedUpdate();
    /// Raised when the hub's object is destroyed.
    static lang::Event<>& OnDestred();
    /// Set when the hub's object woke.
    static bool IsGameStarted();

    /// Creates the hub's persistent object "Sheduler" (once; later calls do nothing while it lives). Main
    /// thread, with an engine running.
    static void Init();
    /// The hub's component, or null before Init and after the hub was destroyed.
    static Sheduler* Instance();

    /// Starts the routine on the hub; it resumes once per frame (or as it waits) until it ends. Throws
    /// lang::InvalidOperationException without a hub.
    static engine::RoutineHandle PlayRoutine(engine::Routine routine);
    /// Stops a routine started by PlayRoutine; an ended or empty handle does nothing.
    static void StopRoutine(const engine::RoutineHandle& handle);

  protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    static void ResetStatics();
};

}  // namespace framework
