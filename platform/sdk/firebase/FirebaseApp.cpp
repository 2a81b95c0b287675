/*
 * Keeps the scripted check result, the log level and the one default application in a single state
 * behind one mutex. A dependency check copies the scripted answer under the lock and then delivers
 * it either from a worker or after the delay. Only worker checks are remembered, so that a test
 * can wait for them.
 */
#include "platform/sdk/firebase/FirebaseApp.h"

#include <memory>
#include <mutex>
#include <vector>

#include "platform/lang/TaskDelay.h"
#include "platform/sdk/EnumTable.h"
#include "platform/sdk/firebase/FirebaseAnalytics.h"
#include "platform/sdk/outbox/Outbox.h"

namespace sdk {

namespace {

// Listed in the order of the enum's numbers, 0 to 7; a new status needs its name at the matching
// place.
constexpr const char* StatusNames[] = {
    "Available",           "UnavailableDisabled",   "UnavailableInvalid",
    "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
    "UnavailableUpdating", "UnavailableOther"};

struct State {
    std::mutex mutex;
    DependencyStatus status = DependencyStatus::Available;
    int32_t delayMilliseconds = 0;
    FirebaseLogLevel logLevel = FirebaseLogLevel::Info;
    std::unique_ptr<FirebaseApp> defaultApp;
    std::vector<lang::Task<DependencyStatus>> pending;  ///< checks on workers, kept until waited for
};

State& Get() {
    // Built on the first call, and the language makes that first call thread-safe.
    static State state;
    return state;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    return detail::NameIn(StatusNames, status);
}

void DescribeType(lang::TypeBuilder<DependencyStatus>& t) {
    t.Named("Sdk.Firebase.DependencyStatus");
    detail::DescribeValues(t, StatusNames);
}

lang::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    State& s = Get();
    DependencyStatus status;
    int32_t delay;
    {
        std::lock_guard lock(s.mutex);
        // Copied here so that a later ScriptDependencyCheck cannot change the answer of a check
        // already started.
        status = s.status;
        delay = s.delayMilliseconds;
    }
    if (delay > 0) return lang::Delay(delay).Then([status] { return status; });
    auto check = lang::Task<>::Run([status] { return status; });
    std::lock_guard lock(s.mutex);
    s.pending.push_back(check);
    return check;
}

FirebaseApp& FirebaseApp::DefaultInstance() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    if (!s.defaultApp) {
        // Plain new because the constructor is private and std::make_unique could not reach it.
        // The lock is held through the append, so two racing first calls make one application and
        // one line.
        s.defaultApp.reset(new FirebaseApp(DefaultName));
        Outbox::Append(FirebaseAnalytics::Vendor, "app.create", {DefaultName});
    }
    return *s.defaultApp;
}

bool FirebaseApp::HasDefaultInstance() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.defaultApp != nullptr;
}

void FirebaseApp::SetLogLevel(FirebaseLogLevel level) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.logLevel = level;
}

FirebaseLogLevel FirebaseApp::LogLevel() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.logLevel;
}

void FirebaseApp::ScriptDependencyCheck(DependencyStatus status, int32_t delayMilliseconds) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.status = status;
    s.delayMilliseconds = delayMilliseconds;
}

void FirebaseApp::WaitForPendingChecks() {
    State& s = Get();
    std::vector<lang::Task<DependencyStatus>> pending;
    {
        std::lock_guard lock(s.mutex);
        // Takes the list out and waits without the lock, so other calls into this class are not
        // held up meanwhile. Checks started after the swap are left for the next wait.
        pending.swap(s.pending);
    }
    for (const auto& check : pending) check.Wait();
}

void FirebaseApp::Reset() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.status = DependencyStatus::Available;
    s.delayMilliseconds = 0;
    s.logLevel = FirebaseLogLevel::Info;
    // References handed out by DefaultInstance end here. The next DefaultInstance call makes a new
    // application and writes another "app.create" line. Pending checks stay listed.
    s.defaultApp.reset();
}

}  // namespace sdk
