#pragma once
// Something that can be sent and answers with a response of type TResponse: a request, or a decorator
// (repeater, reachability waiter) around one.

#include "platform/lang/CancellationToken.h"
#include "platform/lang/Task.h"

namespace framework::http {

template <class TResponse>
class IHttpOperation {
  public:
    using ResponseType = TResponse;

    virtual ~IHttpOperation() = default;

    /// Sends. The task completes with the response whatever its status code, faults on a programming error
    /// (a bad header, say) and ends canceled, with the transfer aborted, when `cancellation` fires first.
    /// Awaiting code resumes on the synchronization context it awaited on (the main thread's, in the game).
    virtual lang::Task<TResponse> SendAsync(lang::CancellationToken cancellation) = 0;
    /// Sends with no cancellation.
    lang::Task<TResponse> SendAsync() { return SendAsync(lang::CancellationToken::None()); }
};

}  // namespace framework::http
