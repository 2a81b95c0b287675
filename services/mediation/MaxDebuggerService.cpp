/*
 * Opens the mediation debugger on a many-finger touch in debug builds. The service runs once at
 * start-up and creates the object; the component then polls the touch count on each update.
 */
#include "services/mediation/MaxDebuggerService.h"

#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/util/BuildInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "services/mediation/QroMaxManager.h"

namespace services {

void MaxDebuggerEnabler::Update() {
    const bool gesture = engine::Input::TouchCount() >= TouchesToOpen;
    // Opens only on the change from no gesture to gesture: touch counts of 3, 4, 5, 3, 4 over
    // successive updates open it twice, at each 4 that follows a 3.
    if (gesture && !gestureOpened_) QroMaxManager::ShowMediationDebugger();
    gestureOpened_ = gesture;
}

void MaxDebuggerService::InitializeService(host::IServiceContainer&, CompleteCallback onCompleteCallback,
                                           ErrorCallback) {
    if (framework::BuildInfo::IsDebugBuild) {
        engine::GameObject* object = engine::GameObject::Create(EnablerName);
        engine::Object::DontDestroyOnLoad(object);
        object->AddComponent<MaxDebuggerEnabler>();
    }
    // Completion is reported in release builds too, where no object is made.
    if (onCompleteCallback) onCompleteCallback();
}

void DescribeType(lang::TypeBuilder<MaxDebuggerEnabler>& t) {
    t.Named("Modules.Max.MaxDebuggerEnabler").Base<engine::Behaviour>();
}

void DescribeType(lang::TypeBuilder<MaxDebuggerService>& t) {
    t.Named("Modules.Max.MaxDebuggerService")
        .Interface<framework::IInitializableService>()
        .Attribute(framework::InitQueueServiceAttribute::Key,
                   framework::InitQueueServiceAttribute(MaxDebuggerService::InitializationOrder));
}

}  // namespace services
