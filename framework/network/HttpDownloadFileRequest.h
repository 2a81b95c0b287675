#pragma once
// A GET whose body goes to a file. The body is written to a new file beside OutputPath and replaces it, in
// one rename, only when the answer is a success (2xx); a 304, an error status, a failed or cancelled transfer
// all leave what was at OutputPath as it was (a cached copy stays usable). The body streams to disk, never
// held in memory.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/network/HttpRequest.h"
#include "framework/network/HttpResponse.h"

namespace framework::http {

class HttpDownloadFileRequest final
    : public HttpRequestOf<HttpDownloadFileRequest, HttpDownloadFileResponse> {
  public:
    /// Made by the client: `url` is already completed.
    HttpDownloadFileRequest(std::shared_ptr<IHttpClient> client, std::string url,
                            std::filesystem::path outputPath)
        : HttpRequestOf(std::move(client), std::move(url)), outputPath_(std::move(outputPath)) {}

    const std::filesystem::path& OutputPath() const { return outputPath_; }

    /// Asks the server to answer 304 when its entity tag still is `eTag` (given without quotes, as responses
    /// report it): the file at OutputPath is then kept. An empty tag sets nothing.
    std::shared_ptr<HttpDownloadFileRequest> IfNonMatch(std::string_view eTag) {
        PutIfNoneMatch(eTag);
        return shared_from_this();
    }

    using IHttpOperation::SendAsync;
    /// A success whose file cannot be moved onto OutputPath is reported as -1 (and logged), as the file is
    /// not there.
    lang::Task<HttpDownloadFileResponse> SendAsync(lang::CancellationToken cancellation) override;

  private:
    std::filesystem::path outputPath_;
};

}  // namespace framework::http
