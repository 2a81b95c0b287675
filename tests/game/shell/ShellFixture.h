#pragma once
// The game's shell over the project's shipped assets, headless on the manual clock: the types registered and
// the framework's per-frame pieces made as the program makes them. StartRoot makes the first scene (the
// game's root, the tutorial and the event system) and the game starts the services and its first screen as
// it does in the program. Screens can be shown on their own too (their templates are the shipped ones).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/android/ThreadDispatcher.h"
#include "framework/assets/GUIDMapper.h"
#include "framework/scheduling/Sheduler.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/arena/Arena.h"
#include "game/shell/scenes/ArenaResource.h"
#include "game/shell/scenes/SceneArena.h"
#include "game/shell/screens/EventSystemController.h"
#include "game/shell/startup/Game.h"
#include "game/shell/startup/ShellTypes.h"
#include "legacy_ui/Registration.h"
#include "platform/android/Device.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/Registration.h"
#include "platform/sdk/mediation/MaxSdk.h"
#include "services/consent/GDPRWindowController.h"
#include "tests/game/GameFixture.h"

namespace game::testing {

/// The desktop's phone: the Java side the framework calls, made before the engine and gone after it.
struct DeviceHolder {
    android::Device device;
};

class ShellFixture : public ::testing::Test,
                     protected GameState,
                     protected DataHolder,
                     protected DeviceHolder,
                     protected engine::testing::EngineFixture {
  protected:
    explicit ShellFixture(bool drawn = false)
        : engine::testing::EngineFixture(GameSceneSettings(data.Path(), drawn)) {
        sdk::RegisterTypes();
        legacy_ui::RegisterTypes();
        legacy_ui::InstallToolkitDisplay();
        RegisterShellTypes();
        framework::ThreadDispatcher::Initialize();
        framework::GUIDMapper::RuntimeInitialize();
        framework::Sheduler::Init();
        // The mediation SDK's stand-in starts as on a device that never ran it.
        sdk::MaxSdk::Reset();
    }
    ~ShellFixture() override { sdk::MaxSdk::Reset(); }

    /// The first scene, as the program makes it; null (a failure) when its template does not build.
    Game* StartRoot() {
        std::shared_ptr<engine::Template> root = engine::Resources::Load<engine::Template>("Game/Game/Main");
        engine::GameObject* object = root ? engine::Object::Instantiate(root.get()) : nullptr;
        Game* game = object ? object->GetComponent<Game>() : nullptr;
        if (!game) ADD_FAILURE() << "no first scene";
        return game;
    }

    /// The root started and its application too (the services are up and the first screen chosen).
    Game* StartApplication() {
        Game* game = StartRoot();
        if (game && !StepUntilStarted(*game)) ADD_FAILURE() << "the application did not start";
        return game;
    }

    /// Steps frames until the application started (true) or 10 seconds passed; the consent window of a
    /// first start is accepted as a player accepts it.
    bool StepUntilStarted(Game& game) {
        return StepUntilAccepting([&] { return game.IsApplicationStarted(); }, 10.0f);
    }

    /// StepUntil, pressing the consent window's accept button once when it shows.
    bool StepUntilAccepting(const std::function<bool()>& done, float seconds) {
        bool accepted = false;
        return StepUntil(
            [&] {
                if (!accepted) accepted = AcceptConsent();
                return done();
            },
            seconds);
    }

    /// Presses the consent window's accept button when the window is up; true when it was.
    static bool AcceptConsent() {
        for (services::GDPRWindowController* consent :
             engine::Object::FindObjectsOfType<services::GDPRWindowController>())
            if (engine::Button* accept = consent->_acceptButton.Get()) {
                accept->OnClick().Invoke();
                return true;
            }
        return false;
    }

    /// A level scene of its own, as the first PlayArena makes it, with the A/B record as the start sets it.
    SceneArena* MakeArenaScene() {
        ABTest::SetInGameAbTestData(std::make_shared<InGameAbTestData>());
        ABTest::SetIsAbTestsInitialized(true);
        if (!engine::EventSystem::Current())
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ArenaResource* resource = ArenaResource::Instance();
        return resource ? resource->GetSceneArena() : nullptr;
    }

    void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// Steps frames until `done` holds or `seconds` pass; true when it held.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            StepFrame();
        }
        return done();
    }

    /// A press and release on the middle of `object`'s rectangle (screen-space canvases).
    void Press(const engine::GameObject& object) {
        auto* rect = object.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        engine::Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        engine::ScriptedInput::MouseDown(at);
        StepFrame();
        engine::ScriptedInput::MouseUp(at);
        StepFrame();
    }
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        Press(*button->GetGameObject());
    }

    /// A press and release on the arena's field, away from the display's buttons.
    void TapField() {
        engine::ScriptedInput::MouseDown({540.0f, 760.0f});
        StepFrame();
        engine::ScriptedInput::MouseUp({540.0f, 760.0f});
        StepFrame();
    }

    template <class T>
    static bool IsUp(ResourceInstance<T>& holder) {
        engine::GameObject* object = holder.instance.Get();
        return object && object->ActiveInHierarchy();
    }
};

}  // namespace game::testing
