/*
 * Starts the game's analytics at one end of the run and empties them at the other.
 */
#include "app/AnalyticsStartup.h"

#include "game/core/analytics/TimeCollector.h"
#include "platform/engine/core/GameObject.h"
#include "platform/sdk/appmetrica/AppMetrica.h"
#include "services/analytics/AnalyticsSystem.h"
#include "services/common/WorkerTasks.h"

namespace app {

void AnalyticsStartup::CreateReporter() {
    engine::GameObject* object = engine::GameObject::Create("AnalyticsSystem");
    engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<services::AnalyticsSystem>();
    game::TimeCollector::Start();
}

void AnalyticsStartup::Shutdown() {
    // The wait comes first, so a report buffered by a task still running goes out with the send
    // below.
    services::WorkerTasks::WaitIdle();
    sdk::AppMetrica::Instance().SendEventsBuffer();
}

}  // namespace app
