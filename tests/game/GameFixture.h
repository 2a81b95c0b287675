#pragma once
// Test fixtures for the game. Every case starts as a new process would: the framework's and the game's
// process-wide state reset (the player record, the loaded balance assets), a fresh preference store and user
// data directory (the vendors' outboxes go there), and a headless engine on a manual clock over a resources
// root of its own.
//
//     class PlayerTest : public game::testing::GameTest {};              // an empty resources root
//     class ShippedTest : public game::testing::ShippedDataTest {};      // the project's assets/
//
// GameTest's root starts empty: a case writes the balance assets it needs with Assets().Write, and
// WriteGuids() maps the files written so far, so asset links find them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/util/StaticState.h"
#include "game/core/arena/ArenaTypes.h"
#include "legacy_ui/Registration.h"
#include "platform/engine/resources/GuidMap.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/sdk/Registration.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace game::testing {

/// The reset and the store, made before the engine and dropped after it.
class GameState {
  public:
    GameState() {
        framework::StaticState::ResetAll();
        engine::PlayerPrefs::Open(prefs_.Path());
        engine::UserDataDirectory::Set(prefs_.Path());  // the vendors' outboxes stay with the case
    }
    ~GameState() {
        framework::StaticState::ResetAll();
        engine::PlayerPrefs::Close();
        engine::UserDataDirectory::Set({});
    }
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    /// Closes the store and opens it again from its files, as a new process would, and resets the state
    /// held in memory, the loaded assets included.
    void Restart() {
        framework::StaticState::ResetAll();
        engine::Resources::UnloadUnusedAssets();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(prefs_.Path());
    }

  private:
    engine::test::TemporaryDirectory prefs_;
};

class GameTest : public ::testing::Test,
                 protected GameState,
                 protected framework::testing::AssetsHolder,
                 protected engine::testing::EngineFixture {
  protected:
    GameTest() : engine::testing::EngineFixture(Settings(assets.Root())) {}
    const framework::testing::TemporaryAssets& Assets() const { return assets; }
    /// Writes the "guids" map of the files written so far.
    void WriteGuids() const {
        std::string error;
        ASSERT_NE(engine::GuidMap::Write(assets.Root(), error), engine::GuidMap::WriteResult::Failed)
            << error;
    }
    /// The asset identifier of a resource path ("Game/Weapons/Pistol" for Game/Weapons/Pistol.json).
    static std::string GuidOf(const std::string& resourcePath) {
        return engine::GuidMap::IdentifierOf("Resources/" + resourcePath + ".json");
    }

    static engine::EngineSettings Settings(const std::filesystem::path& root) {
        engine::EngineSettings s;
        s.assetsPath = root.string();
        s.dataPath = (root / "data").string();
        return s;
    }
};

/// A data directory of the case's own; a base, so it exists before the engine that reads it.
struct DataHolder {
    engine::test::TemporaryDirectory data;
};

/// The game's scenes over the project's own assets/ (read only) with their sorting layers; `drawn`: into an
/// offscreen image, for screenshots.
inline engine::EngineSettings GameSceneSettings(const std::filesystem::path& dataPath, bool drawn) {
    engine::EngineSettings s;
    s.assetsPath = GAME_PROJECT_ASSETS;
    s.dataPath = dataPath.string();
    s.render.sortingLayers = {"Background", "Default", "Foreground", "UI"};
    s.render.offscreen = drawn;
    return s;
}

/// The project's own assets/ (read only).
class ShippedDataTest : public ::testing::Test,
                        protected GameState,
                        protected DataHolder,
                        protected engine::testing::EngineFixture {
  protected:
    ShippedDataTest() : engine::testing::EngineFixture(Settings(data.Path())) {
        // The shipped data names the skeletons', the toolkit's and the arena's types.
        sdk::RegisterTypes();
        legacy_ui::RegisterTypes();
        RegisterArenaTypes();
    }

  private:
    static engine::EngineSettings Settings(const std::filesystem::path& dataPath) {
        engine::EngineSettings s;
        s.assetsPath = GAME_PROJECT_ASSETS;
        s.dataPath = dataPath.string();
        return s;
    }
};

}  // namespace game::testing
