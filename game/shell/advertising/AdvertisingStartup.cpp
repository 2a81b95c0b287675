/*
 * Puts the advertising types and settings in place before the start-up queue runs, then connects
 * the live parts after it. Register builds the settings around one data object and keeps that same
 * object in a function-local static. OnStartUpCompleted later uses the static to start the
 * listeners, then asks for the inactivity timer. The static-state reset drops the stored object.
 */
#include "game/shell/advertising/AdvertisingStartup.h"

#include "framework/services/Services.h"
#include "framework/util/StaticState.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/advertising/CustomAdvertisingManager.h"
#include "platform/lang/TypeRegistry.h"
#include "services/advertising/AdvertisingManagerSettings.h"
#include "services/advertising/AdvertisingTypes.h"
#include "services/editorads/EditorAdvertising.h"
#include "services/mediation/MaxAdvertisingServiceImplementor.h"
#include "services/mediation/MediationTypes.h"

namespace game {

namespace {

std::shared_ptr<AdvertisingNecessaryGameData>& Data() {
    static std::shared_ptr<AdvertisingNecessaryGameData> data;
    return data;
}

}  // namespace

void AdvertisingStartup::Register() {
    Register(std::make_shared<AdvertisingNecessaryGameData>(), std::make_shared<InGameAbTestData>());
}

void AdvertisingStartup::Register(std::shared_ptr<AdvertisingNecessaryGameData> data,
                                  std::shared_ptr<InGameAbTestData> abTestData) {
    // The types are registered before the early return below, so they are described even when
    // existing settings are kept.
    services::RegisterAdvertisingTypes();
    services::RegisterMediationTypes();
    lang::TypeRegistry::Register<CustomAdvertisingManager>();
    // With settings already present, both arguments are dropped and the stored data stays as it
    // was. It is null if this function never stored any.
    if (framework::Services::GetService<framework::IAdvertisingManagerSettings>()) return;
    framework::StaticState::Register(&AdvertisingStartup::ResetStatics);
    Data() = std::move(data);
    auto settings = std::make_shared<services::AdvertisingManagerSettings>();
    settings->SetAdServices(AdServices());
    // The settings get the object just stored, so the events they see are those InitListeners
    // later feeds.
    settings->SetAdvertisingInfo(Data());
    settings->SetAbTestData({std::move(abTestData)});
    framework::Services::CreateServiceSingleton<framework::IAdvertisingManagerSettings,
                                                services::AdvertisingManagerSettings>(settings);
}

void AdvertisingStartup::OnStartUpCompleted() {
    // Data is null when Register kept someone else's settings; the timer is still attempted.
    if (Data()) Data()->InitListeners();
    CreateInactivityTimer();
}

void AdvertisingStartup::CreateInactivityTimer() {
    std::shared_ptr<CustomAdvertisingManager> manager = AdvertisingHelper::CachedAdvertisingManager();
    // The cached lookup gives null when the registered manager is not the game's class, and then
    // no timer is made.
    if (!manager) return;
    // Idle time counts once the A/B tests are initialised and while no full-screen advertisement shows.
    std::weak_ptr<CustomAdvertisingManager> weak = manager;
    // The predicate holds the manager weakly, so it cannot keep it alive. Once the manager is
    // gone, lock gives null and the answer is false.
    manager->CreateInactivityTimer([weak] {
        std::shared_ptr<CustomAdvertisingManager> current = weak.lock();
        return current && ABTest::IsAbTestsInitialized() && !current->IsFullScreenAdShowing();
    });
}

std::shared_ptr<AdvertisingNecessaryGameData> AdvertisingStartup::NecessaryGameData() {
    return Data();
}

// Each call builds new service objects, so two calls do not share instances.
std::vector<std::shared_ptr<framework::IAdvertisingService>> AdvertisingStartup::AdServices() {
    // The mediation service first, the simulated network (a development build's) after it.
    return {std::make_shared<services::MaxAdvertisingServiceImplementor>(),
            std::make_shared<services::EditorAdvertisingServiceImplementor>(
                services::AdvertisingEditorSettings::Instance())};
}

void AdvertisingStartup::ResetStatics() {
    Data().reset();
}

}  // namespace game
