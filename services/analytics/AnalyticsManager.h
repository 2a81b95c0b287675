#pragma once
// The analytics facade every sender calls (bound under IAnalyticsManager; start-up queue order -999). Until
// the analytics processor is bound, events and user properties are kept in the preference store (keys
// "analytics_event_cache" and "analytics_property_cache", a JSON array of records each), and they survive a
// restart; the first send after the processor is there replays them in order, just before itself, and
// deletes the key. A typed send replays (and deletes the key, which saves the store) every time.
//
// A record names its back-end by the back-end's full type name, which the replay looks up in the type
// registry. Each cache keeps at most MaxCachedRecords records: beyond that the oldest is dropped with a
// warning, so a processor that never comes cannot grow the store without bound. Main thread.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/abstractions/IAnalyticsManager.h"
#include "framework/abstractions/IAnalyticsProcessor.h"

namespace services {

class AnalyticsManager : public framework::IAnalyticsManager {
  public:
    static constexpr std::string_view AnalyticsEventCache = "analytics_event_cache";
    static constexpr std::string_view AnalyticsPropertyCache = "analytics_property_cache";
    static constexpr size_t MaxCachedRecords = 500;
    static constexpr const char* LogCategory = "Analytics";

    struct CachedEvent {
        std::optional<std::string> type;  ///< the back-end's full type name; none for every back-end
        std::string eventName;
        framework::OptionalEventParameters parameters;
    };
    struct CachedUserProperty {
        std::optional<std::string> type;
        std::string name;
        std::string value;
    };

    /// The IAnalyticsManager bound in the container, found on first use and kept (null until then).
    static std::shared_ptr<framework::IAnalyticsManager> Instance();

    /// Reads both caches.
    AnalyticsManager();

    void SendEvent(const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override;
    void SendEvent(const lang::Type& type, const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override;
    void SendEvent(const std::vector<const lang::Type*>& types, const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserProperty(const lang::Type& type, const std::string& name, const std::string& value) override;
    void SetUserProperty(const std::vector<const lang::Type*>& types, const std::string& name,
                         const std::string& value) override;

    const std::vector<CachedEvent>& CachedEvents() const { return cachedEvents_; }
    const std::vector<CachedUserProperty>& CachedUserProperties() const { return cachedUserProperties_; }

  private:
    void Cache(CachedEvent record);
    void Cache(CachedUserProperty record);
    void ReplayEvents(framework::IAnalyticsProcessor& processor);
    void ReplayUserProperties(framework::IAnalyticsProcessor& processor);
    static void ResetStatics();

    std::vector<CachedEvent> cachedEvents_;
    std::vector<CachedUserProperty> cachedUserProperties_;
};

void DescribeType(lang::TypeBuilder<AnalyticsManager>& t);
void DescribeType(lang::TypeBuilder<AnalyticsManager::CachedEvent>& t);
void DescribeType(lang::TypeBuilder<AnalyticsManager::CachedUserProperty>& t);

}  // namespace services
