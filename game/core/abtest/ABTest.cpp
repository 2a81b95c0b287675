#include "game/core/abtest/ABTest.h"

#include "framework/abstractions/ModulesSamplingAbTestData.h"
#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/lang/TypeRegistry.h"

namespace game {
namespace {

struct State {
    std::shared_ptr<game::InGameAbTestData> data;
    bool initialised = false;
};

State& TheState() {
    static State state;
    static const bool registered = (framework::StaticState::Register([] { TheState() = State{}; }), true);
    (void)registered;
    return state;
}

}  // namespace

std::shared_ptr<InGameAbTestData> ABTest::GetInGameAbTestData() {
    State& state = TheState();
    if (state.initialised && state.data) return state.data;
    framework::CustomDebug::LogError("Do not use AbTest before initilalized");
    return std::make_shared<game::InGameAbTestData>();
}

void ABTest::SetInGameAbTestData(std::shared_ptr<game::InGameAbTestData> data) {
    TheState().data = std::move(data);
}

bool ABTest::IsAbTestsInitialized() {
    return TheState().initialised;
}

void ABTest::SetIsAbTestsInitialized(bool value) {
    TheState().initialised = value;
}

bool ABTest::AutotapTrue() {
    return GetInGameAbTestData()->autotap == NameAutotapTrue;
}

bool ABTest::DifficultyEasy() {
    return GetInGameAbTestData()->difficulty == NameDifficultyEasy;
}

void ABTest::SendTestRemote() {
    if (framework::CustomPlayerPrefs::GetBool(PrefsSendTestRemote)) return;
    const std::shared_ptr<framework::IAnalyticsManager> analytics = framework::Services::AnalyticsManager();
    const lang::Type* firebase =
        lang::TypeRegistry::Find(framework::ModulesSamplingAbTestData::FirebaseModule);
    if (!analytics || !firebase) {
        framework::CustomDebug::LogWarning(
            "The A/B test report waits for the analytics manager and its Firebase back-end");
        return;
    }
    framework::CustomPlayerPrefs::SetBool(PrefsSendTestRemote, true);
    analytics->SendEvent(*firebase, EventTestRemote,
                         {{NameAutotap, AutotapTrue() ? NameAutotapTrue : NameAutotapFalse},
                          {NameDifficulty, DifficultyEasy() ? NameDifficultyEasy : NameDifficultyNormal}});
}

}  // namespace game
