#include "framework/network/HttpRequest.h"

#include <algorithm>

#include "platform/lang/Exceptions.h"

namespace framework::http {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// A key or value of the query as the caller gave it, which callers pass encoded already: valid
/// percent-encoded text is kept as it is ("%20" stays "%20"). Escaped are only the bytes that would change
/// the query's structure ('&', '#', a second '?' that some servers misread, and '=' in a key), a '%' that
/// starts no escape, and what a URL cannot hold (controls, blanks, bytes of non-ASCII characters, and
/// "<>\"\\^`{|}").
void AppendQueryText(std::string& out, std::string_view text, bool isKey) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    static constexpr std::string_view NotInUrls = "<>\"\\^`{|}";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        bool escape;
        if (c == '%')
            escape = !(i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2]));
        else
            escape = c <= ' ' || c >= 0x7F || c == '&' || c == '#' || c == '?' || (isKey && c == '=') ||
                     NotInUrls.find(static_cast<char>(c)) != std::string_view::npos;
        if (!escape) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += Hex[c >> 4];
        out += Hex[c & 0xF];
    }
}

}  // namespace

HttpRequest::HttpRequest(std::shared_ptr<IHttpClient> client, std::string url)
    : client_(std::move(client)), url_(std::move(url)) {
    if (!client_) throw lang::ArgumentNullException("client");
    headers_ = client_->Headers();
}

std::optional<std::string> HttpRequest::GetHeader(std::string_view key) const {
    auto it = headers_.find(key);
    if (it == headers_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> HttpRequest::GetParameter(std::string_view key) const {
    auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == key; });
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

std::string HttpRequest::UrlWithQuery() const {
    if (parameters_.empty()) return url_;
    std::string url = url_;
    url += url_.find('?') == std::string::npos ? '?' : '&';
    bool first = true;
    for (const auto& [key, value] : parameters_) {
        if (!first) url += '&';
        first = false;
        AppendQueryText(url, key, true);
        url += '=';
        AppendQueryText(url, value, false);
    }
    return url;
}

void HttpRequest::PutHeader(std::string_view key, std::string_view value) {
    CheckHeader(key, value);
    headers_.insert_or_assign(std::string(key), std::string(value));
}

void HttpRequest::PutParameter(std::string_view key, std::string_view value) {
    if (key.empty()) throw lang::ArgumentException("A query parameter needs a name.", "key");
    auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == key; });
    if (it != parameters_.end()) {
        it->second = value;
    } else {
        parameters_.emplace_back(std::string(key), std::string(value));
    }
}

void HttpRequest::CopyAuthorizationHeader() {
    auto authorization = client_->GetHeader("Authorization");
    if (authorization && !authorization->empty()) PutHeader("Authorization", *authorization);
}

void HttpRequest::PutIfNoneMatch(std::string_view eTag) {
    // Entity tags are kept without their quotes; the header needs them back.
    if (!eTag.empty()) PutHeader("If-None-Match", "\"" + std::string(eTag) + "\"");
}

detail::TransferPlan HttpRequest::Transfer(detail::TransferMethod method) const {
    for (const auto& [key, value] : headers_) CheckHeader(key, value);
    detail::TransferPlan plan;
    plan.method = method;
    plan.url = UrlWithQuery();
    plan.headers = headers_;
    return plan;
}

}  // namespace framework::http
