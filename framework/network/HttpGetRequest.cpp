#include "framework/network/HttpGetRequest.h"

namespace framework::http {

lang::Task<HttpGetResponse> HttpGetRequest::SendAsync(lang::CancellationToken cancellation) {
    auto transfer = detail::StartTransfer(Transfer(detail::TransferMethod::Get), cancellation);
    detail::TransferResult result = co_await std::move(transfer);
    co_return HttpGetResponse(result.code, std::move(result.headers), std::move(result.body));
}

}  // namespace framework::http
