#include "framework/network/HttpPostRequest.h"

namespace framework::http {

lang::Task<HttpPostResponse> HttpPostRequest::SendAsync(lang::CancellationToken cancellation) {
    detail::TransferPlan plan = Transfer(detail::TransferMethod::Post);
    plan.headers.try_emplace("Content-Type", DefaultContentType);
    plan.body = postData_;
    auto transfer = detail::StartTransfer(std::move(plan), cancellation);
    detail::TransferResult result = co_await std::move(transfer);
    co_return HttpPostResponse(result.code, std::move(result.headers), std::move(result.body));
}

}  // namespace framework::http
