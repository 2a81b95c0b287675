/*
 * Drives coroutines by resuming each one when its wait is over. Start and StartNested register a
 * state and run its first step; Resume runs one step and records when it suspended, and Finish
 * destroys the frame and wakes whatever waited on it. Since any step can start, stop or finish
 * other routines, these methods re-enter one another, and the running, stopped and finished flags
 * keep a frame from being resumed or destroyed twice. Finished states stay in the list until a
 * pass has ended, so indexes hold while it loops.
 */
#include "platform/engine/time/RoutineRunner.h"

#include <algorithm>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/World.h"
#include "platform/engine/time/Time.h"

namespace engine::detail {
namespace {

// Times are compared with a little slack so that 5 frames of 0.2 s reach a 1 s wait.
constexpr double kTimeSlack = 1e-9;

std::string RoutineLabel(const RoutineState& s) {
    return s.name.empty() ? std::string("Routine") : "Routine '" + s.name + "'";
}

}  // namespace

std::shared_ptr<RoutineState> RoutineRunner::Start(Behaviour* owner, Routine routine, std::string name) {
    Routine::Handle handle = routine.Release();
    if (!handle) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->id = nextId_++;
    state->handle = handle;
    state->owner = owner;
    state->name = std::move(name);
    handle.promise().state = state.get();
    list_.push_back(state);
    if (owner) owner->routines_.push_back(state);
    // The first step may already end the routine, so the returned state can be finished; the local
    // shared pointer keeps it alive either way.
    Resume(state.get());
    return state;
}

bool RoutineRunner::StartNested(RoutineState* parent, Routine child, std::exception_ptr* error) {
    Routine::Handle handle = child.Release();
    auto state = std::make_shared<RoutineState>();
    state->id = nextId_++;
    state->handle = handle;
    state->owner = parent->owner;
    state->nestedParent = parent;
    state->parentError = error;
    handle.promise().state = state.get();
    parent->nestedChild = state.get();
    // Both links must be set before the child's first step: Finish passes an exception to the
    // parent only when the parent is waiting on that child.
    parent->waitingOn = state.get();
    list_.push_back(state);
    if (state->owner) state->owner->routines_.push_back(state);
    Resume(state.get());
    // If the child's step stopped the parent, the result is true: the parent then suspends, and
    // the Resume that runs it finishes it.
    if (state->finished && !parent->stopped) {
        parent->nestedChild = nullptr;
        parent->waitingOn = nullptr;
        return false;  // done within this step: the parent goes on
    }
    return true;
}

bool RoutineRunner::Await(RoutineState* waiter, RoutineState* target) {
    if (!target || target->finished || target->stopped) return false;
    waiter->waitingOn = target;
    for (auto& s : list_)
        if (s.get() == waiter) target->waiters.push_back(s);
    return true;
}

void RoutineRunner::Stop(std::vector<RoutineState*> states) {
    // The vector grows while it is walked, so children of children are found too; an index
    // survives the reallocation.
    for (size_t i = 0; i < states.size(); ++i)
        if (RoutineState* child = states[i]->nestedChild; child && !child->finished) states.push_back(child);
    // All are marked before any is finished. If A and B are stopped together and B waits on A,
    // finishing A finds B already stopped and does not resume it.
    for (RoutineState* s : states)
        if (!s->finished) s->stopped = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
    // left to Resume, which sees the stopped flag after the step.
    for (RoutineState* s : states)
        if (!s->finished && !s->running) Finish(s);
}

void RoutineRunner::Resume(RoutineState* s) {
    auto& promise = s->handle.promise();
    promise.wait = {};
    s->waitingOn = nullptr;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->stopped || s->handle.done()) {
        Finish(s);
        return;
    }
    s->suspendedFrame = Time::FrameCount();
    s->suspendSeq = ++seq_;
    Wait& wait = promise.wait;
    // The wait counts from the moment of suspension: 1.5 s asked at game time 10 is due at 11.5.
    if (wait.kind == WaitKind::ScaledSeconds)
        wait.until = Time::ScaledTimeAsDouble() + wait.seconds;
    else if (wait.kind == WaitKind::RealSeconds)
        wait.until = Time::RealtimeSinceStartupAsDouble() + wait.seconds;
}

void RoutineRunner::Finish(RoutineState* s) {
    if (s->finished) return;
    // Set before the frame is destroyed, because destructors of the routine's locals run there and
    // may call back into the runner.
    s->finished = true;
    std::exception_ptr error;
    if (s->handle) {
        // The promise is part of the frame, so the exception is copied out before destroy.
        error = s->handle.promise().error;
        s->handle.destroy();
        s->handle = nullptr;
    }
    if (RoutineState* parent = s->nestedParent) {
        s->nestedParent = nullptr;
        if (!parent->finished && !parent->stopped && parent->waitingOn == s) {
            if (error && s->parentError) *s->parentError = error;
            // The parent receives the exception at its co_await, so it must not be reported below
            // as well.
            error = nullptr;
            parent->nestedChild = nullptr;
            // A parent still inside its own step (the child ended at once) goes on by itself.
            if (!parent->running) Resume(parent);
        }
    }
    if (error && !s->stopped) World::ReportFailure(s->owner, RoutineLabel(*s), error);
    std::vector<std::weak_ptr<RoutineState>> waiters = std::move(s->waiters);
    // Resuming one waiter can end another or move it on to a different wait, so each is checked
    // again just before its turn.
    for (auto& weak : waiters)
        if (auto w = weak.lock(); w && !w->finished && !w->stopped && !w->running && w->waitingOn == s)
            Resume(w.get());
}

void RoutineRunner::RunPass() {
    const int frame = Time::FrameCount();
    const double now = Time::ScaledTimeAsDouble();
    const double real = Time::RealtimeSinceStartupAsDouble();
    size_t n = list_.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = list_[i].get();
        // A finished state has no handle left to read. The frame test skips a routine that already
        // suspended during this frame, for example one resumed earlier in this pass by the end of
        // its child.
        if (s->finished || s->running || s->suspendedFrame >= frame) continue;
        if (s->owner && s->owner->IsDestroyPending()) continue;
        Wait& wait = s->handle.promise().wait;
        bool ready = false;
        switch (wait.kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::ScaledSeconds:
                ready = now + kTimeSlack >= wait.until;
                break;
            case WaitKind::RealSeconds:
                ready = real + kTimeSlack >= wait.until;
                break;
            case WaitKind::Until:
            case WaitKind::While:
                try {
                    // A throwing predicate ends only its own routine and any nested part; the pass
                    // goes on with the rest.
                    bool value = wait.predicate();
                    ready = wait.kind == WaitKind::Until ? value : !value;
                } catch (...) {
                    World::ReportFailure(s->owner, RoutineLabel(*s) + " wait condition",
                                         std::current_exception());
                    Stop({s});
                }
                break;
            case WaitKind::None:
            case WaitKind::EndOfFrame:
            // Finish resumes these when the awaited routine ends, and end-of-frame waits belong to
            // the other pass.
            case WaitKind::Routine:
                break;
        }
        if (ready && !s->finished) Resume(s);
    }
    Compact();
}

void RoutineRunner::RunEndOfFramePass() {
    // Frame numbers cannot serve here, since a wait set this frame must still end in it. If seq_
    // is 7 now, a routine that suspends during the pass gets 8 or more and is left for the next
    // end of frame.
    const uint64_t passStart = seq_;
    size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = list_[i].get();
        if (s->finished || s->running || s->suspendSeq > passStart) continue;
        if (s->owner && s->owner->IsDestroyPending()) continue;
        if (s->handle.promise().wait.kind == WaitKind::EndOfFrame) Resume(s);
    }
    Compact();
}

void RoutineRunner::Clear() {
    std::vector<RoutineState*> all;
    for (auto& s : list_)
        if (!s->finished) all.push_back(s.get());
    Stop(std::move(all));
    list_.clear();
}

size_t RoutineRunner::Count() const {
    // Finished states can linger until the next Compact, so the list's size would count too many.
    return static_cast<size_t>(
        std::count_if(list_.begin(), list_.end(), [](const auto& s) { return !s->finished; }));
}

void RoutineRunner::Compact() {
    std::erase_if(list_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

}  // namespace engine::detail
