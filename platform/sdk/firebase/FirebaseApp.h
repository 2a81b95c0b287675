#pragma once
// Firebase's application start-up as this desktop has it: the asynchronous dependency check, the default
// application and the SDK's log level. The check answers on a worker thread (or at the first
// lang::TaskDelay::Pump after a scripted delay) with the scripted status, Available unless a test says
// otherwise. Making the default application registers the installation with the servers: one line
// "app.create" of the outbox "firebase" (see Outbox.h). Safe from any thread.

#include <cstdint>
#include <string>

#include "platform/lang/Task.h"
#include "platform/lang/Type.h"

namespace sdk {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

enum class FirebaseLogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Assert = 5 };

/// "Available", ...; "Unknown" outside the list.
const char* DependencyStatusName(DependencyStatus status);

class FirebaseApp {
  public:
    static constexpr const char* DefaultName = "[DEFAULT]";

    /// Checks (and would fix) what the SDK needs on the device.
    static lang::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    /// The default application, made on first use.
    static FirebaseApp& DefaultInstance();
    /// Whether the default application was made.
    static bool HasDefaultInstance();

    static void SetLogLevel(FirebaseLogLevel level);
    static FirebaseLogLevel LogLevel();

    const std::string& Name() const { return name_; }

    // ---- scripting (tests)
    /// The status the next checks answer, after `delayMilliseconds` (0: at once, on a worker).
    static void ScriptDependencyCheck(DependencyStatus status, int32_t delayMilliseconds = 0);
    /// Blocks until every check made so far without a delay has answered (tests settle on it).
    static void WaitForPendingChecks();
    /// Available at once, no default application, log level Info.
    static void Reset();

  private:
    explicit FirebaseApp(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

void DescribeType(lang::TypeBuilder<DependencyStatus>& t);

}  // namespace sdk
