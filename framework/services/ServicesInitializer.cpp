/*
 * Brings up groups of back-ends and reports one result when none is pending. Initialize records
 * the group in a Run, Continue walks through it, and StartSynchronously subscribes to each
 * back-end and starts it, on the calling thread or on a pool thread. Reports come back through
 * HandleResult, which updates the pending and available lists under the lock; the report that
 * empties the pending list leads to PostResult and then DeliverResult. The pending list and
 * failure flag belong to the initialiser, not to a Run, so overlapping groups share them.
 */
#include "framework/services/ServicesInitializer.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "framework/scheduling/Scheduler.h"
#include "framework/services/Services.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/TypeNames.h"
#include "platform/lang/StringFormat.h"
#include "platform/lang/Task.h"
#include "platform/lang/TypeRegistry.h"

namespace framework {
namespace {

/// The back-end's full class name: the registered one, else the C++ one.
std::string ClassName(const IInitializable& service) {
    // typeid on a reference to a polymorphic object gives its dynamic class, so the concrete
    // back-end is named, not the interface.
    if (const lang::Type* t = lang::TypeRegistry::Find(typeid(service))) return t->FullName();
    return DemangledName(typeid(service));
}

void LogStartFailure(const std::string& taskId, const std::exception_ptr& error) {
    // No stack trace is kept for C++ exceptions, so that part of the text stays empty.
    CustomDebug::Log(lang::Format("Task {0} Exception Message", taskId) + " " +
                     lang::ExceptionMessage(error) + "with StackTrace ");
}

}  // namespace

// Progress of one Initialize call. It is shared because the continuation of an asynchronous start
// still needs it after Initialize has returned; `next` is the index of the back-end to start next.
struct ServicesInitializer::Run {
    std::vector<std::shared_ptr<IInitializable>> services;
    size_t next = 0;
    bool setConsent = false;
};

ServicesInitializer::ServicesInitializer() : ServicesInitializer(lang::ThreadPool::Default()) {}

ServicesInitializer::ServicesInitializer(lang::ThreadPool& pool) : pool_(pool) {}

ServicesInitializer::~ServicesInitializer() {
    // HandleResult holds the same lock, so a report being handled finishes before the
    // subscriptions are cleared.
    std::lock_guard lock(serviceInitializationLock_);
    subscriptions_.clear();
}

std::vector<std::shared_ptr<IInitializable>> ServicesInitializer::AvailableServices() const {
    std::lock_guard lock(serviceInitializationLock_);
    // Returns a copy made under the lock, so the caller can walk through it while reports change
    // the original.
    return availableServices_;
}

void ServicesInitializer::Initialize(const std::vector<std::shared_ptr<IInitializable>>& services) {
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        onInitialized_.Raise(InitializationStatus::None);
        return;
    }
    Scheduler::Instance();  // made here, on the main thread, before any report needs it
    auto run = std::make_shared<Run>();
    {
        std::lock_guard lock(serviceInitializationLock_);
        // All back-ends become pending before the first one starts. Otherwise a back-end that
        // reports from inside its start would empty the list and end the group early. Nulls and
        // repeats are dropped: {A, null, A, B} becomes {A, B}.
        for (const auto& service : services) {
            if (!service) continue;
            if (std::find(initializingServices_.begin(), initializingServices_.end(), service) !=
                    initializingServices_.end() ||
                std::find(run->services.begin(), run->services.end(), service) != run->services.end())
                continue;
            run->services.push_back(service);
            initializingServices_.push_back(service);
        }
    }
    if (run->services.empty()) return;
    // Decided once per group; a privacy manager registered while the group is starting does not
    // change it.
    run->setConsent = Services::PrivacyManager() == nullptr;
    Continue(run);
}

// Starts back-ends until one is asynchronous, then returns and is called again when that start has
// ended. With A, B, C and only B asynchronous, the first call starts A and B and leaves `next` at
// 2, and the second call starts C.
void ServicesInitializer::Continue(const std::shared_ptr<Run>& run) {
    while (run->next < run->services.size()) {
        std::shared_ptr<IInitializable> service = run->services[run->next++];
        if (!service->IsAsyncInitializationEnabled()) {
            try {
                StartSynchronously(service, run->setConsent);
            } catch (...) {
                // A back-end that reported before it threw is no longer pending, so its first
                // result stands and only the log entry is added.
                HandleResult(service.get(), InitializationStatus::Failed);
                LogStartFailure("", std::current_exception());
            }
            continue;
        }
        try {
            // Runs on the calling thread, before the pool gets the start; synchronous back-ends do
            // not get this call.
            service->PreInitialize();
        } catch (...) {
            HandleResult(service.get(), InitializationStatus::Failed);
            LogStartFailure("", std::current_exception());
            continue;
        }
        bool setConsent = run->setConsent;
        lang::Task<> start = lang::Task<>::Run(
            [this, service, setConsent] { StartSynchronously(service, setConsent); }, pool_);
        // Held weakly so that a waiting continuation does not keep the token alive; its expiry
        // tells that the initialiser is gone.
        std::weak_ptr<int> alive = alive_;
        start.ContinueWith([this, alive, run, service](const lang::Task<>& done) {
            if (alive.expired()) return;
            if (done.IsFaulted()) {
                HandleResult(service.get(), InitializationStatus::Failed);
                // The task wraps what was thrown in an aggregate; its first inner exception is the
                // one logged.
                std::exception_ptr error = done.Exception()->InnerExceptions().empty()
                                               ? nullptr
                                               : done.Exception()->InnerExceptions().front();
                LogStartFailure(std::to_string(done.Id()), error);
            }
            // The next back-end starts on the main thread.
            Scheduler::Instance()->CallMethodWithDelay(
                std::shared_ptr<int>(alive.lock()), [this, run] { Continue(run); }, 0.0f, false);
        });
        return;
    }
}

void ServicesInitializer::StartSynchronously(const std::shared_ptr<IInitializable>& service,
                                             bool setConsent) {
    if (setConsent) service->SetUserConsent(true);
    {
        // Subscribed before the start, so a report made from inside the back-end's Initialize is
        // heard. The lock ends with this block: a start that waits for another thread's report
        // would otherwise block that thread in HandleResult.
        std::lock_guard lock(serviceInitializationLock_);
        subscriptions_.push_back(service->OnServiceInitialized().Subscribe(
            lang::Delegate<void(IInitializable*, InitializationStatus)>(this,
                                                                        &ServicesInitializer::HandleResult)));
    }
    service->Initialize();
}

void ServicesInitializer::HandleResult(IInitializable* service, InitializationStatus status) {
    std::lock_guard lock(serviceInitializationLock_);
    auto pending = std::find_if(initializingServices_.begin(), initializingServices_.end(),
                                [&](const std::shared_ptr<IInitializable>& s) { return s.get() == service; });
    if (pending == initializingServices_.end()) return;  // not pending: a second report, ignored
    // Own reference, because the list entry is erased below while the back-end is still needed.
    // The hook also runs before that erase, and may call AvailableServices() because the lock is
    // recursive.
    std::shared_ptr<IInitializable> shared = *pending;
    if (status == InitializationStatus::Failed) {
        isAnyServiceInitializationFailed_ = true;
        CustomDebug::LogError(lang::Format("Service {0} initialized ", ClassName(*service)) +
                              lang::Format("with status {0}", InitializationStatusName(status)));
        // Finds something only when the back-end came up in an earlier group and has failed on
        // being started again.
        auto available = std::find(availableServices_.begin(), availableServices_.end(), shared);
        if (available != availableServices_.end()) {
            availableServices_.erase(available);
            AvailableServices_OnCollectionChanged({CollectionChange::Action::Remove, shared});
        }
    } else {
        availableServices_.push_back(shared);
        AvailableServices_OnCollectionChanged({CollectionChange::Action::Add, shared});
    }
    // Searched again rather than reusing `pending`: a hook that calls Initialize can grow the list
    // and invalidate the iterator.
    initializingServices_.erase(
        std::find(initializingServices_.begin(), initializingServices_.end(), shared));
    // With A and B pending, A's success leaves B and stops here. B's failure then sets the flag
    // and empties the list, so Failed is posted and the flag cleared.
    if (!initializingServices_.empty()) return;
    InitializationStatus overall =
        isAnyServiceInitializationFailed_ ? InitializationStatus::Failed : InitializationStatus::Success;
    isAnyServiceInitializationFailed_ = false;  // the next group counts its own failures
    PostResult(overall);
}

void ServicesInitializer::PostResult(InitializationStatus status) {
    std::weak_ptr<int> alive = alive_;
    // The status is captured by value, so a group started before delivery cannot alter this
    // result.
    Scheduler::Instance()->CallMethodWithDelay(
        alive_,
        [this, alive, status] {
            if (!alive.expired()) DeliverResult(status);
        },
        0.0f, false);
}

void ServicesInitializer::DeliverResult(InitializationStatus status) {
    BeforeInitializationCallback(status);
    onInitialized_.Raise(status);
    AfterInitializationCallback(status);
}

}  // namespace framework
