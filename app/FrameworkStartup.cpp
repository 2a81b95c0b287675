#include "app/FrameworkStartup.h"

#include <memory>

#include "app/AnalyticsStartup.h"
#include "app/StoreStartup.h"
#include "framework/android/QroApplicationStateRegister.h"
#include "framework/android/ThreadDispatcher.h"
#include "framework/assets/GUIDMapper.h"
#include "framework/scheduling/Sheduler.h"
#include "framework/services/InitializationQueue.h"
#include "framework/services/InitializationQueueConfiguration.h"
#include "framework/services/TargetSettings.h"
#include "framework/util/CustomDebug.h"
#include "game/shell/advertising/AdvertisingStartup.h"
#include "platform/engine/device/Application.h"
#include "platform/lang/StringFormat.h"

namespace app {
namespace {

std::string ServiceName(const lang::ObjectPtr& service) {
    const lang::Type* type = service.RuntimeType();
    return type ? type->FullName() : "an unnamed service";
}

}  // namespace

void FrameworkStartup::Run() {
    using framework::CustomDebug;
    // A phone's build stamps the package name of its store into the package; here the store section of
    // the target settings gives it (the in-app purchase and game-service identifiers are prefixed with it).
    engine::Application::SetIdentifier(framework::TargetSettings::ApplicationIdentifier());
    CustomDebug::Log("Start-up: application identifier '" + engine::Application::Identifier() + "'");
    framework::ThreadDispatcher::Initialize();
    framework::GUIDMapper::RuntimeInitialize();  // before the first scene, so asset links resolve at once
    // Hooks the activity's visibility from the start, as the game's own collector will.
    framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground([](bool enteredBackground) {
        CustomDebug::Log(enteredBackground ? "Application entered the background" : "Application returned");
    });
    framework::Sheduler::Init();
    if (!framework::InitializationQueueConfiguration::DoesInstanceExist()) {
        CustomDebug::LogWarning("Start-up: no start-up queue configuration; start-up stops here");
        return;
    }
    game::AdvertisingStartup::Register();
    auto configuration = framework::InitializationQueueConfiguration::Instance();
    framework::InitializationQueue& queue = framework::InitializationQueue::Instance();
    auto done = std::make_shared<size_t>(0);
    queue.OnServicePreInit().Add(
        [](lang::ObjectPtr service) { CustomDebug::Log("Start-up: initializing " + ServiceName(service)); });
    queue.OnServicePostInit().Add(
        [done] { CustomDebug::Log(lang::Format("Start-up: {0} services ready", ++*done)); });
    StoreStartup::WatchQueue(queue);
    queue.SetOnError([](const lang::ObjectPtr&, framework::InitializationStatus status) {
        CustomDebug::LogErrorFormat("Error has occured while initialization: {0}",
                                    framework::InitializationStatusName(status));
    });
    queue.SetOnComplete([done] {
        CustomDebug::Log(lang::Format("Start-up complete: {0} services", *done));
        game::AdvertisingStartup::OnStartUpCompleted();  // the advertising data listens first
        AnalyticsStartup::OnStartUpCompleted();
    });
    CustomDebug::Log(
        lang::Format("Start-up: the queue lists {0} services", configuration->ServiceBindings().size()));
    queue.Apply(*configuration);
}

}  // namespace app
