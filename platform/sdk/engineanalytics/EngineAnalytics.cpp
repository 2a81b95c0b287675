/*
 * Answers custom events from a queue of scripted results or by its own checks, and writes accepted
 * events to the outbox. The queue and the enabled flag live in one State whose mutex guards them.
 */
#include "platform/sdk/engineanalytics/EngineAnalytics.h"

#include <mutex>

#include "platform/sdk/EnumTable.h"
#include "platform/sdk/outbox/Outbox.h"

namespace sdk {

namespace {

struct State {
    std::mutex mutex;
    bool enabled = true;
    std::deque<EngineAnalyticsResult> scripted;
};

State& Get() {
    static State state;
    return state;
}

// Indexed by the enum's numeric value, so the order must follow the enumerators: 0 is "Ok".
constexpr const char* ResultNames[] = {"Ok",           "NotInitialized",     "AnalyticsDisabled",
                                       "TooManyItems", "SizeLimitReached",   "TooManyRequests",
                                       "InvalidData",  "UnsupportedPlatform"};

}  // namespace

const char* EngineAnalyticsResultName(EngineAnalyticsResult result) {
    return detail::NameIn(ResultNames, result);
}

void DescribeType(lang::TypeBuilder<EngineAnalyticsResult>& t) {
    t.Named("Sdk.EngineAnalyticsResult");
    detail::DescribeValues(t, ResultNames);
}

EngineAnalyticsResult EngineAnalytics::CustomEvent(
    std::string_view eventName, const std::optional<EngineAnalyticsParameters>& parameters) {
    State& s = Get();
    {
        std::lock_guard lock(s.mutex);
        // Each call uses up one scripted answer. With Ok and TooManyRequests queued, the first
        // call goes on to the checks below, even when analytics is disabled, the second is
        // refused, and the third follows the enabled flag.
        if (!s.scripted.empty()) {
            const EngineAnalyticsResult answer = s.scripted.front();
            s.scripted.pop_front();
            if (answer != EngineAnalyticsResult::Ok) return answer;
        } else if (!s.enabled) {
            return EngineAnalyticsResult::AnalyticsDisabled;
        }
    }
    if (eventName.empty()) return EngineAnalyticsResult::InvalidData;
    // Exactly MaxParameters entries still pass. An empty name is reported first when both are
    // wrong.
    if (parameters && parameters->size() > MaxParameters) return EngineAnalyticsResult::TooManyItems;
    // Stays default-constructed when no parameters are given, which keeps that case apart from an
    // empty list, sent as an empty object.
    OutboxValue map;
    if (parameters) {
        OutboxValue::Object members;
        for (const auto& [name, value] : *parameters) members.emplace_back(name, value);
        map = OutboxValue::MakeObject(std::move(members));
    }
    Outbox::Append(Vendor, "customEvent", {eventName, std::move(map)});
    return EngineAnalyticsResult::Ok;
}

void EngineAnalytics::SetEnabled(bool enabled) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.enabled = enabled;
}

bool EngineAnalytics::IsEnabled() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.enabled;
}

void EngineAnalytics::ScriptResults(std::deque<EngineAnalyticsResult> results) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    // Replaces answers still waiting; it does not add to them.
    s.scripted = std::move(results);
}

void EngineAnalytics::Reset() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.enabled = true;
    s.scripted.clear();
}

}  // namespace sdk
