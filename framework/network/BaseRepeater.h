#pragma once
// A decorator that sends its operation again while the status code says it failed (400 and above), waiting
// between sends as the policy of the derived class says. When the policy gives up, the last failed response
// is returned as it is: a status is never turned into an error. Errors of the operation, a cancellation
// among them, pass through at once without a retry. Waits are lang::Delay waits, so they follow the clock
// and complete as the main loop pumps TaskDelay.
//
// A repeater is owned through a shared_ptr (the Add...Repeater functions make one); a send keeps it alive.

#include <cstdint>
#include <memory>

#include "framework/network/IHttpOperation.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/TaskDelay.h"

namespace framework::http {

namespace detail {
/// Logs "[BaseRepeater] Retry to perform operation in {milliseconds} milliseconds." to the platform log.
void LogRetry(int32_t milliseconds);
}  // namespace detail

template <class T>
class BaseRepeater : public IHttpOperation<T>, public std::enable_shared_from_this<BaseRepeater<T>> {
  public:
    /// The wrapped operation.
    const std::shared_ptr<IHttpOperation<T>>& Operation() const { return operation_; }

    using IHttpOperation<T>::SendAsync;
    /// Resets the policy, then sends until a code below 400 arrives or the policy stops; each send uses
    /// `cancellation`, and so does each wait.
    lang::Task<T> SendAsync(lang::CancellationToken cancellation) override {
        return Repeat(this->shared_from_this(), cancellation);
    }

  protected:
    /// A null operation throws ArgumentNullException.
    explicit BaseRepeater(std::shared_ptr<IHttpOperation<T>> operation) : operation_(std::move(operation)) {
        if (!operation_) throw lang::ArgumentNullException("operation");
    }
    /// Milliseconds to wait before the next send; negative to stop. Called once after each failed send.
    virtual int32_t GetNextDelayTime() = 0;
    /// Back to the state before the first send.
    virtual void Reset() = 0;

  private:
    static lang::Task<T> Repeat(std::shared_ptr<BaseRepeater> self, lang::CancellationToken cancellation) {
        self->Reset();
        for (;;) {
            T response = co_await self->operation_->SendAsync(cancellation);
            if (response.ResponseCode() < 400) co_return response;
            const int32_t delay = self->GetNextDelayTime();
            if (delay < 0) co_return response;
            detail::LogRetry(delay);
            co_await lang::Delay(delay, cancellation);
        }
    }

    std::shared_ptr<IHttpOperation<T>> operation_;
};

}  // namespace framework::http
