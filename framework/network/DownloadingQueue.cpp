/*
 * Downloads queued files one at a time through a uniform repeater and completes each job's task
 * with the outcome. Enqueue starts Run when none is in progress, and Run takes jobs from the front
 * until the queue is empty or its cancellation fires. The run holds the shared State itself, so
 * that state lasts until the run ends.
 */
#include "framework/network/DownloadingQueue.h"

#include <utility>

#include "framework/network/HttpDownloadFileRequest.h"
#include "framework/network/UniformRepeater.h"
#include "platform/lang/Exceptions.h"

namespace framework::http {
namespace {

DownloadFileResponse ToJobResponse(const HttpDownloadFileResponse& response) {
    switch (response.ResponseCode()) {
        case static_cast<int32_t>(HttpResponseCode::Ok):
            return {response.ResponseCode(), response.OutputPath(), response.ETag()};
        case static_cast<int32_t>(HttpResponseCode::NotModified):
            return {response.ResponseCode(), std::nullopt, response.ETag()};
        default:
            return {response.ResponseCode(), std::nullopt, std::nullopt};
    }
}

}  // namespace

DownloadingQueue::DownloadingQueue(std::shared_ptr<IHttpClient> client) : state_(std::make_shared<State>()) {
    if (!client) throw lang::ArgumentNullException("client");
    state_->client = std::move(client);
}

void DownloadingQueue::Enqueue(std::shared_ptr<DownloadFileRequest> request) {
    if (!request) throw lang::ArgumentNullException("request");
    state_->queue.push_back(std::move(request));
    if (!state_->inProgress.load()) (void)Run(state_, state_->executionCancellation);
}

void DownloadingQueue::SetExecutionCancellationToken(lang::CancellationToken cancellation) {
    // A run takes its token when it starts, so a new one counts from the next run on.
    state_->executionCancellation = cancellation;
}

lang::Task<void> DownloadingQueue::Run(std::shared_ptr<State> state, lang::CancellationToken cancellation) {
    state->inProgress.store(true);
    while (!state->queue.empty() && !cancellation.IsCancellationRequested()) {
        std::shared_ptr<DownloadFileRequest> job = std::move(state->queue.front());
        state->queue.pop_front();
        std::exception_ptr error;
        bool canceled = false;
        try {
            // The run's cancellation, not the job's: a job's own token only ends its task early.
            auto download = state->client->DownloadFile(job->Url(), job->Path())->IfNonMatch(job->ETag());
            HttpDownloadFileResponse response =
                co_await AddUniformRepeater(download)->SendAsync(cancellation);
            // Refused when the job's own token has already ended its task; the loop then goes on
            // to the next job.
            job->TrySetResult(ToJobResponse(response));
        } catch (const lang::OperationCanceledException&) {
            canceled = true;
        } catch (...) {
            error = std::current_exception();
        }
        // Completed outside the handlers, so no continuation of a failed job runs inside a catch
        // block.
        if (canceled) job->TrySetCanceled();
        if (error) job->TrySetException(error);
    }
    // Cleared before the leftovers are told: a job's continuation that enqueues again starts a new run.
    std::deque<std::shared_ptr<DownloadFileRequest>> leftovers = std::exchange(state->queue, {});
    state->inProgress.store(false);
    // If a run with three jobs is cancelled during the first, that one ends above and the other
    // two end canceled here.
    for (auto& job : leftovers) job->TrySetCanceled();
}

}  // namespace framework::http
