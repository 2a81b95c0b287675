/*
 * Registers what the services need, then drives the framework's start-up queue and reports its end
 * through one event. Initialize does the registrations first and attaches the queue's handlers
 * before applying the configuration. While the queue runs, one handler watches for the store
 * manager to start the catalogue; on completion the advertising listeners are set up and
 * OnServicesInitialized is raised, which Game waits for.
 */
#include "game/shell/startup/ServiceInitialization.h"

#include <string>

#include "framework/services/InitializationQueue.h"
#include "framework/services/InitializationQueueConfiguration.h"
#include "framework/services/Services.h"
#include "framework/storage/DataStateService.h"
#include "framework/util/CustomDebug.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/shell/advertising/AdvertisingNecessaryGameData.h"
#include "game/shell/advertising/AdvertisingStartup.h"
#include "game/shell/store/IAPs.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"
#include "services/analytics/AnalyticsManagerSettings.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "services/attribution/AppsFlyerCrossPromoTracker.h"
#include "services/attribution/QroAppsFlyerSettings.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "services/firebase/QroFirebaseSettings.h"
#include "services/store/PurchaseAnalyticsParameters.h"
#include "services/store/StoreTypes.h"

namespace game {

namespace {

// The type can be null, so a fallback text keeps the log lines readable.
std::string ServiceName(const lang::ObjectPtr& service) {
    const lang::Type* type = service.RuntimeType();
    return type ? type->FullName() : "an unnamed service";
}

}  // namespace

// Made in the constructor so that AbTestData returns a record even before Initialize is called.
ServiceInitialization::ServiceInitialization() : inGameAbTestData_(std::make_shared<InGameAbTestData>()) {}

void ServiceInitialization::Initialize() {
    using framework::CustomDebug;
    services::RegisterAnalyticsTypes();
    auto analytics = std::make_shared<services::AnalyticsManagerSettings>(
        std::vector<std::shared_ptr<framework::IAnalyticsService>>{
            std::make_shared<services::AppsFlyerAnalyticsServiceImplementor>(
                services::QroAppsFlyerSettings::GetAppsFlyerSettings()),
            std::make_shared<services::FirebaseAnalyticsServiceImplementor>(
                services::QroFirebaseSettings::Instance())});
    auto necessaryInfo = std::make_shared<AdvertisingNecessaryGameData>();
    // Made and let go: nothing starts the cross-promotion tracking.
    { services::AppsFlyerCrossPromoTracker tracker; }
    framework::Services::CreateServiceSingleton<framework::IAnalyticsManagerSettings,
                                                services::AnalyticsManagerSettings>(analytics);
    // The mediation service and the simulated network, the necessary info and the A/B record.
    AdvertisingStartup::Register(necessaryInfo, inGameAbTestData_);
    RegisterPurchaseAnalyticsParameters();

    // Game starts the application from the completion event, so on this path it stays on the
    // splash.
    if (!framework::InitializationQueueConfiguration::DoesInstanceExist()) {
        lang::Log::Warning("startup", "No start-up queue configuration: the services do not start");
        return;
    }
    auto configuration = framework::InitializationQueueConfiguration::Instance();
    framework::InitializationQueue& queue = framework::InitializationQueue::Instance();
    // Shared by the handlers below, which outlive this call; a local counter would be gone by the
    // time they run.
    auto done = std::make_shared<size_t>(0);
    queue.OnServicePreInit().Add(
        [](lang::ObjectPtr service) { CustomDebug::Log("Start-up: initializing " + ServiceName(service)); });
    queue.OnServicePostInit().Add(
        [done] { CustomDebug::Log(lang::Format("Start-up: {0} services ready", ++*done)); });
    WatchQueueForTheCatalogue(queue);
    // A Warning gets only the debug line; other statuses reported here are also logged as having
    // stopped the start-up.
    queue.SetOnError([](const lang::ObjectPtr& service, framework::InitializationStatus status) {
        CustomDebug::LogErrorFormat(ErrorFormat, framework::InitializationStatusName(status));
        // In every build: which service stopped the start-up (its own log lines say why).
        if (status != framework::InitializationStatus::Warning)
            lang::Log::Error("startup", ServiceName(service) + " reported " +
                                            framework::InitializationStatusName(status) +
                                            ": the start-up stops here");
    });
    // The closure holds a bare this, so this object must live until the queue completes; Game owns
    // it for its own lifetime.
    queue.SetOnComplete([this, done] {
        CustomDebug::Log(lang::Format("Start-up complete: {0} services", *done));
        OnInitQueueComplete();
    });
    CustomDebug::Log(
        lang::Format("Start-up: the queue lists {0} services", configuration->ServiceBindings().size()));
    // Comes last, since services may report as soon as the queue runs and the handlers must be in
    // place by then.
    queue.Apply(*configuration);
}

void ServiceInitialization::RegisterPurchaseAnalyticsParameters() {
    services::RegisterStoreTypes();
    auto parameters = std::make_shared<services::PurchaseAnalyticsParametersImplementor>();
    // Passed as a function, so the placement is not read at registration and can still change
    // before a purchase. The same word serves as parameter name and as path in the data state; a
    // missing state service gives the same fallback as a missing entry.
    parameters->SetParameter(PlacementParameter, [] {
        auto state = framework::DataStateService::Instance();
        return state ? state->Get<std::string>(PlacementParameter, NoPlacement) : std::string(NoPlacement);
    });
    framework::Services::CreateServiceSingleton<framework::IPurchaseAnalyticsParameters,
                                                services::PurchaseAnalyticsParametersImplementor>(parameters);
}

// The handler runs after each service but acts once. If the store manager first appears after the
// third service, the first two calls return on the null manager, the third starts the catalogue,
// and later ones stop at the flag. The flag is shared because the handler outlives this function.
void ServiceInitialization::WatchQueueForTheCatalogue(framework::InitializationQueue& queue) {
    auto done = std::make_shared<bool>(false);
    queue.OnServicePostInit().Add([done] {
        if (*done || !framework::Services::StoreManager()) return;
        *done = true;
        IAPs::Initialize();
    });
}

// The info object is found again through the registered settings. If the settings are absent or
// hold another type, the listeners are skipped and the completion still goes on. They are set up
// before the event, because its handler starts the application.
void ServiceInitialization::OnInitQueueComplete() {
    if (auto settings = framework::Services::GetService<framework::IAdvertisingManagerSettings>())
        if (auto info = std::dynamic_pointer_cast<AdvertisingNecessaryGameData>(settings->AdvertisingInfo()))
            info->InitListeners();
    // Set before the raise, so a listener that asks IsCompleted already gets true.
    completed_ = true;
    OnServicesInitialized.Raise();
}

}  // namespace game
