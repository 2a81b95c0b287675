#include "framework/network/IHttpClient.h"

namespace framework::http {

std::optional<std::string> IHttpClient::GetHeader(std::string_view key) const {
    const auto& headers = Headers();
    auto it = headers.find(key);
    if (it == headers.end()) return std::nullopt;
    return it->second;
}

IHttpClient& IHttpClient::SetHeader(std::string_view key, std::string_view value) {
    CheckHeader(key, value);
    Headers().insert_or_assign(std::string(key), std::string(value));
    return *this;
}

IHttpClient& IHttpClient::SetBasicAuthorizationToken(std::string_view token) {
    return SetHeader("Authorization", "Basic " + std::string(token));
}

}  // namespace framework::http
