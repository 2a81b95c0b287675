// The arena at full load on the shipped data: a level in play with 200 shells homing onto the figure, 200
// coins on the field, the figure on its rope of ten links drawn as a curve, and 20 obstacles of the shipped
// groups (moving, stopping and still bars, orbiters round the figure) that take the shells crossing them,
// headless with nothing drawn (every renderer and canvas switched off). One frame of 0.02 s an iteration, so
// each frame holds one fixed step: the frame's logic (the shells' flight and homing, the coins' own motion,
// the figure and its face, the rope's curve, the obstacles' tweens and orbits and their hits, the shooter,
// the physics step with its trigger pairs and callbacks), against the same scene's physics step alone, which
// shows what the game's logic adds above Box2D. Target: the frame under 1 ms in Release.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchSupport.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolManager.h"
#include "framework/scheduling/Sheduler.h"
#include "framework/util/StaticState.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/ArenaTypes.h"
#include "game/core/arena/Rope.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/currency/IngameCurrency.h"
#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/obstacles/Obstacle.h"
#include "game/core/obstacles/TumbletObstacle.h"
#include "game/core/weapons/Shell.h"
#include "game/shell/scenes/ArenaResource.h"
#include "game/shell/scenes/SceneArena.h"
#include "legacy_ui/Registration.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/PhysicsWorld2D.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/sdk/Registration.h"
#include "tests/game/core/arena/ArenaWorld.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kShells = 200;
constexpr int kCoins = 200;
/// Groups of the shipped data and how many of each: 6 + 4 + 4 + 6 = 20 obstacles.
constexpr std::pair<const char*, int> kObstacleGroups[] = {
    {"ArenaBlocks", 2}, {"ArenaSweepers", 2}, {"ArenaBars", 2}, {"OrbitTrio", 2}};

/// A preference store in a directory of its own, open for the benchmark's life.
struct Store {
    std::filesystem::path dir;
    Store() {
        dir = std::filesystem::temp_directory_path() /
              ("bench_arena_" + std::to_string(engine::Random::Range(0, 1 << 30)));
        std::filesystem::create_directories(dir);
        framework::StaticState::ResetAll();
        engine::PlayerPrefs::Open(dir / "prefs.db");
    }
    ~Store() {
        framework::StaticState::ResetAll();
        engine::PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

engine::EngineSettings Settings(const std::filesystem::path& data) {
    engine::EngineSettings s;
    s.assetsPath = GAME_PROJECT_ASSETS;
    s.dataPath = data.string();
    return s;
}

class ArenaLoad {
  public:
    explicit ArenaLoad(engine::testing::EngineFixture& engine) : engine_(engine) {
        game::testing::PrepareArenaWorld();
        game::SceneArena* scene = game::ArenaResource::Instance()->GetSceneArena();
        arena_ = scene->GetArena();
        scene->Play(nullptr);
        engine_.StepFrames(150, kStep);  // the figure is down and hangs on its spring
        figure_ = arena_->CurrentTumblet();
        figure_->SetHealth(1e12f);
        if (auto* field = game::IngameCurrencySystem::Template.Instance())
            field->configuration.collector = nullptr;
        shells_ = framework::PoolManager::Instance()->PoolForObject(
            engine::Resources::Load<engine::Template>("Game/Game/Shells/Pebble"));
        TopUpShells();
        auto* coins = engine::GameObject::Create("Coins");
        coins->SetActive(false);
        coins->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
        auto* spawner = coins->AddComponent<game::IngameCurrencySpawner>();
        spawner->ingameCurrencyTemplate =
            engine::Resources::Load<engine::Template>("Game/Game/IngameCurrency/Coin");
        spawner->minSpawnAngle = 70.0f;
        spawner->maxSpawnAngle = -70.0f;
        spawner->spawnImpulse = 9.0f;
        coins->SetActive(true);
        spawner->SpawnIngameCurrency(kCoins, 200.0f, game::IngameCurrencySpawner::Type::Speed, 0.0f, false,
                                     nullptr);
        AddObstacles();
        engine_.StepFrames(100, kStep);  // the obstacles have grown in, the orbiters take shells
        TopUpShells();
        // Nothing is drawn: the frame is the game's logic.
        for (engine::Renderer* r : engine::Object::FindObjectsOfType<engine::Renderer>(true))
            r->SetEnabled(false);
        for (engine::Canvas* c : engine::Object::FindObjectsOfType<engine::Canvas>(true))
            c->SetEnabled(false);
    }

    /// Launches new shells until 200 fly: from the floor, straight up, homing onto the figure.
    void TopUpShells() {
        int flying = static_cast<int>(engine::Object::FindObjectsOfType<game::Shell>().size());
        for (; flying < kShells; ++flying) {
            engine::GameObject* object = shells_->Pop();
            auto* shell = object->GetComponent<game::Shell>();
            shell->speed = 0.6f;  // slow, so most of them stay in flight between top-ups
            shell->acceleration = 0.0f;
            float x = engine::Random::Range(-6.0f, 6.0f), y = engine::Random::Range(-6.0f, -1.0f);
            shell->Init({x, y, 0.0f}, {0.0f, 1.0f, 0.0f}, 1.0f, 1.0f, 0, figure_->Target(), flying % 2 == 0,
                        false);
            if (auto* r = object->GetComponentInChildren<engine::Renderer>(true)) r->SetEnabled(false);
        }
    }

    /// The groups under the arena, as a level places them, each obstacle too strong to break.
    void AddObstacles() {
        for (const auto& [name, copies] : kObstacleGroups)
            for (int i = 0; i < copies; ++i) {
                auto group = engine::Resources::Load<engine::Template>(
                    std::string("Game/Game/Levels/Obstacles/") + name);
                engine::GameObject* made = engine::Object::Instantiate(group.get(), arena_->GetTransform());
                // The second copy of a group stands a little higher, so the twenty do not overlap.
                made->GetTransform()->SetLocalPosition({0.0f, 0.8f * static_cast<float>(i), 0.0f});
                for (game::Obstacle* obstacle : made->GetComponentsInChildren<game::Obstacle>(true))
                    obstacle->Health = 1e12f;
                for (game::TumbletObstacle* orbiter :
                     made->GetComponentsInChildren<game::TumbletObstacle>(true)) {
                    orbiter->Init(figure_->GetTransform());
                    orbiter->circleRadius += 0.6f * static_cast<float>(i);
                }
            }
    }

    size_t Obstacles() const { return engine::Object::FindObjectsOfType<game::Obstacle>().size(); }
    size_t RopePoints() const {
        game::Rope* rope = arena_->rope.Get();
        auto* line = rope ? rope->GetComponent<engine::LineRenderer>() : nullptr;
        return line ? static_cast<size_t>(line->PositionCount()) : 0;
    }

    size_t Coins() const { return engine::Object::FindObjectsOfType<game::IngameCurrency>().size(); }

  private:
    engine::testing::EngineFixture& engine_;
    game::Arena* arena_ = nullptr;
    game::Tumblet* figure_ = nullptr;
    framework::ObjectPool* shells_ = nullptr;
};

void BM_ArenaFrame(benchmark::State& state) {
    Store store;
    engine::testing::EngineFixture engine(Settings(store.dir));
    ArenaLoad load(engine);
    int frame = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        engine.StepFrame(kStep);
        if (++frame % 50 == 0) {
            state.PauseTiming();
            load.TopUpShells();
            state.ResumeTiming();
        }
    }
    allocations.Report(state);
    state.counters["coins"] = static_cast<double>(load.Coins());
    state.counters["obstacles"] = static_cast<double>(load.Obstacles());
    state.counters["rope_points"] = static_cast<double>(load.RopePoints());
    state.counters["shells"] = static_cast<double>(engine::Object::FindObjectsOfType<game::Shell>().size());
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond);

void BM_ArenaPhysicsStep(benchmark::State& state) {
    Store store;
    engine::testing::EngineFixture engine(Settings(store.dir));
    ArenaLoad load(engine);
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Find();
    for (auto _ : state) {
        world->SyncTransforms();
        world->Step(kStep);
        world->DeliverEvents();
    }
    state.counters["shells"] = static_cast<double>(engine::Object::FindObjectsOfType<game::Shell>().size());
}
BENCHMARK(BM_ArenaPhysicsStep)->Unit(benchmark::kMicrosecond);

const bool kTargets = [] {
    bench::TimeTarget("BM_ArenaFrame", 1.0);
    return true;
}();

}  // namespace
