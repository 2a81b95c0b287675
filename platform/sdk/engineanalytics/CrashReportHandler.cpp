/*
 * Keeps the metadata entries in a process-wide map under a mutex and mirrors each change made by
 * SetUserMetadata to the outbox.
 */
#include "platform/sdk/engineanalytics/CrashReportHandler.h"

#include <map>
#include <mutex>

#include "platform/sdk/engineanalytics/EngineAnalytics.h"
#include "platform/sdk/outbox/Outbox.h"

namespace sdk {

namespace {

std::mutex metadataMutex;
// The transparent comparison lets find take a string_view without building a std::string.
std::map<std::string, std::string, std::less<>> metadata;

}  // namespace

void CrashReportHandler::SetUserMetadata(std::string_view key, std::string_view value) {
    {
        std::lock_guard lock(metadataMutex);
        metadata.insert_or_assign(std::string(key), std::string(value));
    }
    // Runs after the lock is released, so readers do not wait for the outbox.
    Outbox::Append(EngineAnalytics::Vendor, "crashReport.setUserMetadata", {key, value});
}

std::optional<std::string> CrashReportHandler::GetUserMetadata(std::string_view key) {
    std::lock_guard lock(metadataMutex);
    auto it = metadata.find(key);
    if (it == metadata.end()) return std::nullopt;
    return it->second;
}

void CrashReportHandler::Reset() {
    std::lock_guard lock(metadataMutex);
    metadata.clear();
}

}  // namespace sdk
