#include "platform/sdk/firebase/FirebaseApp.h"

#include <memory>
#include <mutex>

#include "platform/lang/TaskDelay.h"
#include "platform/sdk/firebase/FirebaseAnalytics.h"
#include "platform/sdk/outbox/Outbox.h"

namespace sdk {

namespace {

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
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    const auto index = static_cast<size_t>(status);
    return index < std::size(StatusNames) ? StatusNames[index] : "Unknown";
}

void DescribeType(lang::TypeBuilder<DependencyStatus>& t) {
    t.Named("Sdk.Firebase.DependencyStatus");
    for (size_t i = 0; i < std::size(StatusNames); ++i)
        t.Value(StatusNames[i], static_cast<DependencyStatus>(i));
}

lang::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    State& s = Get();
    DependencyStatus status;
    int32_t delay;
    {
        std::lock_guard lock(s.mutex);
        status = s.status;
        delay = s.delayMilliseconds;
    }
    if (delay <= 0) return lang::Task<>::Run([status] { return status; });
    return lang::Delay(delay).Then([status] { return status; });
}

FirebaseApp& FirebaseApp::DefaultInstance() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    if (!s.defaultApp) {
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

void FirebaseApp::Reset() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.status = DependencyStatus::Available;
    s.delayMilliseconds = 0;
    s.logLevel = FirebaseLogLevel::Info;
    s.defaultApp.reset();
}

}  // namespace sdk
