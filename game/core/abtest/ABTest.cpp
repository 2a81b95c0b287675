/*
 * Keeps one record and one initialised flag in a function-local state that the setters write and
 * the getters read. The record and the flag are set separately, and both must be in place before
 * AutotapTrue, DifficultyEasy or SendTestRemote work from anything but a default record.
 */
#include "game/core/abtest/ABTest.h"

#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"

namespace game {
namespace {

struct State {
    std::shared_ptr<game::InGameAbTestData> data;
    bool initialised = false;
};

State& TheState() {
    static State state;
    // As a static initialiser this registers the reset once, on first use. The reset assigns a
    // whole new State, so the record is dropped and the flag cleared together.
    static const bool registered = (framework::StaticState::Register([] { TheState() = State{}; }), true);
    (void)registered;
    return state;
}

}  // namespace

std::shared_ptr<InGameAbTestData> ABTest::GetInGameAbTestData() {
    State& state = TheState();
    // A set flag with a null record also falls through to the default, so callers can use the
    // result without a null check.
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
    if (!analytics) {
        framework::CustomDebug::LogWarning("The A/B test report waits for the analytics manager");
        return;
    }
    framework::CustomPlayerPrefs::SetBool(PrefsSendTestRemote, true);
    // Other values fold into the second name: a difficulty of "hard" would be reported as
    // "normal".
    analytics->SendEvent(lang::TypeOf<services::FirebaseAnalyticsServiceImplementor>(), EventTestRemote,
                         {{NameAutotap, AutotapTrue() ? NameAutotapTrue : NameAutotapFalse},
                          {NameDifficulty, DifficultyEasy() ? NameDifficultyEasy : NameDifficultyNormal}});
}

}  // namespace game
