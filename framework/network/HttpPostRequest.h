#pragma once
// A POST of raw text (not form-encoded) whose response carries the body as text. The content type is the
// request's "Content-Type" header, "application/json" when it has none.

#include <memory>
#include <string>

#include "framework/network/HttpRequest.h"
#include "framework/network/HttpResponse.h"

namespace framework::http {

class HttpPostRequest final : public HttpRequestOf<HttpPostRequest, HttpPostResponse> {
  public:
    static constexpr const char* DefaultContentType = "application/json";

    /// Made by the client: `url` is already completed.
    HttpPostRequest(std::shared_ptr<IHttpClient> client, std::string url, std::string postData)
        : HttpRequestOf(std::move(client), std::move(url)), postData_(std::move(postData)) {}

    /// The body, sent as its UTF-8 bytes.
    const std::string& PostData() const { return postData_; }
    void SetPostData(std::string postData) { postData_ = std::move(postData); }

    using IHttpOperation::SendAsync;
    lang::Task<HttpPostResponse> SendAsync(lang::CancellationToken cancellation) override;

  private:
    std::string postData_;
};

}  // namespace framework::http
