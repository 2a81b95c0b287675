#pragma once
// Firebase's crash reporter as this desktop has it: custom keys, the user id and non-fatal exception
// reports, each one line of the outbox "firebase" ("crashlytics.setCustomKey", "crashlytics.setUserId",
// "crashlytics.logException"), since they leave the device with the next report. Safe from any thread.

#include <string_view>

namespace sdk {

class FirebaseCrashlytics {
  public:
    static void SetCustomKey(std::string_view key, std::string_view value);
    static void SetUserId(std::string_view userId);
    /// A non-fatal report of an exception of class `typeName` with `message`.
    static void LogException(std::string_view typeName, std::string_view message);
};

}  // namespace sdk
