#pragma once
// The AppMetrica analytics plugin as this desktop has it: reports go to a buffer, and leave the device when
// the buffer is sent. Each report that leaves is one line of the outbox "appmetrica" (see Outbox.h):
//
//     {"time":...,"call":"reportEvent","args":["level_start",{"level_number":1,"level_type":"regular"}]}
//
// "time" there is the time the report was made. The buffer is sent by SendEventsBuffer, on its own once it
// holds MaxBufferedReports reports, and when the plugin goes at the end of the process. While the device
// is offline (SetOffline, for tests) sending keeps the buffer whole; back online, the next send empties it.
// Values are whole numbers, floats, booleans and texts, in the order given.
//
// Left out: the plugin's activation with an API key, sessions, crashes, revenue and profile reports: the
// system calls only the two operations here. Safe from any thread.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/lang/DateTime.h"

namespace sdk {

/// One report parameter's value.
using AppMetricaValue = std::variant<int64_t, float, bool, std::string>;
/// A report's parameters, in order.
using AppMetricaParameters = std::vector<std::pair<std::string, AppMetricaValue>>;

class AppMetrica {
  public:
    static constexpr std::string_view Vendor = "appmetrica";
    /// A full buffer sends itself, as the plugin does, so a long offline-free session loses nothing.
    static constexpr size_t MaxBufferedReports = 20;

    /// The one plugin of the process.
    static AppMetrica& Instance();
    ~AppMetrica();

    /// Adds a report to the buffer.
    void ReportEvent(std::string_view eventName, AppMetricaParameters parameters);
    /// Sends every buffered report at once (nothing while offline).
    void SendEventsBuffer();

    // ---- scripting and inspection (tests)
    size_t BufferedCount() const;
    void SetOffline(bool offline);
    /// Drops the buffer and goes online: a fresh plugin.
    void Reset();

  private:
    struct Report {
        lang::DateTime time;
        std::string name;
        AppMetricaParameters parameters;
    };

    AppMetrica() = default;
    void SendLocked();

    mutable std::mutex mutex_;
    std::vector<Report> buffer_;
    bool offline_ = false;
};

}  // namespace sdk
