#pragma once
// A decorator that waits until the platform reports the network reachable, then sends its operation.

#include <memory>

#include "framework/network/IHttpOperation.h"
#include "framework/network/TaskExtensions.h"
#include "platform/lang/Exceptions.h"

namespace framework::http {

template <class T>
class InternetReachabilityWaiter final : public IHttpOperation<T> {
  public:
    /// A null operation throws ArgumentNullException.
    explicit InternetReachabilityWaiter(std::shared_ptr<IHttpOperation<T>> operation)
        : operation_(std::move(operation)) {
        if (!operation_) throw lang::ArgumentNullException("operation");
    }

    const std::shared_ptr<IHttpOperation<T>>& Operation() const { return operation_; }

    using IHttpOperation<T>::SendAsync;
    /// Waits (see TaskExtensions::WaitForInternetReachableAsync), then gives the operation's result.
    lang::Task<T> SendAsync(lang::CancellationToken cancellation) override {
        return WaitThenSend(operation_, cancellation);
    }

  private:
    static lang::Task<T> WaitThenSend(std::shared_ptr<IHttpOperation<T>> operation,
                                      lang::CancellationToken cancellation) {
        co_await TaskExtensions::WaitForInternetReachableAsync(cancellation);
        co_return co_await operation->SendAsync(cancellation);
    }

    std::shared_ptr<IHttpOperation<T>> operation_;
};

/// A reachability waiter around `operation`.
template <class Operation>
std::shared_ptr<InternetReachabilityWaiter<typename Operation::ResponseType>> AddInternetReachabilityWaiter(
    std::shared_ptr<Operation> operation) {
    using T = typename Operation::ResponseType;
    return std::make_shared<InternetReachabilityWaiter<T>>(
        std::shared_ptr<IHttpOperation<T>>(std::move(operation)));
}

}  // namespace framework::http
