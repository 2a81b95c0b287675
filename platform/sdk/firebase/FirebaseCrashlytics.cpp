/*
 * Passes each crash report call straight to the outbox that the analytics calls also use, sharing
 * their vendor name. Texts go in at full length, and the analytics collection switch has no effect
 * here.
 */
#include "platform/sdk/firebase/FirebaseCrashlytics.h"

#include "platform/sdk/firebase/FirebaseAnalytics.h"
#include "platform/sdk/outbox/Outbox.h"

namespace sdk {

void FirebaseCrashlytics::SetCustomKey(std::string_view key, std::string_view value) {
    Outbox::Append(FirebaseAnalytics::Vendor, "crashlytics.setCustomKey", {key, value});
}

void FirebaseCrashlytics::SetUserId(std::string_view userId) {
    Outbox::Append(FirebaseAnalytics::Vendor, "crashlytics.setUserId", {userId});
}

void FirebaseCrashlytics::LogException(std::string_view typeName, std::string_view message) {
    Outbox::Append(FirebaseAnalytics::Vendor, "crashlytics.logException", {typeName, message});
}

}  // namespace sdk
