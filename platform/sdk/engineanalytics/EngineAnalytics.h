#pragma once
// The engine maker's analytics service as this desktop has it: custom events with an optional map of
// parameters. Each event accepted is one line of the outbox "engineanalytics" (see Outbox.h):
//
//     {"time":...,"call":"customEvent","args":["off_claim",{"minutes_in_game":"1.5"}]}
//
// with null in place of the map when the event has none. An event the service refuses is not sent and its
// result says why: analytics switched off (AnalyticsDisabled), an empty name (InvalidData), more than
// MaxParameters parameters (TooManyItems), or a result scripted for the next events.
//
// Left out: the service's standard events, its own session tracking and the per-hour rate limit. Safe from
// any thread.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lang/Type.h"

namespace sdk {

enum class EngineAnalyticsResult {
    Ok = 0,
    NotInitialized = 1,
    AnalyticsDisabled = 2,
    TooManyItems = 3,
    SizeLimitReached = 4,
    TooManyRequests = 5,
    InvalidData = 6,
    UnsupportedPlatform = 7,
};

/// "Ok", ..., "UnsupportedPlatform"; "Unknown" outside the list.
const char* EngineAnalyticsResultName(EngineAnalyticsResult result);

/// A custom event's parameters, name to text, in order.
using EngineAnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class EngineAnalytics {
  public:
    static constexpr std::string_view Vendor = "engineanalytics";
    /// The service takes at most this many parameters per custom event.
    static constexpr size_t MaxParameters = 10;

    /// Sends the custom event `eventName`, with `parameters` when given.
    static EngineAnalyticsResult CustomEvent(
        std::string_view eventName,
        const std::optional<EngineAnalyticsParameters>& parameters = std::nullopt);

    // ---- scripting (tests)
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// The next events answer these results in order (Ok ones are sent) before the service's own answer
    /// returns.
    static void ScriptResults(std::deque<EngineAnalyticsResult> results);
    /// Enabled, nothing scripted.
    static void Reset();
};

void DescribeType(lang::TypeBuilder<EngineAnalyticsResult>& t);

}  // namespace sdk
