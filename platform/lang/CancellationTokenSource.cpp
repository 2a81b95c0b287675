/*
 * Makes the shared state at construction and passes the cancel and the query on to it, so copies
 * and tokens see one flag.
 */
#include "platform/lang/CancellationTokenSource.h"

namespace lang {

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    state_->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->IsCancellationRequested();
}

}  // namespace lang
