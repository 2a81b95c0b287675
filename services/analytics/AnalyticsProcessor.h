#pragma once
// The fan-out of analytics events and user properties to the back-ends (bound under IAnalyticsProcessor;
// start-up queue order 1). Its start takes the back-ends from the container's IAnalyticsManagerSettings,
// gives each the device identifier in order, then starts them as a group (framework::ServicesInitializer);
// the back-ends that came up are kept by their own type. The group's result is the queue's: Success (and
// None for no back-ends) completes, Warning and Failed are reported as errors, and Failed stops the queue.
//
// An event goes to every kept back-end (untyped) or to the one of its type (typed), minus those that event
// sampling blocks for the back-end; a typed send to a back-end that is not there is logged and dropped.
// Once the back-ends are up the common session tracker starts.
//
// Threads: back-ends report their start on any thread; the table is guarded, so the main thread's sends and
// the background handlers' user properties read it safely.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/abstractions/IAnalyticsProcessor.h"
#include "framework/abstractions/IEventsSamplingService.h"
#include "framework/services/IInitializableService.h"
#include "framework/services/ServicesInitializer.h"

namespace services {

class AnalyticsProcessor : public framework::ServicesInitializer,
                           public framework::IAnalyticsProcessor,
                           public framework::IInitializableService {
  public:
    static constexpr const char* LogCategory = "Analytics";

    AnalyticsProcessor() = default;
    /// Asynchronous back-end starts run on `pool` (tests).
    explicit AnalyticsProcessor(lang::ThreadPool& pool) : ServicesInitializer(pool) {}

    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    /// Main thread. The device identifier may arrive later; the start follows it on the main thread.
    void Initialize(std::vector<std::shared_ptr<framework::IAnalyticsService>> analyticsServices) override;
    /// The back-end kept under `serviceType` (as that type), or null: logged when none is kept.
    lang::ObjectPtr GetService(const lang::Type& serviceType) override;
    using IAnalyticsProcessor::GetService;
    lang::Event<framework::InitializationStatus>& OnInitialized() override {
        return ServicesInitializer::OnInitialized();
    }

    void SendEvent(const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override;
    void SendEvent(const lang::Type& type, const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetUserProperty(const lang::Type& type, const std::string& propertyName,
                         const std::string& propertyValue) override;

  protected:
    void AfterInitializationCallback(framework::InitializationStatus initializationStatus) override;
    void AvailableServices_OnCollectionChanged(const CollectionChange& change) override;

  private:
    /// Whether sampling lets `name` (an event or a user property) reach the back-end of `type`.
    bool IsAllowed(const lang::Type& type, const std::string& name);
    std::shared_ptr<framework::IAnalyticsService> Find(const lang::Type& type) const;
    std::vector<std::pair<const lang::Type*, std::shared_ptr<framework::IAnalyticsService>>> Kept() const;
    void Start(std::vector<std::shared_ptr<framework::IAnalyticsService>> services,
               const std::string& deviceId);

    mutable std::mutex tableMutex_;
    /// By type, in the order the back-ends reported their start (sends reach them in that order).
    std::vector<std::pair<const lang::Type*, lang::ObjectPtr>> availableAnalyticsServices_;
    std::shared_ptr<framework::IEventsSamplingService> eventsSamplingService_;
    lang::Subscription completion_;
};

void DescribeType(lang::TypeBuilder<AnalyticsProcessor>& t);

}  // namespace services
