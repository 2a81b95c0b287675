/*
 * Starts the analytics back-ends and spreads events and user properties over those that came up.
 * InitializeService subscribes to the result, Initialize asks for the device identifier, Start
 * hands it to the back-ends and the base class starts them. Changes in the set of running
 * back-ends arrive in AvailableServices_OnCollectionChanged, which keeps the table. Sends read
 * that table through Find or Kept, which copy pointers under tableMutex_ and release it before a
 * back-end is called.
 */
#include "services/analytics/AnalyticsProcessor.h"

#include <algorithm>
#include <thread>

#include "framework/abstractions/IAnalyticsManagerSettings.h"
#include "framework/android/DeviceInfo.h"
#include "framework/android/ThreadDispatcher.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/Services.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/Log.h"
#include "services/analytics/CommonGameAnalyticsTracker.h"
#include "services/common/WorkerTasks.h"

namespace services {

using framework::CustomDebug;
using framework::IAnalyticsService;
using framework::InitializationStatus;

void DescribeType(lang::TypeBuilder<AnalyticsProcessor>& t) {
    t.Named("Modules.Analytics.AnalyticsProcessor")
        .Interface<framework::IAnalyticsProcessor>()
        .Interface<framework::IInitializableService>()
        .Attribute(framework::InitQueueServiceAttribute::Key,
                   framework::InitQueueServiceAttribute(1, lang::TypeOf<framework::IAnalyticsProcessor>()));
}

// ============================================================================================ start

void AnalyticsProcessor::InitializeService(host::IServiceContainer& container,
                                           CompleteCallback onCompleteCallback,
                                           ErrorCallback onErrorCallback) {
    auto settings = container.GetService<framework::IAnalyticsManagerSettings>();
    if (!settings) {
        if (onErrorCallback) onErrorCallback(*this, InitializationStatus::Failed);
        return;
    }
    // Subscribed before Initialize, because the group may finish during that call and its result
    // would then be missed. Either callback may be empty; a status other than Warning and Failed
    // counts as completed.
    completion_ = OnInitialized().Subscribe(lang::Delegate<void(InitializationStatus)>(
        [this, onCompleteCallback, onErrorCallback](InitializationStatus status) {
            completion_.Reset();
            if (status == InitializationStatus::Warning || status == InitializationStatus::Failed) {
                if (onErrorCallback) onErrorCallback(*this, status);
            } else if (onCompleteCallback) {
                onCompleteCallback();
            }
        }));
    Initialize(settings->Services());
}

// The answer may come after this call has returned, so the lambda holds its own copy of the list.
// It holds only a bare this, so the processor must still exist when the answer comes.
void AnalyticsProcessor::Initialize(std::vector<std::shared_ptr<IAnalyticsService>> analyticsServices) {
    framework::Scheduler::Instance();  // made here, on the main thread, before an answer from elsewhere needs
                                       // it
    framework::DeviceInfo::RequestDeviceId([this, analyticsServices](const std::string& deviceId) {
        if (framework::ThreadDispatcher::IsMainThread(std::this_thread::get_id()))
            Start(analyticsServices, deviceId);
        else  // the advertising identifier answered on its own thread
            WorkerTasks::PostToMainThread(
                [this, analyticsServices, deviceId] { Start(analyticsServices, deviceId); });
    });
}

void AnalyticsProcessor::Start(std::vector<std::shared_ptr<IAnalyticsService>> services,
                               const std::string& deviceId) {
    // This loop gives every back-end the identifier before the group starts, so none starts ahead
    // of it. Null entries are left out; an empty group still goes to the base class, whose result
    // ends the start.
    std::vector<std::shared_ptr<framework::IInitializable>> group;
    for (const auto& service : services) {
        if (!service) continue;
        service->SetDeviceId(deviceId);
        group.push_back(service);
    }
    ServicesInitializer::Initialize(group);
}

// The status is ignored: the tracker starts for whatever result the base class passes.
void AnalyticsProcessor::AfterInitializationCallback(InitializationStatus) {
    CommonGameAnalyticsTracker::Initialize();
}

// Services that are not analytics back-ends are ignored. The key is the object's registered
// runtime type, not an interface it implements, and this is the type that typed sends and
// GetService have to name.
void AnalyticsProcessor::AvailableServices_OnCollectionChanged(const CollectionChange& change) {
    auto service = std::dynamic_pointer_cast<IAnalyticsService>(change.service);
    if (!service) return;
    lang::ObjectPtr object(service);
    const lang::Type* type = object.RuntimeType();
    if (!type) {
        lang::Log::Error(LogCategory, "An analytics back-end of an unregistered type is left out");
        return;
    }
    // Back-ends may report from different threads, so the search and the change it leads to stay
    // under one lock; otherwise two reports could both find the type missing and both add it.
    std::lock_guard lock(tableMutex_);
    auto kept = std::find_if(availableAnalyticsServices_.begin(), availableAnalyticsServices_.end(),
                             [type](const auto& entry) { return entry.first == type; });
    if (change.action == CollectionChange::Action::Remove) {
        if (kept != availableAnalyticsServices_.end()) availableAnalyticsServices_.erase(kept);
        return;
    }
    if (kept != availableAnalyticsServices_.end()) {
        lang::Log::Error(LogCategory, "A second analytics back-end of type " + type->FullName() +
                                          " is left out; the first one stays");
        return;
    }
    availableAnalyticsServices_.emplace_back(type, object.ToRuntimeType());
}

// ============================================================================================ lookups

lang::ObjectPtr AnalyticsProcessor::GetService(const lang::Type& serviceType) {
    lang::ObjectPtr kept;
    {
        std::lock_guard lock(tableMutex_);
        for (const auto& [type, object] : availableAnalyticsServices_)
            if (type == &serviceType) kept = object;
    }
    if (!kept) {
        CustomDebug::LogErrorFormat("Service with type {0} is empty", serviceType.FullName());
        return {};
    }
    return kept.CastTo(serviceType);
}

// Compares type addresses, so only the exact type matches: asking with a base class or interface
// of a kept back-end finds nothing.
std::shared_ptr<IAnalyticsService> AnalyticsProcessor::Find(const lang::Type& type) const {
    std::lock_guard lock(tableMutex_);
    for (const auto& [kept, object] : availableAnalyticsServices_)
        if (kept == &type) return object.As<IAnalyticsService>();
    return nullptr;
}

// A copy of the table for the untyped sends. Looping over the table itself would hold the lock
// during the back-end calls, and a back-end that came back into Find on the same thread would lock
// a non-recursive mutex twice.
std::vector<std::pair<const lang::Type*, std::shared_ptr<IAnalyticsService>>> AnalyticsProcessor::Kept()
    const {
    std::lock_guard lock(tableMutex_);
    std::vector<std::pair<const lang::Type*, std::shared_ptr<IAnalyticsService>>> kept;
    for (const auto& [type, object] : availableAnalyticsServices_)
        kept.emplace_back(type, object.As<IAnalyticsService>());
    return kept;
}

// Blocks a name only when a sampling service is bound, blocking is on for the back-end and its
// list holds the name. With blocking on and a list of "a" and "b", "a" gives false and "c" gives
// true; with blocking off both give true.
bool AnalyticsProcessor::IsAllowed(const lang::Type& type, const std::string& name) {
    // Looked up until found and then kept, so a sampling service bound late takes effect from the
    // next send.
    if (!eventsSamplingService_) eventsSamplingService_ = framework::Services::EventsSamplingService();
    if (!eventsSamplingService_) return true;
    const std::string module = type.FullName();
    if (!eventsSamplingService_->IsBlockingEventsEnabledForModule(module)) return true;
    const auto blocked = eventsSamplingService_->FindBlockedEventsListForModule(module);
    return std::find(blocked.begin(), blocked.end(), name) == blocked.end();
}

// ============================================================================================ sends

void AnalyticsProcessor::SendEvent(const std::string& eventName,
                                   const framework::OptionalEventParameters& parameters) {
    for (const auto& [type, service] : Kept())
        if (service && IsAllowed(*type, eventName)) service->SendEvent(eventName, parameters);
}

void AnalyticsProcessor::SendEvent(const lang::Type& type, const std::string& eventName,
                                   const framework::OptionalEventParameters& parameters) {
    // Sampling comes first: a blocked name is dropped without a log, even when the back-end is not
    // there.
    if (!IsAllowed(type, eventName)) return;
    if (auto service = Find(type)) {
        service->SendEvent(eventName, parameters);
        return;
    }
    CustomDebug::LogError(lang::Format("Can't send event to service with type {0}. ", type.FullName()) +
                          "Service is not available");
}

// Property names are checked against the same blocked list as event names, separately for each
// back-end.
void AnalyticsProcessor::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    for (const auto& [type, service] : Kept())
        if (service && IsAllowed(*type, propertyName)) service->SetUserProperty(propertyName, propertyValue);
}

void AnalyticsProcessor::SetUserProperty(const lang::Type& type, const std::string& propertyName,
                                         const std::string& propertyValue) {
    if (!IsAllowed(type, propertyName)) return;
    if (auto service = Find(type)) {
        service->SetUserProperty(propertyName, propertyValue);
        return;
    }
    CustomDebug::LogError(lang::Format("Can't set property in service with type {0}. ", type.FullName()) +
                          "Service is not available");
}

}  // namespace services
