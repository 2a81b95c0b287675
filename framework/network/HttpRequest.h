#pragma once
// What the three requests share: the owning client, the URL, the request's own headers (a copy of the
// client's defaults taken when it was made) and the query parameters. HttpRequestOf adds the chainable
// setters, each returning the request itself, so a request reads as one expression:
//     client->Get("/scores")->SetParameter("page", 2)->SetHeader("Accept", "text/plain")->SendAsync()
// A request is made by its client and owned through a shared_ptr. It may be dropped once sent: the transfer
// keeps what it needs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/network/CurlTransfer.h"
#include "framework/network/HttpHeaders.h"
#include "framework/network/IHttpClient.h"
#include "framework/network/IHttpOperation.h"

namespace framework::http {

class HttpRequest {
  public:
    virtual ~HttpRequest() = default;

    /// The client that made the request.
    const std::shared_ptr<IHttpClient>& HttpClient() const { return client_; }
    /// This request's headers, sent as they are when the request is sent.
    HttpHeaders& Headers() { return headers_; }
    const HttpHeaders& Headers() const { return headers_; }
    /// The query parameters, in order.
    HttpParameters& Parameters() { return parameters_; }
    const HttpParameters& Parameters() const { return parameters_; }
    /// The completed URL, without the query.
    const std::string& Url() const { return url_; }

    std::optional<std::string> GetHeader(std::string_view key) const;
    /// The value of the first parameter named `key`, or nullopt.
    std::optional<std::string> GetParameter(std::string_view key) const;
    /// The URL with the query: the pairs joined by "&" in order, after "?" (after "&" when the URL has a
    /// query already). Keys and values are taken as encoded text: valid percent escapes stay as they are, and
    /// only what would change the query ('&', '#', '?', '=' in a key, a stray '%') or cannot stand in a URL
    /// (blanks, controls, non-ASCII bytes, "<>\"\\^`{|}") is percent-encoded. With no parameters, the URL
    /// unchanged.
    std::string UrlWithQuery() const;

  protected:
    HttpRequest(std::shared_ptr<IHttpClient> client, std::string url);

    void PutHeader(std::string_view key, std::string_view value);
    void PutParameter(std::string_view key, std::string_view value);
    void CopyAuthorizationHeader();
    void PutIfNoneMatch(std::string_view eTag);
    /// The transfer for this request; headers changed through Headers() are checked here, as CheckHeader
    /// does.
    detail::TransferPlan Transfer(detail::TransferMethod method) const;

  private:
    std::shared_ptr<IHttpClient> client_;
    std::string url_;
    HttpHeaders headers_;
    HttpParameters parameters_;
};

/// The chainable operations of a request whose response is TResponse. Derived is the request type itself.
template <class Derived, class TResponse>
class HttpRequestOf : public HttpRequest,
                      public IHttpOperation<TResponse>,
                      public std::enable_shared_from_this<Derived> {
  public:
    /// Sets a request header; a bad name or value throws ArgumentException (see CheckHeader).
    std::shared_ptr<Derived> SetHeader(std::string_view key, std::string_view value) {
        PutHeader(key, value);
        return this->shared_from_this();
    }
    /// Sets a query parameter, replacing the value of one already set; an empty key throws ArgumentException.
    std::shared_ptr<Derived> SetParameter(std::string_view key, std::string_view value) {
        PutParameter(key, value);
        return this->shared_from_this();
    }
    /// Sets a query parameter to the decimal text of `value`.
    std::shared_ptr<Derived> SetParameter(std::string_view key, int32_t value) {
        PutParameter(key, std::to_string(value));
        return this->shared_from_this();
    }
    /// Copies the client's current "Authorization" header onto the request when it is not empty.
    std::shared_ptr<Derived> UseAuthorizationHeader() {
        CopyAuthorizationHeader();
        return this->shared_from_this();
    }

  protected:
    using HttpRequest::HttpRequest;
};

}  // namespace framework::http
