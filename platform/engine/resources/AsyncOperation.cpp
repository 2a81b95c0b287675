/*
 * Runs completion handlers once, either on Complete() or immediately for late callers.
 */
#include "platform/engine/resources/AsyncOperation.h"

namespace engine {

lang::Subscription AsyncOperation::OnCompleted(Handler handler) {
    if (done_) {
        if (handler) handler(*this);
        return {};
    }
    return completed_.Subscribe(std::move(handler));
}

void AsyncOperation::Complete() {
    if (done_) return;
    // Set before raising, so handlers already see IsDone() as true.
    done_ = true;
    completed_.Raise(*this);
    completed_.Clear();
}

}  // namespace engine
