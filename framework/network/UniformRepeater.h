#pragma once
// Retries with the same wait each time: at most MaxAttempts sends in all (0 or less: until a code below 400
// arrives or the send is cancelled), Delay milliseconds apart. The defaults give two sends a second apart.

#include <cstdint>
#include <memory>

#include "framework/network/BaseRepeater.h"

namespace framework::http {

template <class T>
class UniformRepeater final : public BaseRepeater<T> {
  public:
    static constexpr int32_t DefaultDelay = 1000;
    static constexpr int32_t DefaultMaxAttempts = 2;

    /// Use AddUniformRepeater: a repeater must be owned by a shared_ptr.
    explicit UniformRepeater(std::shared_ptr<IHttpOperation<T>> operation)
        : BaseRepeater<T>(std::move(operation)) {}

    int32_t Delay() const { return delay_; }
    int32_t MaxAttempts() const { return maxAttempts_; }

    std::shared_ptr<UniformRepeater> SetDelay(int32_t milliseconds) {
        delay_ = milliseconds;
        return Self();
    }
    std::shared_ptr<UniformRepeater> SetMaxAttempts(int32_t attempts) {
        maxAttempts_ = attempts;
        return Self();
    }
    /// Retries until a code below 400 arrives or the send is cancelled.
    std::shared_ptr<UniformRepeater> MakeInfinity() { return SetMaxAttempts(0); }

  protected:
    int32_t GetNextDelayTime() override {
        if (maxAttempts_ > 0 && ++attempt_ >= maxAttempts_) return -1;
        return delay_;
    }
    void Reset() override { attempt_ = 0; }

  private:
    std::shared_ptr<UniformRepeater> Self() {
        return std::static_pointer_cast<UniformRepeater>(this->shared_from_this());
    }

    int32_t delay_ = DefaultDelay;
    int32_t maxAttempts_ = DefaultMaxAttempts;
    int32_t attempt_ = 0;
};

/// A uniform repeater with the defaults around `operation` (a request or another decorator).
template <class Operation>
std::shared_ptr<UniformRepeater<typename Operation::ResponseType>> AddUniformRepeater(
    std::shared_ptr<Operation> operation) {
    using T = typename Operation::ResponseType;
    return std::make_shared<UniformRepeater<T>>(std::shared_ptr<IHttpOperation<T>>(std::move(operation)));
}

}  // namespace framework::http
