/*
 * Adapts the analytics interface to the static FirebaseManager, adding start-up handling and a
 * remembered device id. Initialize subscribes to the manager's event, and the handler marks the
 * service as initialized, settles the device id and only then reports Success. The mutex guards
 * the flag and the saved id, which SetDeviceId and the handler share. The remaining calls go to
 * the manager without checking the flag, and events are sent from a worker task.
 */
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"

#include "framework/android/DeviceInfo.h"
#include "services/common/WorkerTasks.h"
#include "services/firebase/FirebaseManager.h"

namespace services {

using framework::InitializationStatus;

// The registered name is a string of its own, so renaming the C++ class or its namespace does not
// change it.
void DescribeType(lang::TypeBuilder<FirebaseAnalyticsServiceImplementor>& t) {
    t.Named("Modules.Firebase.FirebaseAnalyticsServiceImplementor").Interface<framework::IAnalyticsService>();
}

// Only stores the settings; the manager first sees them in Initialize.
FirebaseAnalyticsServiceImplementor::FirebaseAnalyticsServiceImplementor(
    std::shared_ptr<QroFirebaseSettings> settings)
    : settings_(std::move(settings)) {}

FirebaseAnalyticsServiceImplementor::~FirebaseAnalyticsServiceImplementor() = default;

void FirebaseAnalyticsServiceImplementor::SetDeviceId(const std::string& id) {
    bool initialized;
    {
        std::lock_guard lock(mutex_);
        // The id is stored in either case. Before start-up it waits here for
        // OnFirebaseInitialized; reading the flag under the same lock means an id set meanwhile is
        // either found there or sent below.
        savedDeviceId_ = id;
        initialized = isInitialized_;
    }
    // Called after the lock is released, so the manager never runs under mutex_ and may call back
    // into this service without a deadlock.
    if (initialized) FirebaseManager::SetUserId(id);
}

// Unlike the device id, consent is not kept here for later: it goes to the manager at once, even
// before start-up has finished.
void FirebaseAnalyticsServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    FirebaseManager::SetUserConsent(isConsentAvailable);
}

void FirebaseAnalyticsServiceImplementor::Initialize() {
    // Must come before FirebaseManager::Initialize, or an event raised during that call would be
    // missed.
    managerInitialized_ = FirebaseManager::OnInitialize().Subscribe(
        lang::Delegate<void()>(this, &FirebaseAnalyticsServiceImplementor::OnFirebaseInitialized));
    if (!FirebaseManager::Initialize(settings_)) {
        // A refused start reports Failed, so the subscription is dropped first; a later event
        // could otherwise report Success as well.
        managerInitialized_.Reset();
        ReportStart(InitializationStatus::Failed);
    }
}

void FirebaseAnalyticsServiceImplementor::OnFirebaseInitialized() {
    // One event is enough: without this, a further one would set the id and report the start
    // again.
    managerInitialized_.Reset();
    std::string saved;
    {
        std::lock_guard lock(mutex_);
        // Has to be set before started runs, because SetDeviceId passes an id on only when it
        // finds this flag true.
        isInitialized_ = true;
        saved = savedDeviceId_;
    }
    // Captures this, so the service must still exist when a requested device id arrives. Success
    // is reported after the id is handed over, not when the manager's event comes.
    auto started = [this](const std::string& id) {
        SetDeviceId(id);
        ReportStart(InitializationStatus::Success);
    };
    // An empty string means that no id was set before start-up, and the device is asked for one.
    // With "abc" saved, that id is used and no request is made.
    if (!saved.empty())
        started(saved);
    else
        framework::DeviceInfo::RequestDeviceId(started);
}

void FirebaseAnalyticsServiceImplementor::SendEvent(const std::string& eventName,
                                                    const framework::OptionalEventParameters& parameters) {
    // A copy is needed because the task may run after the caller's parameters are gone. It stays
    // empty when no parameters were given, so the manager can tell this from an empty set.
    std::optional<FirebaseParameters> copy;
    if (parameters) {
        copy.emplace();
        for (const auto& [key, value] : *parameters) (*copy)[key] = value;
    }
    // The name and the copied parameters are captured by value, so the task depends on neither the
    // caller nor this service.
    WorkerTasks::Run(LogCategory, "Sending the event " + eventName,
                     [eventName, copy = std::move(copy)] { FirebaseManager::LogEvent(eventName, copy); });
}

void FirebaseAnalyticsServiceImplementor::SetUserProperty(const std::string& propertyName,
                                                          const std::string& propertyValue) {
    FirebaseManager::SetUserProperty(propertyName, propertyValue);
}

void FirebaseAnalyticsServiceImplementor::SetScreenName(const std::string& screenName,
                                                        const std::string& screenClass) {
    FirebaseManager::SetScreenName(screenName, screenClass);
}
// The four remote settings getters add no default and no check of their own; the result for an
// unknown key is the manager's.
float FirebaseAnalyticsServiceImplementor::GetRemoteSettingsFloat(const std::string& key) {
    return FirebaseManager::GetRemoteSettingsFloat(key);
}
int32_t FirebaseAnalyticsServiceImplementor::GetRemoteSettingsInt(const std::string& key) {
    return FirebaseManager::GetRemoteSettingsInt(key);
}
bool FirebaseAnalyticsServiceImplementor::GetRemoteSettingsBool(const std::string& key) {
    return FirebaseManager::GetRemoteSettingsBool(key);
}
std::string FirebaseAnalyticsServiceImplementor::GetRemoteSettingsString(const std::string& key) {
    return FirebaseManager::GetRemoteSettingsString(key);
}
void FirebaseAnalyticsServiceImplementor::SetCrashlyticsUserMetadata(const std::string& dataKey,
                                                                     const std::string& dataValue) {
    FirebaseManager::SetCrashlyticsUserMetadata(dataKey, dataValue);
}
void FirebaseAnalyticsServiceImplementor::SetCrashlyticsUserId(const std::string& userId) {
    FirebaseManager::SetCrashlyticsUserId(userId);
}
void FirebaseAnalyticsServiceImplementor::LogException(const std::exception& exception) {
    FirebaseManager::LogException(exception);
}
// The callback is moved on and not kept, so when and on which thread it runs is up to the manager.
// The same holds for the callbacks below.
void FirebaseAnalyticsServiceImplementor::FetchInstanceId(std::function<void(const std::string&)> callback) {
    FirebaseManager::FetchInstanceId(std::move(callback));
}
bool FirebaseAnalyticsServiceImplementor::IsLoggedIn() {
    return FirebaseManager::IsLoggedIn();
}
void FirebaseAnalyticsServiceImplementor::SignIn(const std::string& token,
                                                 std::function<void(bool)> callback) {
    FirebaseManager::SignIn(token, std::move(callback));
}
void FirebaseAnalyticsServiceImplementor::SetUserData(const std::string& data,
                                                      std::function<void(bool)> callback) {
    FirebaseManager::SetUserData(data, std::move(callback));
}
void FirebaseAnalyticsServiceImplementor::GetUserData(std::function<void(const std::string&)> callback) {
    FirebaseManager::GetUserData(std::move(callback));
}

// Locked because the handler writes the flag under the same mutex. True can be seen before Success
// is reported, while the device id is still being requested.
bool FirebaseAnalyticsServiceImplementor::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return isInitialized_;
}

}  // namespace services
