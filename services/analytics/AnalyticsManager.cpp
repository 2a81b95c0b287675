/*
 * Passes events and user properties on to the analytics processor, or keeps them as records while
 * none is bound. Each single send asks the container afresh, since the processor may appear at any
 * time: without one, the record goes through Cache to Append, which writes the whole list to the
 * preference store; with one, waiting records are replayed first and the new send follows, so the
 * order of calls is kept. Events and user properties have separate lists, and sending one kind
 * does not replay the other.
 */
#include "services/analytics/AnalyticsManager.h"

#include <mutex>

#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "services/analytics/AnalyticsManagerSettings.h"

namespace services {

namespace {

using framework::CustomPlayerPrefs;

std::mutex instanceMutex;
std::shared_ptr<framework::IAnalyticsManager> instance;

/// The back-end a stored record names, or null (logged) when this program has no such type.
const lang::Type* TypeOfRecord(const std::string& name, const std::string& what) {
    const lang::Type* type = lang::TypeRegistry::Find(name);
    if (!type)
        lang::Log::Warning(AnalyticsManager::LogCategory,
                           "A cached " + what + " names the unknown back-end " + name + "; it is dropped");
    return type;
}

// Adds one record and rewrites the whole stored list, so that memory and store hold the same
// records. With 500 records held, the new one makes 501, the first is erased and 500 are stored;
// one erase is enough for a list within the limit, because a call adds only one.
template <class Record>
void Append(std::vector<Record>& list, Record record, std::string_view key, const std::string& what) {
    list.push_back(std::move(record));
    if (list.size() > AnalyticsManager::MaxCachedRecords) {
        lang::Log::Warning(AnalyticsManager::LogCategory,
                           "The analytics cache " + std::string(key) + " holds " +
                               std::to_string(AnalyticsManager::MaxCachedRecords) + " records; the oldest " +
                               what + " is dropped");
        list.erase(list.begin());
    }
    CustomPlayerPrefs::SetObjectValue(key, list, false);
}

}  // namespace

void DescribeType(lang::TypeBuilder<AnalyticsManager>& t) {
    t.Named("Modules.Analytics.AnalyticsManager")
        .Interface<framework::IAnalyticsManager>()
        .Attribute(framework::InitQueueServiceAttribute::Key,
                   framework::InitQueueServiceAttribute(-999, lang::TypeOf<framework::IAnalyticsManager>()));
}

void DescribeType(lang::TypeBuilder<AnalyticsManager::CachedEvent>& t) {
    using R = AnalyticsManager::CachedEvent;
    // These field names describe the record as it is stored; after renaming one, records already
    // waiting on a device would no longer match.
    t.Named("Modules.Analytics.AnalyticsManager+CachedEvent")
        .Field("type", &R::type)
        .Field("eventName", &R::eventName)
        .Field("parameters", &R::parameters);
}

void DescribeType(lang::TypeBuilder<AnalyticsManager::CachedUserProperty>& t) {
    using R = AnalyticsManager::CachedUserProperty;
    t.Named("Modules.Analytics.AnalyticsManager+CachedUserProperty")
        .Field("type", &R::type)
        .Field("name", &R::name)
        .Field("value", &R::value);
}

void DescribeType(lang::TypeBuilder<AnalyticsManagerSettings>& t) {
    t.Named("Modules.Analytics.AnalyticsManagerSettings").Interface<framework::IAnalyticsManagerSettings>();
}

std::shared_ptr<framework::IAnalyticsManager> AnalyticsManager::Instance() {
    // The lock is held during Register, and ResetStatics takes the same mutex, so the reset must
    // not run from inside this block. A null answer from the container is not kept: the next call
    // asks again.
    std::lock_guard lock(instanceMutex);
    if (!instance) {
        framework::StaticState::Register(&AnalyticsManager::ResetStatics);
        instance = framework::Services::AnalyticsManager();
    }
    return instance;
}

/// The stored list under `key`; text neither reader takes gives an empty list, with a warning.
template <class Record>
static std::vector<Record> ReadCache(std::string_view key) {
    // Runs while the constructor sets up its members, so an error caught here costs the old
    // records but not the manager. The unreadable text stays under its key until a new record
    // overwrites it or a replay deletes it.
    try {
        return CustomPlayerPrefs::GetObjectValue<std::vector<Record>>(key);
    } catch (const std::exception& e) {
        lang::Log::Warning(AnalyticsManager::LogCategory, "The analytics cache " + std::string(key) +
                                                              " cannot be read (" + e.what() +
                                                              "); it starts empty");
        return {};
    }
}

AnalyticsManager::AnalyticsManager()
    : cachedEvents_(ReadCache<CachedEvent>(AnalyticsEventCache)),
      cachedUserProperties_(ReadCache<CachedUserProperty>(AnalyticsPropertyCache)) {}

// ============================================================================================ events

void AnalyticsManager::SendEvent(const std::string& eventName,
                                 const framework::OptionalEventParameters& parameters) {
    auto processor = framework::Services::AnalyticsProcessor();
    if (!processor) {
        Cache(CachedEvent{std::nullopt, eventName, parameters});
        return;
    }
    if (!cachedEvents_.empty()) ReplayEvents(*processor);
    processor->SendEvent(eventName, parameters);
}

void AnalyticsManager::SendEvent(const lang::Type& type, const std::string& eventName,
                                 const framework::OptionalEventParameters& parameters) {
    auto processor = framework::Services::AnalyticsProcessor();
    if (!processor) {
        Cache(CachedEvent{type.FullName(), eventName, parameters});
        return;
    }
    ReplayEvents(*processor);
    processor->SendEvent(type, eventName, parameters);
}

void AnalyticsManager::SendEvent(const std::vector<const lang::Type*>& types, const std::string& eventName,
                                 const framework::OptionalEventParameters& parameters) {
    // Each type is a send of its own: three types without a processor make three records and three
    // writes of the store, and a type listed twice is sent twice. Null entries are skipped.
    for (const lang::Type* type : types)
        if (type) SendEvent(*type, eventName, parameters);
}

void AnalyticsManager::Cache(CachedEvent record) {
    // Taken before the record is moved from, because Append needs the name for its warning.
    const std::string what = "event " + record.eventName;
    Append(cachedEvents_, std::move(record), AnalyticsEventCache, what);
}

void AnalyticsManager::ReplayEvents(framework::IAnalyticsProcessor& processor) {
    // The records leave the member before the first send, so a back-end that sends through this
    // manager again finds none waiting and does not replay them a second time. The clear() is
    // there because a moved-from vector is not guaranteed to be empty.
    std::vector<CachedEvent> records = std::move(cachedEvents_);
    cachedEvents_.clear();
    for (const CachedEvent& record : records) {
        if (!record.type) {
            processor.SendEvent(record.eventName, record.parameters);
        } else if (const lang::Type* type = TypeOfRecord(*record.type, "event")) {
            processor.SendEvent(*type, record.eventName, record.parameters);
        }
    }
    // Deleted only after the loop: if the process ends midway, the stored list is still whole and
    // the next run replays it, including the records already sent.
    CustomPlayerPrefs::DeleteKey(AnalyticsEventCache);
}

// ============================================================================================ user
// properties

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    auto processor = framework::Services::AnalyticsProcessor();
    if (!processor) {
        Cache(CachedUserProperty{std::nullopt, name, value});
        return;
    }
    if (!cachedUserProperties_.empty()) ReplayUserProperties(*processor);
    processor->SetUserProperty(name, value);
}

void AnalyticsManager::SetUserProperty(const lang::Type& type, const std::string& name,
                                       const std::string& value) {
    auto processor = framework::Services::AnalyticsProcessor();
    if (!processor) {
        Cache(CachedUserProperty{type.FullName(), name, value});
        return;
    }
    ReplayUserProperties(*processor);
    processor->SetUserProperty(type, name, value);
}

void AnalyticsManager::SetUserProperty(const std::vector<const lang::Type*>& types, const std::string& name,
                                       const std::string& value) {
    for (const lang::Type* type : types)
        if (type) SetUserProperty(*type, name, value);
}

void AnalyticsManager::Cache(CachedUserProperty record) {
    const std::string what = "user property " + record.name;
    Append(cachedUserProperties_, std::move(record), AnalyticsPropertyCache, what);
}

// Works as ReplayEvents does. The order matters here too, since a property set twice has to end
// with its later value.
void AnalyticsManager::ReplayUserProperties(framework::IAnalyticsProcessor& processor) {
    std::vector<CachedUserProperty> records = std::move(cachedUserProperties_);
    cachedUserProperties_.clear();
    for (const CachedUserProperty& record : records) {
        if (!record.type) {
            processor.SetUserProperty(record.name, record.value);
        } else if (const lang::Type* type = TypeOfRecord(*record.type, "user property")) {
            processor.SetUserProperty(*type, record.name, record.value);
        }
    }
    CustomPlayerPrefs::DeleteKey(AnalyticsPropertyCache);
}

// Makes the next Instance call look the manager up again; whoever still holds the old shared
// pointer keeps that object alive.
void AnalyticsManager::ResetStatics() {
    std::lock_guard lock(instanceMutex);
    instance.reset();
}

}  // namespace services
