#pragma once
// Routines: C++20 coroutines that resume over several frames, owned by a Behaviour
// (Behaviour::StartCoroutine). A routine is a function returning Routine that suspends with:
//
//   co_yield nullptr;  or  co_await NextFrame{};     resume in the next frame's routine pass
//   co_await WaitForSeconds{1.5f};                    game time (scaled; never with time scale 0)
//   co_await WaitForSecondsRealtime{1.5f};            real time
//   co_await WaitForEndOfFrame{};                     the end of this frame (after drawing)
//   co_await WaitUntil{[&] { return done; }};         checked once per frame until true
//   co_await WaitWhile{[&] { return busy; }};         checked once per frame until false
//   co_await Other();                                 run Other() as part of this routine, to its end;
//                                                     an exception it throws comes out of this co_await
//   co_await handle;                                  wait for a routine started elsewhere to end
//
// co_yield works for each wait as well. A wait set during frame N is first checked in frame N + 1's routine
// pass (end-of-frame waits: at the end of frame N). The first step runs inside StartCoroutine.
// An exception escaping a routine ends it and is logged with its owner's type and object name.
// A lambda routine must take what it uses as parameters, not captures: the lambda object is gone once the
// call that made the routine returns, and the routine outlives it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Routine;
class RoutineHandle;

struct NextFrame {};
struct WaitForEndOfFrame {};
/// Game seconds (scaled by Time::TimeScale).
struct WaitForSeconds {
    float seconds = 0.0f;
};
/// Real seconds.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

namespace detail {
struct RoutineState;
class RoutineRunner;
struct ChildAwaiter;
struct HandleAwaiter;

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    EndOfFrame,
    ScaledSeconds,
    RealSeconds,
    Until,
    While,
    Routine
};

struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;  ///< relative, as asked
    double until = 0.0;    ///< absolute, set when the routine suspends
    std::function<bool()> predicate;
};

template <class W>
concept WaitInstruction = std::is_same_v<std::decay_t<W>, NextFrame> ||
    std::is_same_v<std::decay_t<W>, WaitForEndOfFrame> || std::is_same_v<std::decay_t<W>, WaitForSeconds> ||
    std::is_same_v<std::decay_t<W>, WaitForSecondsRealtime> || std::is_same_v<std::decay_t<W>, WaitUntil> ||
    std::is_same_v<std::decay_t<W>, WaitWhile>;
}  // namespace detail

class Routine {
  public:
    struct promise_type {
        detail::Wait wait;
        std::exception_ptr error;
        detail::RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            wait = {};
            wait.kind = detail::WaitKind::NextFrame;
            return {};
        }
        template <detail::WaitInstruction W>
        std::suspend_always yield_value(W&& w) {
            SetWait(std::forward<W>(w));
            return {};
        }
        template <detail::WaitInstruction W>
        std::suspend_always await_transform(W&& w) {
            SetWait(std::forward<W>(w));
            return {};
        }
        detail::ChildAwaiter await_transform(Routine&& child);
        detail::HandleAwaiter await_transform(const RoutineHandle& handle);

      private:
        void SetWait(NextFrame);
        void SetWait(WaitForEndOfFrame);
        void SetWait(WaitForSeconds w);
        void SetWait(WaitForSecondsRealtime w);
        void SetWait(WaitUntil w);
        void SetWait(WaitWhile w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// A routine never started is simply dropped.
    ~Routine();

    /// True when it holds a coroutine not yet handed to an owner.
    explicit operator bool() const { return static_cast<bool>(handle_); }

  private:
    friend class Behaviour;
    friend class detail::RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, nullptr); }

    Handle handle_;
};

/// Names one started routine. Copies name the same routine; an empty handle names none.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    /// False for an empty handle, and once the routine ended or was stopped.
    bool IsRunning() const;
    bool IsEmpty() const { return id_ == 0; }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.id_ == b.id_; }

  private:
    friend class Behaviour;
    friend struct Routine::promise_type;
    explicit RoutineHandle(const std::shared_ptr<detail::RoutineState>& state);

    std::weak_ptr<detail::RoutineState> state_;
    uint64_t id_ = 0;
};

namespace detail {

struct ChildAwaiter {
    Routine child;
    std::exception_ptr error;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() {
        if (error) std::rethrow_exception(error);
    }
};

struct HandleAwaiter {
    std::shared_ptr<RoutineState> target;
    bool await_ready() const noexcept;
    bool await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}
};

}  // namespace detail

inline detail::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return detail::ChildAwaiter{std::move(child), nullptr};
}

inline detail::HandleAwaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
    return detail::HandleAwaiter{handle.state_.lock()};
}

}  // namespace engine
