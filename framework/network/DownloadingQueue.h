#pragma once
// Downloads files one after another, revalidating each against the entity tag of the copy already there.
// Each job is sent as DownloadFile(url, path) with IfNonMatch(eTag), wrapped in a default UniformRepeater
// (two sends, a second apart), and its outcome reaches only that job's task: the queue never throws at its
// caller. Jobs not yet started when the run is cancelled end canceled.
//
// Main thread only: Enqueue must be called on the thread that runs the queue, whose synchronization context
// the run resumes on. The run keeps what it needs, so dropping the queue does not strand its jobs.

#include <atomic>
#include <deque>
#include <memory>

#include "framework/network/DownloadFileRequest.h"
#include "framework/network/IHttpClient.h"
#include "platform/lang/CancellationToken.h"
#include "platform/lang/Task.h"

namespace framework::http {

class DownloadingQueue {
  public:
    /// A null client throws ArgumentNullException.
    explicit DownloadingQueue(std::shared_ptr<IHttpClient> client);

    /// Appends the job and starts a run when none is in progress; a null job throws ArgumentNullException.
    void Enqueue(std::shared_ptr<DownloadFileRequest> request);
    /// The cancellation of runs started from now on (none by default). Cancelling it stops the transfer in
    /// progress and ends the jobs still queued as canceled.
    void SetExecutionCancellationToken(lang::CancellationToken cancellation);
    /// True while a run is going.
    bool InProgress() const { return state_->inProgress.load(); }

  private:
    struct State {
        std::shared_ptr<IHttpClient> client;
        std::deque<std::shared_ptr<DownloadFileRequest>> queue;
        lang::CancellationToken executionCancellation;
        std::atomic<bool> inProgress{false};
    };

    static lang::Task<void> Run(std::shared_ptr<State> state, lang::CancellationToken cancellation);

    std::shared_ptr<State> state_;
};

}  // namespace framework::http
