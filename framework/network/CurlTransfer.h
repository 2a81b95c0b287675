#pragma once
// Private to framework/network: one HTTP transfer done by libcurl on a transfer worker, its result handed
// back through a task. The requests describe a transfer and turn its result into their response.
//
// What a transfer does: GET, POST (raw body) or GET-to-file; the request's headers as given; redirects
// followed (HTTP and HTTPS only); TLS peers and host names verified; a connect timeout of
// ConnectTimeoutMilliseconds, but no time limit on the transfer itself, which ends when the server finishes
// or the caller cancels. Workers are a pool of their own, so a slow server never holds up Task<>::Run work.
// A download writes its body to a file of its own beside the target and syncs it before it may replace the
// target; starting one first removes what downloads to the same target left when their process was killed.
// A failed transfer's log line names the address without its query, fragment or credentials.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/network/HttpHeaders.h"
#include "platform/lang/CancellationToken.h"
#include "platform/lang/Task.h"

namespace framework::http::detail {

/// Long enough for a slow mobile network to connect, short enough that a dead host gives up instead of
/// hanging the request.
inline constexpr long ConnectTimeoutMilliseconds = 30'000;
/// Transfers that can run at once; more wait their turn.
inline constexpr size_t TransferWorkerCount = 4;

enum class TransferMethod { Get, Post, Download };

struct TransferPlan {
    TransferMethod method = TransferMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;                  ///< Post: the raw upload
    std::filesystem::path outputPath;  ///< Download: the file the body is meant for
};

/// A download's body, in a file of its own beside the target ("<target>.part-XXXXXX"), locked (flock) until
/// it is moved or removed, so the next download to the target can tell a file whose process was killed from
/// one in use. Removed when the last owner lets it go, unless it was moved onto the target first.
class DownloadedFile {
  public:
    /// `lock`: a descriptor of the file that holds its lock; closed with it.
    DownloadedFile(std::filesystem::path path, int lock) : path_(std::move(path)), lock_(lock) {}
    ~DownloadedFile() { Remove(); }
    DownloadedFile(const DownloadedFile&) = delete;
    DownloadedFile& operator=(const DownloadedFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    /// Renames the file onto `target`, replacing it in one step, and syncs the folder. False, and logged,
    /// when it cannot.
    bool MoveTo(const std::filesystem::path& target);
    void Remove();

  private:
    void Unlock();

    std::filesystem::path path_;
    int lock_ = -1;
};

struct TransferResult {
    /// The status of the final response; -1 when none arrived or the transfer broke off.
    int32_t code = -1;
    HttpHeaders headers;
    std::string body;                      ///< Get and Post
    std::shared_ptr<DownloadedFile> file;  ///< Download with a response
};

/// Starts the transfer on a worker. The task completes with its result, or ends canceled at once, on the
/// cancelling thread, when `cancellation` fires first; the transfer is then aborted and its file removed.
/// A failed connection or a broken-off transfer logs "Network exception".
lang::Task<TransferResult> StartTransfer(TransferPlan plan, lang::CancellationToken cancellation);

/// Blocks until every transfer started so far has ended, canceled ones included (an aborted transfer notices
/// within about a second). For tests; never call it from code that a transfer's completion runs.
void WaitForTransfers();

}  // namespace framework::http::detail
