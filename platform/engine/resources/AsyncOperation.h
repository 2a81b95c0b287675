#pragma once
// An operation that completes on a later frame (an asynchronous resource load). Routines wait for it with
// `co_await WaitUntil{[op] { return op->IsDone(); }}`; code without a routine adds a completion handler.
// Main thread only.

#include "platform/lang/Delegate.h"
#include "platform/lang/Event.h"

namespace engine {

class AsyncOperation {
  public:
    using Handler = lang::Delegate<void(AsyncOperation&)>;

    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool IsDone() const { return done_; }
    /// 0 until done, then 1 (loads are not measured part way).
    float Progress() const { return done_ ? 1.0f : 0.0f; }
    /// Runs `handler` once when the operation completes; at once when it has completed already. The
    /// subscription removes a handler still waiting.
    lang::Subscription OnCompleted(Handler handler);

  protected:
    AsyncOperation() = default;
    /// Marks it done and runs the waiting handlers once; later calls do nothing.
    void Complete();

  private:
    lang::Event<AsyncOperation&> completed_;
    bool done_ = false;
};

}  // namespace engine
