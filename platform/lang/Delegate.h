#pragma once
// Callables with identity. Two delegates are equal when they call the same method on the same target,
// the same free function, or are copies of one callable. Events add and remove handlers by that identity.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/lang/Exceptions.h"

namespace lang {

namespace detail {
inline uint64_t NextDelegateId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <typename Sig>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
  public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A free (or static) function; identity is the function.
    Delegate(R (*fn)(Args...)) {
        if (!fn) return;
        fn_ = fn;
        kind_ = Kind::Function;
        StoreMethod(fn);
    }

    /// A method on a target; identity is the pair. The target must outlive the delegate's calls.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Delegate(T* target, M method) {
        static_assert(sizeof(M) <= kMethodBytes, "member function pointer too large");
        fn_ = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        kind_ = Kind::Method;
        target_ = target;
        StoreMethod(method);
    }

    /// Any other callable: a fresh identity, shared only by copies of this delegate.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_function_v<std::remove_reference_t<F>> &&
             !std::is_pointer_v<std::decay_t<F>> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F&& f)
        : fn_(std::forward<F>(f)), kind_(Kind::Callable), id_(detail::NextDelegateId()) {}

    /// A callable with a chosen identity: any delegate made with the same target and key equals it.
    template <class F>
    static Delegate WithKey(const void* target, uintptr_t key, F&& f) {
        Delegate d;
        d.fn_ = std::forward<F>(f);
        d.kind_ = Kind::Keyed;
        d.target_ = target;
        d.id_ = key;
        return d;
    }

    /// Calls it. An empty delegate throws InvalidOperationException.
    R operator()(Args... args) const {
        if (!fn_) throw InvalidOperationException("Delegate is empty.");
        return fn_(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    /// The object a method delegate is bound to (nullptr for functions and plain callables).
    const void* Target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
            case Kind::Empty:
                return true;
            case Kind::Function:
                return a.method_ == b.method_;
            case Kind::Method:
                return a.target_ == b.target_ && a.method_ == b.method_;
            case Kind::Callable:
                return a.id_ == b.id_;
            case Kind::Keyed:
                return a.target_ == b.target_ && a.id_ == b.id_;
        }
        return false;
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) { return !a.fn_; }

  private:
    static constexpr size_t kMethodBytes = 24;
    enum class Kind : uint8_t { Empty, Function, Method, Callable, Keyed };

    template <class P>
    void StoreMethod(P p) {
        method_.fill(0);
        std::memcpy(method_.data(), &p, sizeof(P));
    }

    std::function<R(Args...)> fn_;
    Kind kind_ = Kind::Empty;
    const void* target_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
    uint64_t id_ = 0;
};

}  // namespace lang
