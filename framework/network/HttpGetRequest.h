#pragma once
// A GET whose response carries the body as text.

#include <memory>
#include <string>
#include <string_view>

#include "framework/network/HttpRequest.h"
#include "framework/network/HttpResponse.h"

namespace framework::http {

class HttpGetRequest final : public HttpRequestOf<HttpGetRequest, HttpGetResponse> {
  public:
    /// Made by the client: `url` is already completed.
    HttpGetRequest(std::shared_ptr<IHttpClient> client, std::string url)
        : HttpRequestOf(std::move(client), std::move(url)) {}

    /// Asks the server to answer 304 when its entity tag still is `eTag` (given without quotes, as responses
    /// report it). An empty tag sets nothing.
    std::shared_ptr<HttpGetRequest> IfNonMatch(std::string_view eTag) {
        PutIfNoneMatch(eTag);
        return shared_from_this();
    }

    using IHttpOperation::SendAsync;
    lang::Task<HttpGetResponse> SendAsync(lang::CancellationToken cancellation) override;
};

}  // namespace framework::http
