#pragma once
// The HTTP client: requests against one endpoint, transfers done by libcurl on worker threads, results back
// on the caller's synchronization context.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/network/IHttpClient.h"

namespace framework::http {

class WebRequestHttpClient final : public IHttpClient,
                                   public std::enable_shared_from_this<WebRequestHttpClient> {
    struct Key {};

  public:
    /// A client for `endpoint`, which loses every trailing "/", with no default headers.
    static std::shared_ptr<WebRequestHttpClient> Create(std::string_view endpoint);
    WebRequestHttpClient(Key, std::string endpoint) : endpoint_(std::move(endpoint)) {}

    const std::string& Endpoint() const { return endpoint_; }
    HttpHeaders& Headers() override { return headers_; }
    const HttpHeaders& Headers() const override { return headers_; }

    std::shared_ptr<HttpGetRequest> Get(std::string_view url) override;
    using IHttpClient::Post;
    std::shared_ptr<HttpPostRequest> Post(std::string_view url, std::string postData) override;
    std::shared_ptr<HttpDownloadFileRequest> DownloadFile(std::string_view url,
                                                          std::filesystem::path outputPath) override;

  private:
    std::string CompleteUrl(std::string_view url) const;

    std::string endpoint_;
    HttpHeaders headers_;
};

}  // namespace framework::http
