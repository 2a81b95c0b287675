/*
 * Builds request objects that share ownership of this client and carry a completed URL; no request
 * is sent here. Bad arguments throw while the request is being made, before a caller has anything
 * to send.
 */
#include "framework/network/WebRequestHttpClient.h"

#include "framework/network/HttpDownloadFileRequest.h"
#include "framework/network/HttpGetRequest.h"
#include "framework/network/HttpPostRequest.h"
#include "platform/lang/Exceptions.h"

namespace framework::http {

std::shared_ptr<WebRequestHttpClient> WebRequestHttpClient::Create(std::string_view endpoint) {
    // Cuts after the last character that is not a slash: "host/api//" has it at index 7, so 8
    // characters remain, "host/api". An endpoint of slashes alone becomes empty.
    const auto end = endpoint.find_last_not_of('/');
    return std::make_shared<WebRequestHttpClient>(
        Key{}, std::string(endpoint.substr(0, end == std::string_view::npos ? 0 : end + 1)));
}

std::string WebRequestHttpClient::CompleteUrl(std::string_view url) const {
    if (url.empty()) throw lang::ArgumentException("A request needs a URL.", "url");
    // Only a leading slash marks a path on the endpoint: with "host/api", "/users" gives
    // "host/api/users", while "users" is used unchanged.
    if (url.front() == '/') return endpoint_ + std::string(url);
    return std::string(url);
}

std::shared_ptr<HttpGetRequest> WebRequestHttpClient::Get(std::string_view url) {
    return std::make_shared<HttpGetRequest>(shared_from_this(), CompleteUrl(url));
}

std::shared_ptr<HttpPostRequest> WebRequestHttpClient::Post(std::string_view url, std::string postData) {
    return std::make_shared<HttpPostRequest>(shared_from_this(), CompleteUrl(url), std::move(postData));
}

std::shared_ptr<HttpDownloadFileRequest> WebRequestHttpClient::DownloadFile(
    std::string_view url, std::filesystem::path outputPath) {
    if (outputPath.empty()) throw lang::ArgumentException("A download needs an output path.", "outputPath");
    return std::make_shared<HttpDownloadFileRequest>(shared_from_this(), CompleteUrl(url),
                                                     std::move(outputPath));
}

}  // namespace framework::http
