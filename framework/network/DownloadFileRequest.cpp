#include "framework/network/DownloadFileRequest.h"

namespace framework::http {

DownloadFileRequest::DownloadFileRequest(std::string url, std::filesystem::path path, std::string eTag,
                                         lang::CancellationToken cancellation)
    : url_(std::move(url)), path_(std::move(path)), eTag_(std::move(eTag)), cancellation_(cancellation) {
    // The callback holds the completion, not the job, so a token that outlives the job keeps nothing else.
    registration_ =
        cancellation_.Register([completion = completion_]() mutable { completion.TrySetCanceled(); });
}

}  // namespace framework::http
