#include "framework/network/CurlTransfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <system_error>

#include "platform/lang/Log.h"
#include "platform/lang/TaskCompletionSource.h"
#include "platform/lang/ThreadPool.h"

namespace framework::http::detail {
namespace {

constexpr const char* LogCategory = "Http";

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

/// The transfer workers and the count of transfers not yet ended. At exit, queued transfers are skipped and
/// running ones aborted, so leaving never waits on a server.
class TransferWorkers {
  public:
    static TransferWorkers& Get() {
        static TransferWorkers workers;
        return workers;
    }
    ~TransferWorkers() { stopping.store(true); }

    void Started() {
        std::lock_guard lock(mutex_);
        ++running_;
    }
    void Ended() {
        std::lock_guard lock(mutex_);
        if (--running_ == 0) idle_.notify_all();
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return running_ == 0; });
    }

    CurlGlobal curl;  // first: initialised before the workers start, cleaned up after they are joined
    std::atomic<bool> stopping{false};
    lang::ThreadPool pool{TransferWorkerCount};

  private:
    std::mutex mutex_;
    std::condition_variable idle_;
    size_t running_ = 0;
};

struct Job {
    TransferPlan plan;
    lang::TaskCompletionSource<TransferResult> completion;
    std::atomic<bool> abort{false};
    lang::Subscription registration;
};

struct Sink {
    std::string* body = nullptr;
    FILE* file = nullptr;
    bool writeFailed = false;
    HttpHeaders* headers = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->file) {
        if (std::fwrite(data, 1, bytes, sink->file) != bytes) {
            sink->writeFailed = true;
            return 0;
        }
    } else {
        sink->body->append(data, bytes);
    }
    return bytes;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        sink->headers
            ->clear();  // a new response (after a redirect or a 100 Continue): only the last one counts
        return line.size();
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return line.size();
    const std::string name(Trim(line.substr(0, colon)));
    const std::string value(Trim(line.substr(colon + 1)));
    if (name.empty()) return line.size();
    auto [it, added] = sink->headers->try_emplace(name, value);
    if (!added) it->second += ", " + value;  // a repeated header is one comma-separated list
    return line.size();
}

/// The request's address for the log: without a user name and password, query or fragment, which may carry
/// receipts, advertising identifiers or tokens.
std::string AddressForLog(std::string_view url) {
    std::string_view address = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = address.find("://");
    const size_t host = scheme == std::string_view::npos ? 0 : scheme + 3;
    const size_t path = std::min(address.find('/', host), address.size());
    const size_t at = address.substr(host, path - host).rfind('@');
    if (at == std::string_view::npos) return std::string(address);
    return std::string(address.substr(0, host)) + std::string(address.substr(host + at + 1));
}

int CheckAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* job = static_cast<const Job*>(user);
    return job->abort.load() || TransferWorkers::Get().stopping.load() ? 1 : 0;
}

constexpr std::string_view PartSuffix = ".part-";
constexpr size_t PartStampLength = 6;  // mkstemp's XXXXXX

/// Removes the bodies that downloads to `target` left beside it when their process was killed. A download
/// holds a lock on its file while it runs, so a file whose lock can be taken has no owner any more.
void RemoveLeftoverParts(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + std::string(PartSuffix);
    std::error_code error;
    std::filesystem::directory_iterator entries(target.parent_path().empty() ? "." : target.parent_path(),
                                                error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (name.size() != prefix.size() + PartStampLength || !name.starts_with(prefix)) continue;
        const int fd = open(entries->path().c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            if (std::filesystem::remove(entries->path(), ignored))
                lang::Log::Info(LogCategory,
                                "Removed " + entries->path().string() + ", left by an earlier download.");
        }
        close(fd);
    }
}

/// Opens a new file beside `target` for the body, locked for as long as it is open.
FILE* OpenBodyFile(const std::filesystem::path& target, std::shared_ptr<DownloadedFile>& file) {
    RemoveLeftoverParts(target);
    std::string pattern = target.string() + std::string(PartSuffix) + std::string(PartStampLength, 'X');
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        lang::Log::Error(LogCategory, "Cannot create the download file beside " + target.string() + ": " +
                                          std::strerror(errno));
        return nullptr;
    }
    // The lock lives on a second descriptor of the same open file, so it outlasts the stream written here.
    flock(fd, LOCK_EX | LOCK_NB);
    file = std::make_shared<DownloadedFile>(pattern, fcntl(fd, F_DUPFD_CLOEXEC, 0));
    FILE* stream = fdopen(fd, "wb");
    if (!stream) {
        lang::Log::Error(LogCategory, "Cannot open " + pattern + ": " + std::strerror(errno));
        close(fd);
    }
    return stream;
}

TransferResult Perform(Job& job) {
    TransferResult result;
    const TransferPlan& plan = job.plan;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        lang::Log::Error(LogCategory, "Cannot start a transfer: libcurl did not initialise.");
        return result;
    }
    CURL* handle = curl.get();

    curl_slist* headerList = nullptr;
    for (const auto& [key, value] : plan.headers) {
        // "Name;" is how libcurl sends a header with an empty value.
        const std::string line = value.empty() ? key + ";" : key + ": " + value;
        headerList = curl_slist_append(headerList, line.c_str());
    }
    if (plan.method == TransferMethod::Post) headerList = curl_slist_append(headerList, "Expect:");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(headerList, &curl_slist_free_all);

    Sink sink;
    sink.body = &result.body;
    sink.headers = &result.headers;
    auto closeFile = [](FILE* f) { std::fclose(f); };
    std::unique_ptr<FILE, decltype(closeFile)> output(nullptr, closeFile);
    if (plan.method == TransferMethod::Download) {
        output.reset(OpenBodyFile(plan.outputPath, result.file));
        if (!output) {
            result.file.reset();
            return result;
        }
        sink.file = output.get();
    }

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_URL, plan.url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMilliseconds);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");  // every encoding libcurl can decode
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &CollectHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CheckAbort);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &job);
    if (plan.method == TransferMethod::Post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, plan.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(plan.body.size()));
    }

    const CURLcode status = curl_easy_perform(handle);
    // The body reaches the disk before it may replace the target, so a power loss leaves the old file or
    // the whole new one.
    const bool syncFailed = output && status == CURLE_OK && !sink.writeFailed &&
                            (std::fflush(output.get()) != 0 || fsync(fileno(output.get())) != 0);
    const bool closeFailed = output && std::fclose(output.release()) != 0;
    if (job.abort.load() || TransferWorkers::Get().stopping.load()) return TransferResult{};
    if (sink.writeFailed || syncFailed || closeFailed) {
        lang::Log::Error(LogCategory, "Cannot write the download to " + result.file->Path().string() + ": " +
                                          std::strerror(errno));
        return TransferResult{};
    }
    if (status != CURLE_OK) {
        // Also when a response had begun: a body cut short must not pass for the real one.
        lang::Log::Error(LogCategory, "Network exception");
        lang::Log::Debug(LogCategory, AddressForLog(plan.url) + ": " +
                                          (errorText[0] ? errorText : curl_easy_strerror(status)));
        return TransferResult{};
    }
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    result.code = code > 0 && code <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(code) : -1;
    return result;
}

}  // namespace

bool DownloadedFile::MoveTo(const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(path_, target, error);
    if (error) {
        lang::Log::Error(LogCategory,
                         "Cannot move the download onto " + target.string() + ": " + error.message());
        return false;
    }
    path_.clear();
    Unlock();
    // The rename itself lasts once the folder is synced.
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return true;
}

void DownloadedFile::Remove() {
    if (!path_.empty()) {
        std::error_code ignored;  // already gone is fine
        std::filesystem::remove(path_, ignored);
        path_.clear();
    }
    Unlock();
}

void DownloadedFile::Unlock() {
    if (lock_ >= 0) close(lock_);
    lock_ = -1;
}

lang::Task<TransferResult> StartTransfer(TransferPlan plan, lang::CancellationToken cancellation) {
    if (cancellation.IsCancellationRequested()) return lang::Task<>::FromCanceled<TransferResult>();
    auto& workers = TransferWorkers::Get();
    auto job = std::make_shared<Job>();
    job->plan = std::move(plan);
    auto task = job->completion.Task();
    job->registration = cancellation.Register([job] {
        job->abort.store(true);
        job->completion.TrySetCanceled();
    });
    if (task.IsCompleted()) return task;  // cancelled while registering
    workers.Started();
    try {
        workers.pool.Post([job, &workers] {
            if (!workers.stopping.load()) {
                TransferResult result = Perform(*job);
                // Unregistered before completing, so a late cancellation cannot touch a finished job.
                job->registration.Reset();
                // Refused when cancelled meanwhile: the result, and a download's file with it, goes here.
                job->completion.TrySetResult(std::move(result));
            }
            workers.Ended();
        });
    } catch (...) {
        workers.Ended();
        job->registration.Reset();
        throw;
    }
    return task;
}

void WaitForTransfers() {
    TransferWorkers::Get().WaitIdle();
}

}  // namespace framework::http::detail
