#pragma once
// Retries with growing waits: after the n-th failed send it waits BaseDelay x n milliseconds, capped at
// MaxDelay when that is above 0, for at most MaxAttempts sends in all (0 or less: until a code below 400
// arrives or the send is cancelled). The defaults give three sends with waits of 1000 and 2000 ms; with a
// MaxDelay of 1500 and four attempts the waits are 1000, 1500 and 1500 ms.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "framework/network/BaseRepeater.h"

namespace framework::http {

template <class T>
class IncrementalRepeater final : public BaseRepeater<T> {
  public:
    static constexpr int32_t DefaultBaseDelay = 1000;
    static constexpr int32_t DefaultMaxDelay = 0;
    static constexpr int32_t DefaultMaxAttempts = 3;

    /// Use AddIncrementalRepeater: a repeater must be owned by a shared_ptr.
    explicit IncrementalRepeater(std::shared_ptr<IHttpOperation<T>> operation)
        : BaseRepeater<T>(std::move(operation)) {}

    int32_t BaseDelay() const { return baseDelay_; }
    int32_t MaxDelay() const { return maxDelay_; }
    int32_t MaxAttempts() const { return maxAttempts_; }

    std::shared_ptr<IncrementalRepeater> SetBaseDelay(int32_t milliseconds) {
        baseDelay_ = milliseconds;
        return Self();
    }
    /// 0 or less: no cap.
    std::shared_ptr<IncrementalRepeater> SetMaxDelay(int32_t milliseconds) {
        maxDelay_ = milliseconds;
        return Self();
    }
    std::shared_ptr<IncrementalRepeater> SetMaxAttempts(int32_t attempts) {
        maxAttempts_ = attempts;
        return Self();
    }
    /// Retries until a code below 400 arrives or the send is cancelled.
    std::shared_ptr<IncrementalRepeater> MakeInfinity() { return SetMaxAttempts(0); }

  protected:
    int32_t GetNextDelayTime() override {
        if (attempt_ < std::numeric_limits<int32_t>::max()) ++attempt_;
        if (maxAttempts_ > 0 && attempt_ >= maxAttempts_) return -1;
        // In 64 bits: unlimited attempts would overflow the product, and the wait stays at the largest delay.
        int64_t delay = int64_t{baseDelay_} * attempt_;
        if (maxDelay_ > 0 && maxDelay_ < delay) delay = maxDelay_;
        return static_cast<int32_t>(std::min<int64_t>(delay, std::numeric_limits<int32_t>::max()));
    }
    void Reset() override { attempt_ = 0; }

  private:
    std::shared_ptr<IncrementalRepeater> Self() {
        return std::static_pointer_cast<IncrementalRepeater>(this->shared_from_this());
    }

    int32_t baseDelay_ = DefaultBaseDelay;
    int32_t maxDelay_ = DefaultMaxDelay;
    int32_t maxAttempts_ = DefaultMaxAttempts;
    int32_t attempt_ = 0;
};

/// An incremental repeater with the defaults around `operation`.
template <class Operation>
std::shared_ptr<IncrementalRepeater<typename Operation::ResponseType>> AddIncrementalRepeater(
    std::shared_ptr<Operation> operation) {
    using T = typename Operation::ResponseType;
    return std::make_shared<IncrementalRepeater<T>>(std::shared_ptr<IHttpOperation<T>>(std::move(operation)));
}

}  // namespace framework::http
