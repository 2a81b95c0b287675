#include "app/AnalyticsStartup.h"

#include "platform/engine/core/GameObject.h"
#include "services/analytics/AnalyticsSystem.h"

namespace app {

void AnalyticsStartup::CreateReporter() {
    engine::GameObject* object = engine::GameObject::Create("AnalyticsSystem");
    engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<services::AnalyticsSystem>();
}

}  // namespace app
