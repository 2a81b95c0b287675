/*
 * Runs polling routines on one shared runner object and remembers their handles. The StartRoutine
 * forms wrap their work in a routine and pass it to Start, which obtains the runner, starts the
 * routine and records the handle. StopRoutine acts only on recorded handles, so the static runner
 * and list have to stay in step.
 */
#include "framework/util/AsyncOperationExtension.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"

namespace framework {

engine::Ref<AsyncOperationRunner> AsyncOperationExtension::asyncOperationRunner_;
std::vector<engine::RoutineHandle> AsyncOperationExtension::allRoutines_;

engine::RoutineHandle AsyncOperationExtension::StartRoutine(Step task, FinishCallback finishCallback) {
    return Start(RunSteps(std::move(task), std::move(finishCallback)));
}

void AsyncOperationExtension::StopRoutine(const engine::RoutineHandle& routine) {
    AsyncOperationRunner* runner = asyncOperationRunner_.Get();
    if (routine.IsEmpty() || !runner) return;
    // Removing the handle from the list makes a second stop of the same routine do nothing.
    auto it = std::find(allRoutines_.begin(), allRoutines_.end(), routine);
    if (it == allRoutines_.end()) return;
    allRoutines_.erase(it);
    runner->StopCoroutine(routine);
}

// A task returning true, true, false takes its steps in three successive frames, and the callback
// follows the third step in the same frame.
engine::Routine AsyncOperationExtension::RunSteps(Step task, FinishCallback finishCallback) {
    while (task()) co_yield nullptr;
    if (finishCallback) finishCallback();
}

AsyncOperationRunner& AsyncOperationExtension::Runner() {
    if (AsyncOperationRunner* runner = asyncOperationRunner_.Get()) return *runner;
    engine::GameObject* host = engine::GameObject::Create("AsyncOperationRunner");
    host->SetHideFlags(engine::HideFlags::HideAndDontSave);
    engine::Object::DontDestroyOnLoad(host);
    AsyncOperationRunner* runner = host->AddComponent<AsyncOperationRunner>();
    asyncOperationRunner_ = runner;
    return *runner;
}

engine::RoutineHandle AsyncOperationExtension::Start(engine::Routine routine) {
    AsyncOperationRunner& runner = Runner();
    // Ended routines would only pile up: stopping one has no effect anyway.
    std::erase_if(allRoutines_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    engine::RoutineHandle handle = runner.StartCoroutine(std::move(routine));
    // A routine can end during StartCoroutine and still be recorded here; the next Start erases
    // it.
    if (!handle.IsEmpty()) allRoutines_.push_back(handle);
    return handle;
}

}  // namespace framework
