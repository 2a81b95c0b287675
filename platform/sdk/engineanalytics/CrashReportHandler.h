#pragma once
// The engine maker's crash reports as this desktop has them: the metadata entries that travel with every
// crash report. Each entry set is one line of the outbox "engineanalytics" (call
// "crashReport.setUserMetadata"), since it leaves the device with the next report. Safe from any thread.

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class CrashReportHandler {
  public:
    /// Sets the entry `key` to `value` (an empty value keeps the key with empty text).
    static void SetUserMetadata(std::string_view key, std::string_view value);
    /// The entry's value, or none.
    static std::optional<std::string> GetUserMetadata(std::string_view key);
    /// Forgets every entry (tests).
    static void Reset();
};

}  // namespace sdk
