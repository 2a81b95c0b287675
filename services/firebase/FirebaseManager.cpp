/*
 * Keeps one process-wide table from feature interface to the module serving it, and runs the
 * start-up of those modules. The mutex in State is held while the table or the consent flag is
 * read or changed and released before a module's own method runs, so a module or its listeners may
 * call back in. SetUserConsent has to come before Initialize, which settles the analytics module,
 * sorts the list and hands it to StartGroup; that works through the list group by group. The
 * forwarders look their module up again for each call.
 */
#include "services/firebase/FirebaseManager.h"

#include <algorithm>
#include <mutex>

#include "framework/scheduling/Scheduler.h"
#include "framework/util/StaticState.h"
#include "host/reflection/MemberDeclaration.h"
#include "platform/lang/Log.h"
#include "services/common/WorkerTasks.h"
#include "services/firebase/FirebaseModules.h"
#include "services/firebase/QroFirebaseSettings.h"

namespace services {

namespace {

using Table = std::vector<std::pair<std::type_index, std::shared_ptr<IFirebaseModule>>>;

// The mutex guards the table and the consent flag; the event is handed out by reference without
// it.
struct State {
    std::mutex mutex;
    Table table;
    bool isConsentSpecified = false;
    lang::Event<> onInitialize;
};

State& Get() {
    // Built on the first call, which the language makes thread-safe, so it does not depend on the
    // order in which other statics are set up.
    static State state;
    return state;
}

template <class I, class M>
std::pair<std::type_index, std::shared_ptr<IFirebaseModule>> Entry() {
    return {std::type_index(typeid(I)), std::make_shared<M>()};
}

/// The table, built on first use. Call with the lock held.
Table& TableLocked(State& s) {
    // An empty table means first use or the first use after ResetStatics, so the reset is
    // registered again with each build.
    if (s.table.empty()) {
        framework::StaticState::Register(&FirebaseManager::ResetStatics);
        s.table = {Entry<IFirebaseAnalytics, FirebaseAnalyticsImplementation>(),
                   Entry<IFirebaseAuthentication, FirebaseAuthenticationDummy>(),
                   Entry<IFirebaseCrashlytics, FirebaseCrashlyticsImplementation>(),
                   Entry<IFirebaseDatabase, FirebaseDatabaseDummy>(),
                   Entry<IFirebaseInitialization, FirebaseInitializationImplementation>(),
                   Entry<IFirebaseRemoteConfig, FirebaseRemoteConfigDummy>(),
                   Entry<IFirebaseInstallations, FirebaseInstallationsDummy>()};
    }
    return s.table;
}

}  // namespace

std::vector<std::pair<std::type_index, std::shared_ptr<IFirebaseModule>>> FirebaseManager::FirebaseModules() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    // The copy is made before the lock is released; the modules themselves are shared with the
    // table.
    return TableLocked(s);
}

std::shared_ptr<IFirebaseModule> FirebaseManager::Module(const std::type_index& feature) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    for (const auto& [type, module] : TableLocked(s))
        if (type == feature) return module;
    return nullptr;
}

lang::Event<>& FirebaseManager::OnInitialize() {
    return Get().onInitialize;
}

void DescribeType(lang::TypeBuilder<FirebaseManager>& t) {
    t.Named("Modules.Firebase.FirebaseManager");
    // The privacy manager hands the consent to its receivers by name.
    host::MemberDeclaration<FirebaseManager>(t).StaticMethod(
        "SetUserConsent", &FirebaseManager::SetUserConsent, {"isConsentAvailable"});
}

bool FirebaseManager::IsConsentSpecified() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.isConsentSpecified;
}

void FirebaseManager::SetUserConsent(bool isConsentAvailable) {
    // Done before the lock is taken: GetModule locks the same non-recursive mutex and would
    // deadlock under it. Setting the flag last also means that once Initialize sees it, the module
    // has had its answer.
    if (auto analytics = GetModule<IFirebaseAnalytics>()) analytics->SetUserConsent(isConsentAvailable);
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.isConsentSpecified = true;
}

bool FirebaseManager::Initialize(std::shared_ptr<QroFirebaseSettings> settings) {
    State& s = Get();
    // The modules are copied out under the lock and started after it. An Initialize may raise
    // events whose listeners call a forwarder, which needs the mutex.
    auto sorted = std::make_shared<Modules>();
    {
        std::lock_guard lock(s.mutex);
        if (!s.isConsentSpecified) {
            lang::Log::Error(LogCategory, ConsentMissingMessage);
            return false;
        }
        Table& table = TableLocked(s);
        // Missing settings count as game analytics off. The replacement stays in the table until
        // ResetStatics, and forwarders called from here on reach it.
        if (!settings || !settings->ShouldSendGameAnalytics())
            for (auto& [type, module] : table)
                if (type == std::type_index(typeid(IFirebaseAnalytics)))
                    module = std::make_shared<FirebaseAnalyticsAttribution>();
        for (const auto& entry : table) sorted->push_back(entry.second);
    }
    framework::Scheduler::Instance();  // the groups continue through it; made here, on the main thread
    // Highest priority first, with equal ones left in table order. The default table has
    // priorities 0, 0, 0, 0, 100, 0, 0, so the dependency check moves to the front and the other
    // six follow as they stood.
    std::stable_sort(sorted->begin(), sorted->end(), [](const auto& a, const auto& b) {
        return a->InitializationPriority() > b->InitializationPriority();
    });
    // True tells the caller that the start has begun; its end is told by OnInitialize.
    StartGroup(std::move(sorted), 0, std::move(settings));
    return true;
}

void FirebaseManager::StartGroup(std::shared_ptr<Modules> sorted, size_t index,
                                 std::shared_ptr<QroFirebaseSettings> settings) {
    // With the default seven modules the calls come with index 0 (the check alone), 1 (the other
    // six) and 7, which is past the end and raises the event. No lock is held here, so handlers
    // may use the manager.
    if (index >= sorted->size()) {
        Get().onInitialize.Raise();
        return;
    }
    std::vector<lang::Task<>> tasks;
    size_t next = index;
    const int32_t priority = (*sorted)[index]->InitializationPriority();
    while (next < sorted->size() && (*sorted)[next]->InitializationPriority() == priority)
        tasks.push_back((*sorted)[next++]->Initialize(settings));
    // A fault is logged and the next group still starts, so one failing module does not keep
    // OnInitialize from being raised. The captured pointers keep the list and the settings alive
    // between groups.
    lang::Task<>::WhenAll(std::move(tasks)).ContinueWith([sorted, next, settings](const lang::Task<>& group) {
        if (group.IsFaulted()) lang::Log::Error(LogCategory, "A Firebase module failed to start");
        WorkerTasks::PostToMainThread([sorted, next, settings] { StartGroup(sorted, next, settings); });
    });
}

// ============================================================================================ forwarders

void FirebaseManager::LogEvent(const std::string& name, const std::optional<FirebaseParameters>& parameters) {
    // The lock covers the lookup only. The shared pointer keeps the module alive for the call,
    // even if Initialize replaces it or ResetStatics clears the table meanwhile.
    if (auto m = GetModule<IFirebaseAnalytics>()) m->LogEvent(name, parameters);
}
void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (auto m = GetModule<IFirebaseAnalytics>()) m->SetUserProperty(name, value);
}
void FirebaseManager::SetScreenName(const std::string& screenName, const std::string& screenClass) {
    if (auto m = GetModule<IFirebaseAnalytics>()) m->SetScreenName(screenName, screenClass);
}
void FirebaseManager::SetUserId(const std::string& id) {
    if (auto m = GetModule<IFirebaseAnalytics>()) m->SetUserId(id);
}
float FirebaseManager::GetRemoteSettingsFloat(const std::string& key) {
    auto m = GetModule<IFirebaseRemoteConfig>();
    return m ? m->GetRemoteSettingsFloat(key) : 0.0f;
}
int32_t FirebaseManager::GetRemoteSettingsInt(const std::string& key) {
    auto m = GetModule<IFirebaseRemoteConfig>();
    return m ? m->GetRemoteSettingsInt(key) : 0;
}
bool FirebaseManager::GetRemoteSettingsBool(const std::string& key) {
    auto m = GetModule<IFirebaseRemoteConfig>();
    return m && m->GetRemoteSettingsBool(key);
}
std::string FirebaseManager::GetRemoteSettingsString(const std::string& key) {
    auto m = GetModule<IFirebaseRemoteConfig>();
    return m ? m->GetRemoteSettingsString(key) : std::string();
}
bool FirebaseManager::IsLoggedIn() {
    auto m = GetModule<IFirebaseAuthentication>();
    return m && m->IsLoggedIn();
}
void FirebaseManager::SignIn(const std::string& token, std::function<void(bool)> callback) {
    // Without a module the callback is dropped uncalled, unlike the dummy, which answers false.
    if (auto m = GetModule<IFirebaseAuthentication>()) m->SignIn(token, std::move(callback));
}
void FirebaseManager::SetUserData(const std::string& data, std::function<void(bool)> callback) {
    if (auto m = GetModule<IFirebaseDatabase>()) m->SetUserData(data, std::move(callback));
}
void FirebaseManager::GetUserData(std::function<void(const std::string&)> callback) {
    if (auto m = GetModule<IFirebaseDatabase>()) m->GetUserData(std::move(callback));
}
void FirebaseManager::SetCrashlyticsUserMetadata(const std::string& key, const std::string& value) {
    if (auto m = GetModule<IFirebaseCrashlytics>()) m->SetUserMetadata(key, value);
}
void FirebaseManager::SetCrashlyticsUserId(const std::string& id) {
    if (auto m = GetModule<IFirebaseCrashlytics>()) m->SetUserId(id);
}
void FirebaseManager::LogException(const std::exception& exception) {
    if (auto m = GetModule<IFirebaseCrashlytics>()) m->LogException(exception);
}
void FirebaseManager::FetchInstanceId(std::function<void(const std::string&)> callback) {
    if (auto m = GetModule<IFirebaseInstallations>()) m->FetchInstanceId(std::move(callback));
}

// Subscribers of OnInitialize are kept. Consent has to be given again before the next Initialize,
// and a start still under way goes on with its own list of modules.
void FirebaseManager::ResetStatics() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.table.clear();
    s.isConsentSpecified = false;
}

}  // namespace services
