#include "app/AnalyticsStartup.h"

#include <memory>

#include "framework/scheduling/Scheduler.h"
#include "framework/services/Services.h"
#include "game/core/analytics/Firebase.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/analytics/Sessions.h"
#include "game/core/analytics/TimeCollector.h"
#include "platform/engine/core/GameObject.h"
#include "platform/sdk/appmetrica/AppMetrica.h"
#include "services/analytics/AnalyticsManagerSettings.h"
#include "services/analytics/AnalyticsSystem.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "services/attribution/QroAppsFlyerSettings.h"
#include "services/common/WorkerTasks.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "services/firebase/QroFirebaseSettings.h"

namespace app {

void AnalyticsStartup::RegisterServices() {
    services::RegisterAnalyticsTypes();
    auto settings = std::make_shared<services::AnalyticsManagerSettings>(
        std::vector<std::shared_ptr<framework::IAnalyticsService>>{
            std::make_shared<services::AppsFlyerAnalyticsServiceImplementor>(
                services::QroAppsFlyerSettings::GetAppsFlyerSettings()),
            std::make_shared<services::FirebaseAnalyticsServiceImplementor>(
                services::QroFirebaseSettings::Instance())});
    framework::Services::CreateServiceSingleton<framework::IAnalyticsManagerSettings,
                                                services::AnalyticsManagerSettings>(settings);
}

void AnalyticsStartup::CreateReporter() {
    engine::GameObject* object = engine::GameObject::Create("AnalyticsSystem");
    engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<services::AnalyticsSystem>();
    game::TimeCollector::Start();
}

void AnalyticsStartup::OnStartUpCompleted() {
    game::GameAnalytics::Initialize();
    game::Sessions::IncrementSession();
    static const auto target = std::make_shared<int>(0);  // the call may come any time in the process's life
    framework::Scheduler::Instance()->CallMethodWithDelay(
        target, [] { game::Firebase::TrySendAppsflyerIDEvent(); }, AttributionIdDelay, false);
}

void AnalyticsStartup::Shutdown() {
    services::WorkerTasks::WaitIdle();
    sdk::AppMetrica::Instance().SendEventsBuffer();
}

}  // namespace app
