/*
 * Checks and trims analytics calls, then hands what is left to the outbox as one line per call.
 * Event, parameter and user property names all pass through one name check, and a rejected name
 * ends in a warning instead of a line. A single atomic switch, shared by all threads, decides
 * whether events and properties go out.
 */
#include "platform/sdk/firebase/FirebaseAnalytics.h"

#include <atomic>
#include <cctype>

#include "platform/lang/Log.h"
#include "platform/sdk/outbox/Outbox.h"

namespace sdk {

namespace {

std::atomic<bool> collectionEnabled{true};

// Accepts ASCII-style identifiers of 1 to `maxLength` characters. The reserved prefixes are
// compared in lower case as written here: "ga_open" fails, while "game_open" passes.
bool IsValidName(std::string_view name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    // The cast matters: the <cctype> functions are undefined for negative values, which a plain
    // char can hold for bytes above 127.
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    for (std::string_view reserved : {"firebase_", "google_", "ga_"})
        if (name.substr(0, reserved.size()) == reserved) return false;
    return true;
}

std::string Cut(std::string_view text, size_t maxLength) {
    // substr stops at the end of the text, so a shorter or empty text comes back whole.
    return std::string(text.substr(0, maxLength));
}

}  // namespace

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled = enabled;
    // Written whichever way the switch goes, so turning collection off still leaves a line.
    Outbox::Append(Vendor, "analytics.setAnalyticsCollectionEnabled", {enabled});
}

bool FirebaseAnalytics::IsAnalyticsCollectionEnabled() {
    return collectionEnabled;
}

void FirebaseAnalytics::LogEvent(std::string_view name) {
    // The name is checked before the switch, so a bad name is warned about even while collection
    // is off.
    if (!IsValidEventName(name)) {
        lang::Log::Warning(LogCategory,
                           "Event name '" + std::string(name) + "' is invalid; the event is dropped");
        return;
    }
    if (collectionEnabled) Outbox::Append(Vendor, "analytics.logEvent", {name});
}

void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
    if (!IsValidEventName(name)) {
        lang::Log::Warning(LogCategory,
                           "Event name '" + std::string(name) + "' is invalid; the event is dropped");
        return;
    }
    if (!collectionEnabled) return;
    OutboxValue::Object members;
    for (const FirebaseParameter& p : parameters) {
        // Counts the parameters kept, not those seen: of 26 parameters with one bad name among the
        // first 25, the other 25 all go out. The break means this warning comes once per event.
        if (members.size() == MaxParameters) {
            lang::Log::Warning(LogCategory, "Event '" + std::string(name) + "' has more than " +
                                                std::to_string(MaxParameters) +
                                                " parameters; the rest are dropped");
            break;
        }
        if (!IsValidName(p.name, MaxEventNameLength)) {
            lang::Log::Warning(LogCategory,
                               "Parameter name '" + p.name + "' is invalid; the parameter is dropped");
            continue;
        }
        // The visitor names its return type because std::visit needs one common type for all
        // alternatives. Only strings are cut; numbers pass through unchanged.
        OutboxValue value = std::visit(
            [](const auto& v) -> OutboxValue {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    return Cut(v, MaxParameterValueLength);
                else
                    return v;
            },
            p.value);
        members.emplace_back(p.name, std::move(value));
    }
    Outbox::Append(Vendor, "analytics.logEvent", {name, OutboxValue::MakeObject(std::move(members))});
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!IsValidName(name, MaxUserPropertyNameLength)) {
        lang::Log::Warning(LogCategory, "User property name '" + std::string(name) +
                                            "' is invalid; the property is dropped");
        return;
    }
    if (!collectionEnabled) return;
    // An empty value becomes a default-constructed OutboxValue rather than an empty string, which
    // is how the line tells clearing from setting.
    OutboxValue text = value.empty() ? OutboxValue() : OutboxValue(Cut(value, MaxUserPropertyValueLength));
    Outbox::Append(Vendor, "analytics.setUserProperty", {name, std::move(text)});
}

void FirebaseAnalytics::SetUserId(std::string_view userId) {
    Outbox::Append(Vendor, "analytics.setUserId", {Cut(userId, MaxUserIdLength)});
}

bool FirebaseAnalytics::IsValidEventName(std::string_view name) {
    return IsValidName(name, MaxEventNameLength);
}

void FirebaseAnalytics::Reset() {
    // Sets the switch directly, so unlike SetAnalyticsCollectionEnabled it writes no outbox line.
    collectionEnabled = true;
}

}  // namespace sdk
