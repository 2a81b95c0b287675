#pragma once
// Firebase analytics as this desktop has it. Each event, user property and user id that leaves the device
// is one line of the outbox "firebase" (see Outbox.h):
//
//     {"time":...,"call":"analytics.logEvent","args":["bank_show",{"placement":"menu","lvl":3}]}
//
// (an event logged by its name alone has no parameter object: ["off_claim"]), as the SDK checks them: an
// event name must be 1 to 40 letters, digits and underscores starting with a
// letter and not with "firebase_", "google_" or "ga_"; a user property name 1 to 24 such characters. A
// name that fails is dropped with a warning (category "Firebase"), as the SDK writes to the device log;
// events keep their first MaxParameters parameters, and texts are cut to the SDK's lengths. While
// collection is switched off, events and user properties are not sent (the user id still is). The
// collection switch itself is a line too ("analytics.setAnalyticsCollectionEnabled").
//
// Left out: screen tracking, consent modes, the SDK's own automatic events. Safe from any thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

/// One typed parameter of an analytics event.
struct FirebaseParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    FirebaseParameter(std::string parameterName, int64_t v) : name(std::move(parameterName)), value(v) {}
    FirebaseParameter(std::string parameterName, double v) : name(std::move(parameterName)), value(v) {}
    FirebaseParameter(std::string parameterName, std::string v)
        : name(std::move(parameterName)), value(std::move(v)) {}
};

class FirebaseAnalytics {
  public:
    static constexpr std::string_view Vendor = "firebase";
    static constexpr const char* LogCategory = "Firebase";
    static constexpr size_t MaxEventNameLength = 40;
    static constexpr size_t MaxParameters = 25;
    static constexpr size_t MaxParameterValueLength = 100;
    static constexpr size_t MaxUserPropertyNameLength = 24;
    static constexpr size_t MaxUserPropertyValueLength = 36;
    static constexpr size_t MaxUserIdLength = 256;

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters);
    /// An empty value clears the property.
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetUserId(std::string_view userId);

    /// Whether `name` passes the SDK's check of event names.
    static bool IsValidEventName(std::string_view name);
    /// Collection on (the SDK's default), for tests.
    static void Reset();
};

}  // namespace sdk
