#include "framework/network/HttpResponse.h"

namespace framework::http {
namespace {

std::optional<std::string> EntityTagOf(const HttpHeaders& headers) {
    auto it = headers.find("ETag");
    if (it == headers.end()) return std::nullopt;
    std::string_view tag = it->second;
    const auto first = tag.find_first_not_of('"');
    if (first == std::string_view::npos) return std::string();
    tag = tag.substr(first, tag.find_last_not_of('"') - first + 1);
    return std::string(tag);
}

}  // namespace

std::optional<std::string> IHttpResponse::GetHeader(std::string_view key) const {
    const auto& headers = Headers();
    auto it = headers.find(key);
    if (it == headers.end()) return std::nullopt;
    return it->second;
}

HttpResponseBase::HttpResponseBase(int32_t responseCode, HttpHeaders headers)
    : responseCode_(responseCode), headers_(std::move(headers)), eTag_(EntityTagOf(headers_)) {}

}  // namespace framework::http
