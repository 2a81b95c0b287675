#pragma once
// Runs the levels of the game one at a time in the arena scene: the level's background, its figure on the
// rope, the obstacle groups, the main shooter and the helpers, the shells in flight and the level's state. A
// level runs from Show to Hided, which hands the owner (the arena scene controller) an Arena::Result: won
// (the figure broke), lost (out of ammunition and every shell gone) or forcibly restarted (restored progress
// replaced the player record). Shown and hidden like a screen, with no picture of its own. A level reports
// once: whatever happens after its report (a helper's late shell breaking a figure that is already leaving)
// is dropped until the next Show. Main thread.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/profile/Player.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/Unit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class Collider2D;
class GameObject;
class Template;
class Transform;
}  // namespace engine
namespace legacy_ui {
class ITweener;
}

namespace game {

class IngameCurrencySystem;
class Rope;
class Shooter;
class Tumblet;

class ArenaResult : public UnitResult {
  public:
    ArenaResult() = default;
    ArenaResult(bool win, float coins, float missedShells, float obstaclesHitShells, bool isForcedRestart)
        : Win(win),
          Coins(coins),
          MissedShells(missedShells),
          ObstaclesHitShells(obstaclesHitShells),
          IsForcedRestart(isForcedRestart) {}

    /// True only when the figure was broken.
    bool Win = false;
    /// The main shooter's coin tally of the level at the report.
    float Coins = 0.0f;
    /// Shells of the level that ended on anything but the figure.
    float MissedShells = 0.0f;
    /// Shells of the level that ended on an obstacle (counted as missed too).
    float ObstaclesHitShells = 0.0f;
    /// True only for the report of a forced restart.
    bool IsForcedRestart = false;
};

class Arena : public Unit<ArenaResult> {
  public:
    using Result = ArenaResult;
    enum class State : int32_t { Playing = 0, OutOfAmmo = 1, Win = 2, Lose = 3 };

    /// Raised at the end of every Show.
    static lang::Event<> OnStartLevel;
    /// Raised on every assignment of the state, also when it does not change.
    static lang::Event<State> OnStateChange;

    // ---- Scene values
    engine::Ref<Rope> rope;
    /// The point the figure hangs from; its parent.
    engine::Ref<engine::Transform> anchor;
    /// Its world position is the figure's rest place.
    engine::Ref<engine::Transform> placeTumblet;
    /// Seconds from the figure's break to the winning report.
    float finishDelay = 1.5f;
    std::shared_ptr<engine::Template> shooterShadowTemplate;
    engine::Ref<engine::Transform> shadowsTransformParent;

    /// Called once by the scene controller when the arena scene starts, after the first Show.
    void Init();
    /// Starts the level of Player::Level.
    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    /// Ends the level: removes its obstacle groups, back to Playing, then hands the result on.
    void Hided(const ArenaResult& result) override;
    /// Shows the background of the current level only (the scene controller's transition midpoint).
    void Transition();
    void ChangeTumblet(Tumblet* newTumblet);
    void ChangeBack(const std::shared_ptr<engine::Template>& back);

    State CurrentState() const { return state_; }
    void SetCurrentState(State state);
    IngameCurrencySystem* IngameCurrencySystemInstance();
    Tumblet* CurrentTumblet() const { return tumblet_.Get(); }
    Shooter* MainShooter() const { return shooter_.Get(); }
    int ShellCount() const { return shellCount_; }
    float MissedShells() const { return missedShells_; }
    float ObstaclesHitShells() const { return obstaclesHitShells_; }
    engine::GameObject* LevelObstacles() const { return levelObstacles_.Get(); }
    engine::GameObject* TumbletObstacles() const { return tumbletObstacles_.Get(); }
    /// The helpers in the order they were added.
    std::vector<Shooter*> Helpers() const;
    /// The background instance of a template, or null before it was first shown.
    engine::GameObject* BackgroundOf(const engine::Template* back) const;

    // The handlers the arena gives out, public for the scene controller's tests.
    void OnShellSpawn() { ++shellCount_; }
    void OnShellDestroy(engine::Collider2D* collider);
    void OnOutOfAmmo();
    void OnBreakTumblet(uint32_t coins);
    void TumbletLeft(legacy_ui::ITweener& tween);
    void RestartGame();
    void InitShadows();

  protected:
    void Awake() override;
    void Start() override { ShowCurrentBack(); }

  private:
    void ShowCurrentBack();
    void ShowBack(const std::shared_ptr<engine::Template>& back);
    void HideDisplay();
    void Report(const ArenaResult& result);
    engine::Routine LoseCheck();
    engine::Routine FinishWin();
    void RemoveTumbletObstacles();

    int32_t shellCount_ = 0;
    engine::Ref<Tumblet> tumblet_;
    engine::Ref<Shooter> shooter_;
    std::map<const engine::Template*,
             std::pair<std::shared_ptr<engine::Template>, engine::Ref<engine::GameObject>>>
        backs_;
    engine::Ref<engine::GameObject> levelObstacles_;
    engine::Ref<engine::GameObject> tumbletObstacles_;
    float missedShells_ = 0.0f;
    float obstaclesHitShells_ = 0.0f;
    State state_ = State::Playing;
    engine::Ref<IngameCurrencySystem> ingameCurrencySystemInstance_;
    std::vector<std::pair<engine::Ref<Shooter>, ShadowInfo>> shadowsInfo_;
    bool reported_ = true;
    engine::RoutineHandle finishing_;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.Arena": rope, anchor, placeTumblet, finishDelay, shooterShadowTemplate, shadowsTransformParent;
/// "Game.Arena+State"; "Game.Arena+Result" (Win, Coins, MissedShells, ObstaclesHitShells, IsForcedRestart).
void DescribeType(lang::TypeBuilder<Arena>& t);
void DescribeType(lang::TypeBuilder<Arena::State>& t);
void DescribeType(lang::TypeBuilder<ArenaResult>& t);

}  // namespace game
