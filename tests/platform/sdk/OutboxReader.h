#pragma once
// For tests of the vendor stand-ins: a fresh user data directory for the case (removed after it), and the
// outbox lines of a vendor parsed as JSON.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/sdk/outbox/Outbox.h"

namespace sdktest {

class TemporaryDataDirectory {
  public:
    TemporaryDataDirectory() {
        static std::atomic<int> counter{0};
        directory_ = std::filesystem::temp_directory_path() /
                     ("outbox-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(directory_);
        engine::UserDataDirectory::Set(directory_);
    }
    ~TemporaryDataDirectory() {
        engine::UserDataDirectory::Set({});
        std::error_code error;
        std::filesystem::remove_all(directory_, error);
    }
    TemporaryDataDirectory(const TemporaryDataDirectory&) = delete;
    TemporaryDataDirectory& operator=(const TemporaryDataDirectory&) = delete;
    const std::filesystem::path& Path() const { return directory_; }

  private:
    std::filesystem::path directory_;
};

/// Every line of the vendor's outbox, parsed.
inline std::vector<nlohmann::ordered_json> OutboxLines(std::string_view vendor) {
    std::vector<nlohmann::ordered_json> lines;
    for (const std::string& line : sdk::Outbox::ReadLines(vendor))
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

/// "call args" of each line, compact: "analytics.logEvent [\"a\",{}]".
inline std::vector<std::string> OutboxCalls(std::string_view vendor) {
    std::vector<std::string> calls;
    for (const auto& line : OutboxLines(vendor))
        calls.push_back(line["call"].get<std::string>() + " " + line["args"].dump());
    return calls;
}

}  // namespace sdktest
