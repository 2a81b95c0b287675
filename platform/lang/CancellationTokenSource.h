#pragma once
// The cancelling side: hands out tokens and cancels them all at once. Copies share one state.

#include <memory>

#include "platform/lang/CancellationToken.h"

namespace lang {

class CancellationTokenSource {
  public:
    CancellationTokenSource();

    /// Requests cancellation: registered callbacks run now, on this thread, in registration order. Their
    /// exceptions are thrown together as an AggregateException once all have run. Later calls do nothing.
    void Cancel();
    bool IsCancellationRequested() const;
    CancellationToken Token() const { return CancellationToken(state_); }

  private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace lang
