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
        // Any success brings a body for the file (201, 203 ...); every other answer keeps the old one.
        if (code >= 200 && code < 300) {
            if (!result.file->MoveTo(target)) code = -1;
        } else {
            result.file->Remove();
        }
    }
    co_return HttpDownloadFileResponse(code, std::move(result.headers), std::move(target));
}

}  // namespace framework::http
