#pragma once
// The HTTP client contract: it makes requests against one endpoint, each starting with a copy of the
// client's default headers.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/network/HttpHeaders.h"

namespace framework::http {

class HttpGetRequest;
class HttpPostRequest;
class HttpDownloadFileRequest;

class IHttpClient {
  public:
    virtual ~IHttpClient() = default;

    /// The default headers. A request copies them when it is made, so changing a request's headers never
    /// reaches the client or a later request, and changing these reaches only later requests. Not
    /// synchronised: set them on the thread that makes the requests.
    virtual HttpHeaders& Headers() = 0;
    virtual const HttpHeaders& Headers() const = 0;

    /// A request for `url`: one beginning with "/" is joined to the endpoint, any other is used as it is. An
    /// empty URL throws ArgumentException.
    virtual std::shared_ptr<HttpGetRequest> Get(std::string_view url) = 0;
    /// A POST of `postData` as the raw body.
    virtual std::shared_ptr<HttpPostRequest> Post(std::string_view url, std::string postData) = 0;
    std::shared_ptr<HttpPostRequest> Post(std::string_view url) { return Post(url, std::string()); }
    /// A GET whose body goes to `outputPath` (whose folder must exist); an empty path throws
    /// ArgumentException.
    virtual std::shared_ptr<HttpDownloadFileRequest> DownloadFile(std::string_view url,
                                                                  std::filesystem::path outputPath) = 0;

    /// A default header, or nullopt.
    std::optional<std::string> GetHeader(std::string_view key) const;
    /// Sets a default header; a bad name or value throws as CheckHeader does.
    IHttpClient& SetHeader(std::string_view key, std::string_view value);
    /// Sets the default header "Authorization" to "Basic " + token.
    IHttpClient& SetBasicAuthorizationToken(std::string_view token);
};

}  // namespace framework::http
