#pragma once
// What a finished transfer gives back. A response exists for every transfer that ended, whatever its status:
// codes of 400 and above are results for the caller to judge, not errors. A code below zero means no
// (complete) response arrived: the connection failed or broke off, and "Network exception" was logged.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/network/HttpHeaders.h"

namespace framework::http {

/// The status codes the framework names.
enum class HttpResponseCode : int32_t {
    Ok = 200,
    NotModified = 304,
    BadRequest = 400,
};

/// What every response carries.
class IHttpResponse {
  public:
    virtual ~IHttpResponse() = default;
    /// The HTTP status, or negative when no response arrived.
    virtual int32_t ResponseCode() const = 0;
    /// The headers of the final response (after redirects); empty when none arrived.
    virtual const HttpHeaders& Headers() const = 0;
    /// A response header, or nullopt.
    std::optional<std::string> GetHeader(std::string_view key) const;
};

/// The fields the responses share; the entity tag is the "ETag" header with its surrounding double quotes
/// taken off.
class HttpResponseBase : public IHttpResponse {
  public:
    int32_t ResponseCode() const override { return responseCode_; }
    const HttpHeaders& Headers() const override { return headers_; }
    /// The entity tag without quotes, or nullopt when the response had none.
    const std::optional<std::string>& ETag() const { return eTag_; }

  protected:
    HttpResponseBase(int32_t responseCode, HttpHeaders headers);

  private:
    int32_t responseCode_;
    HttpHeaders headers_;
    std::optional<std::string> eTag_;
};

/// A GET or POST response: the body as text (UTF-8 bytes as received; empty when there was none).
class HttpTextResponse : public HttpResponseBase {
  public:
    HttpTextResponse(int32_t responseCode, HttpHeaders headers, std::string body)
        : HttpResponseBase(responseCode, std::move(headers)), body_(std::move(body)) {}
    const std::string& Body() const { return body_; }

  private:
    std::string body_;
};

class HttpGetResponse final : public HttpTextResponse {
  public:
    using HttpTextResponse::HttpTextResponse;
};

class HttpPostResponse final : public HttpTextResponse {
  public:
    using HttpTextResponse::HttpTextResponse;
};

/// A download's response. The file at OutputPath holds the body only when the code is 200; for any other code
/// it is whatever was there before the request.
class HttpDownloadFileResponse final : public HttpResponseBase {
  public:
    HttpDownloadFileResponse(int32_t responseCode, HttpHeaders headers, std::filesystem::path outputPath)
        : HttpResponseBase(responseCode, std::move(headers)), outputPath_(std::move(outputPath)) {}
    const std::filesystem::path& OutputPath() const { return outputPath_; }

  private:
    std::filesystem::path outputPath_;
};

}  // namespace framework::http
