#pragma once
// The arena scene's controller: it plays one level from its start to the level-result screen and the
// transition, then calls the caller back. A level that ends while the settings dialog is open waits for it
// to close before its result. After a win the transition covers the arena while the next background is put
// in place; a loss goes straight back. A forced restart plays on at once behind the transition, without a
// result. The timed boosters pause while a full-screen advertisement plays or the application is in the
// background, and at the end of each level; the coins booster's multiplier is taken when the level ends, so a
// result that waited for a dialog still gets it, and a forced restart resumes them. The frame after it is
// created it starts the arena (Arena::Init), which adds the helper shooters to the running level.
// Main thread; the background handler runs on the thread that delivers the background event.

#include <cstdint>
#include <functional>

#include "framework/abstractions/AdModule.h"
#include "game/core/arena/Arena.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace game {

class UITransition;

class SceneArena : public engine::Behaviour {
  public:
    /// Raised at every level start.
    static lang::Event<> OnPlay;
    /// Raised before the result screen is shown.
    static lang::Event<> OnShowLevelResult;

    engine::Ref<UITransition> uiTransition;

    /// Starts a level; `onFinish` runs once the level, its result screen and its transition are over.
    void Play(std::function<void()> onFinish);
    /// The result of the last finished level.
    const ArenaResult& LastResult() const { return arenaResult_; }
    Arena* GetArena() const { return arena_.Get(); }
    bool IsWaitingPopup() const { return isWaitingPopup_; }
    /// The coins booster's multiplier when the last level ended.
    uint32_t CoinsMultiplier() const { return coinsMultiplier_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void FinishArena(const ArenaResult& result);
    void OnPopupClosed();
    void ShowLevelResult();
    void Transition(bool isForced);
    void ShowGameMenu();
    void FinishLevel();
    void OnFullScreenAdStarted(framework::AdModule module);
    void OnFullScreenAdFinished(framework::AdModule module);
    static void OnApplicationEnteredBackground(bool enteredBackground);
    static void ResumeBoosters();
    static void PauseBoosters();

    engine::Ref<Arena> arena_;
    std::function<void()> onFinishArena_;
    ArenaResult arenaResult_;
    bool isWaitingPopup_ = false;
    uint32_t coinsMultiplier_ = 1;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.SceneArena": uiTransition.
void DescribeType(lang::TypeBuilder<SceneArena>& t);

}  // namespace game
