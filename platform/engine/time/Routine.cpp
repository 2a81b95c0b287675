/*
 * Connects a coroutine's suspension points to the world's routine runner. Plain waits only record
 * a kind and its data in the promise, which the runner reads once the coroutine has suspended.
 * Waits on another routine go to the runner at once, and its answer decides whether the awaiting
 * routine suspends at all. A Routine owns its coroutine frame until it is released to the runner,
 * and destroys it otherwise.
 */
#include "platform/engine/time/Routine.h"

#include "platform/engine/core/World.h"
#include "platform/engine/time/RoutineRunner.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::SetWait(NextFrame) {
    wait = {};
    wait.kind = detail::WaitKind::NextFrame;
}

void Routine::promise_type::SetWait(WaitForEndOfFrame) {
    wait = {};
    wait.kind = detail::WaitKind::EndOfFrame;
}

void Routine::promise_type::SetWait(WaitForSeconds w) {
    wait = {};
    wait.kind = detail::WaitKind::ScaledSeconds;
    wait.seconds = w.seconds;
}

void Routine::promise_type::SetWait(WaitForSecondsRealtime w) {
    wait = {};
    wait.kind = detail::WaitKind::RealSeconds;
    wait.seconds = w.seconds;
}

void Routine::promise_type::SetWait(WaitUntil w) {
    wait = {};
    wait.kind = detail::WaitKind::Until;
    wait.predicate = std::move(w.predicate);
    // Calling an empty std::function throws std::bad_function_call, so a missing predicate becomes
    // a one-frame wait instead.
    if (!wait.predicate) wait.kind = detail::WaitKind::NextFrame;
}

void Routine::promise_type::SetWait(WaitWhile w) {
    wait = {};
    wait.kind = detail::WaitKind::While;
    wait.predicate = std::move(w.predicate);
    if (!wait.predicate) wait.kind = detail::WaitKind::NextFrame;
}

RoutineHandle::RoutineHandle(const std::shared_ptr<detail::RoutineState>& state)
    : state_(state), id_(state ? state->id : 0) {}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

namespace detail {

bool ChildAwaiter::await_suspend(Routine::Handle parent) {
    World& world = World::Require("co_await routine");
    RoutineState* state = parent.promise().state;
    if (!state)
        throw lang::InvalidOperationException("co_await routine: the awaiting routine is not running.");
    // This kind keeps both passes from resuming the parent; the end of the child does that. The
    // error slot passed below lies in this awaiter, inside the parent's own frame, so it outlasts
    // the child and await_resume can rethrow from it.
    state->handle.promise().wait.kind = WaitKind::Routine;
    return world.Routines().StartNested(state, std::move(child), &error);
}

bool HandleAwaiter::await_ready() const noexcept {
    return !target || target->finished || target->stopped;
}

bool HandleAwaiter::await_suspend(Routine::Handle waiter) {
    World& world = World::Require("co_await handle");
    RoutineState* state = waiter.promise().state;
    if (!state)
        throw lang::InvalidOperationException("co_await handle: the awaiting routine is not running.");
    // Returning false lets the waiter carry on within its current step, without suspending.
    if (!world.Routines().Await(state, target.get())) return false;
    state->handle.promise().wait.kind = WaitKind::Routine;
    return true;
}

}  // namespace detail
}  // namespace engine
