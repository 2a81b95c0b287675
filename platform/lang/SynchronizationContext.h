#pragma once
// Where work goes back to. A thread may have one current context; code that started on it (continuations,
// coroutines resuming after co_await) posts there to come back. The main thread's context is a
// MainThreadContext the engine pumps once a frame.

#include <functional>

namespace lang {

class SynchronizationContext {
  public:
    virtual ~SynchronizationContext() = default;

    /// Queues `work` to run later on the context's thread. Safe from any thread; never runs `work` inline.
    /// An empty function throws ArgumentNullException.
    virtual void Post(std::function<void()> work) = 0;

    /// The calling thread's context, or nullptr when it has none (worker threads, by default).
    static SynchronizationContext* Current();
    /// Sets the calling thread's context (nullptr clears it). The context must outlive its time as current.
    static void SetCurrent(SynchronizationContext* context);
    /// The calling thread's context; without one throws InvalidOperationException, as scheduling on
    /// "the current context" from a thread that has none is a mistake.
    static SynchronizationContext& RequireCurrent();
};

/// Makes a context current on the calling thread for the life of a scope, then puts the previous one back.
class SynchronizationContextScope {
  public:
    explicit SynchronizationContextScope(SynchronizationContext* context);
    ~SynchronizationContextScope();
    SynchronizationContextScope(const SynchronizationContextScope&) = delete;
    SynchronizationContextScope& operator=(const SynchronizationContextScope&) = delete;

  private:
    SynchronizationContext* previous_;
};

}  // namespace lang
