#include "framework/network/HttpDownloadFileRequest.h"

namespace framework::http {

lang::Task<HttpDownloadFileResponse> HttpDownloadFileRequest::SendAsync(
    lang::CancellationToken cancellation) {
    detail::TransferPlan plan = Transfer(detail::TransferMethod::Download);
    plan.outputPath = outputPath_;
    std::filesystem::path target = outputPath_;
    auto transfer = detail::StartTransfer(std::move(plan), cancellation);
    detail::TransferResult result = co_await std::move(transfer);
    int32_t code = result.code;
    if (result.file) {
        if (code == static_cast<int32_t>(HttpResponseCode::Ok)) {
            if (!result.file->MoveTo(target)) code = -1;
        } else {
            result.file->Remove();
        }
    }
    co_return HttpDownloadFileResponse(code, std::move(result.headers), std::move(target));
}

}  // namespace framework::http
