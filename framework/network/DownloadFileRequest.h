#pragma once
// One job of the downloading queue: where to fetch from, where to put it, the entity tag of the copy already
// there, and the task that reports how it went.

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/lang/CancellationToken.h"
#include "platform/lang/Event.h"
#include "platform/lang/Task.h"
#include "platform/lang/TaskCompletionSource.h"

namespace framework::http {

/// How a job ended: 200 with the path and the new entity tag; 304 with the entity tag only (the file at the
/// job's path is still current); any other code with neither.
class DownloadFileResponse {
  public:
    DownloadFileResponse(int32_t responseCode, std::optional<std::filesystem::path> path,
                         std::optional<std::string> eTag)
        : responseCode_(responseCode), path_(std::move(path)), eTag_(std::move(eTag)) {}

    int32_t ResponseCode() const { return responseCode_; }
    const std::optional<std::filesystem::path>& Path() const { return path_; }
    const std::optional<std::string>& ETag() const { return eTag_; }

  private:
    int32_t responseCode_;
    std::optional<std::filesystem::path> path_;
    std::optional<std::string> eTag_;
};

class DownloadFileRequest {
  public:
    /// `eTag` is the tag of the copy at `path`, without quotes; empty when there is none. Cancelling
    /// `cancellation` ends the job's task as canceled at once (the queue still finishes that transfer).
    DownloadFileRequest(std::string url, std::filesystem::path path, std::string eTag = {},
                        lang::CancellationToken cancellation = {});
    DownloadFileRequest(const DownloadFileRequest&) = delete;
    DownloadFileRequest& operator=(const DownloadFileRequest&) = delete;

    const std::string& Url() const { return url_; }
    const std::filesystem::path& Path() const { return path_; }
    const std::string& ETag() const { return eTag_; }
    const lang::CancellationToken& CancellationToken() const { return cancellation_; }
    /// Completes once, with the response, a cancellation or an error.
    lang::Task<DownloadFileResponse> Task() const { return completion_.Task(); }

    /// Complete the job's task; false when it already was.
    bool TrySetResult(DownloadFileResponse response) { return completion_.TrySetResult(std::move(response)); }
    bool TrySetCanceled() { return completion_.TrySetCanceled(); }
    bool TrySetException(std::exception_ptr error) { return completion_.TrySetException(std::move(error)); }

  private:
    std::string url_;
    std::filesystem::path path_;
    std::string eTag_;
    lang::CancellationToken cancellation_;
    lang::TaskCompletionSource<DownloadFileResponse> completion_;
    lang::Subscription registration_;
};

}  // namespace framework::http
