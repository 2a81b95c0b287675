#include "app/FrameworkStartup.h"

#include "framework/android/QroApplicationStateRegister.h"
#include "framework/android/ThreadDispatcher.h"
#include "framework/assets/GUIDMapper.h"
#include "framework/scheduling/Sheduler.h"
#include "framework/services/TargetSettings.h"
#include "framework/util/CustomDebug.h"
#include "platform/engine/device/Application.h"

namespace app {

void FrameworkStartup::Run() {
    using framework::CustomDebug;
    // A phone's build stamps the package name of its store into the package; here the store section of
    // the target settings gives it (the in-app purchase and game-service identifiers are prefixed with it).
    engine::Application::SetIdentifier(framework::TargetSettings::ApplicationIdentifier());
    CustomDebug::Log("Start-up: application identifier '" + engine::Application::Identifier() + "'");
    framework::ThreadDispatcher::Initialize();
    framework::GUIDMapper::RuntimeInitialize();  // before the first scene, so asset links resolve at once
    // Hooks the activity's visibility from the start, before any game handler joins.
    framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground([](bool enteredBackground) {
        CustomDebug::Log(enteredBackground ? "Application entered the background" : "Application returned");
    });
    framework::Sheduler::Init();
}

}  // namespace app
