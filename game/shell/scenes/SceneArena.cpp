/*
 * Carries a level from its start to the caller's callback. Play shows the arena and hands it
 * FinishArena; that either shows the arena again after a forced restart or leads to
 * ShowLevelResult, at once or when the settings close. Closing the result goes through Transition
 * to FinishLevel, which runs the callback stored by Play. The result and the coin multiplier are
 * kept in fields because the dialog may open later than the level ended. Boosters are paused at a
 * level's end, during full-screen ads and in the background.
 */
#include "game/shell/scenes/SceneArena.h"

#include <string>

#include "framework/android/QroApplicationStateRegister.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/boosters/ShooterUpgradesBooster.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/advertising/CustomAdvertisingManager.h"
#include "game/shell/scenes/MatchInfo.h"
#include "game/shell/screens/UIAnnouncers.h"
#include "game/shell/screens/UILevel.h"
#include "game/shell/screens/UILevelResult.h"
#include "game/shell/screens/UISettings.h"
#include "game/shell/screens/UITransition.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/Log.h"
#include "platform/lang/NumberText.h"

namespace game {

lang::Event<> SceneArena::OnPlay;
lang::Event<> SceneArena::OnShowLevelResult;

void SceneArena::Awake() {
    arena_ = GetComponentInChildren<Arena>(true);
    // A transition already set by the template wins; the search only fills an empty reference.
    if (!uiTransition) uiTransition = GetComponentInChildren<UITransition>(true);
    subscriptions_.Add(
        UISettings::OnHide.Subscribe(lang::Delegate<void()>(this, &SceneArena::OnPopupClosed)));
    subscriptions_.Add(CustomAdvertisingManager::OnFullScreenAdStarted().Subscribe(
        lang::Delegate<void(framework::AdModule)>(this, &SceneArena::OnFullScreenAdStarted)));
    subscriptions_.Add(CustomAdvertisingManager::OnFullScreenAdFinished().Subscribe(
        lang::Delegate<void(framework::AdModule)>(this, &SceneArena::OnFullScreenAdFinished)));
    // This handler is static and not part of subscriptions_, so OnDestroy has to remove it by
    // itself with the same function.
    framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground(
        &SceneArena::OnApplicationEnteredBackground);
}

void SceneArena::Start() {
    // Relies on Awake having found the arena.
    if (Arena* arena = arena_.Get()) arena->Init();
}

void SceneArena::OnDestroy() {
    subscriptions_.Clear();
    framework::QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(
        &SceneArena::OnApplicationEnteredBackground);
}

// Each booster is handled on its own: a missing asset skips that booster and leaves the other
// working.
void SceneArena::ResumeBoosters() {
    if (auto booster = ShooterUpgradesBooster::asset().Value()) booster->TryToResumeBooster();
    if (auto booster = CoinsBooster::asset().Value()) booster->TryToResumeBooster();
}

void SceneArena::PauseBoosters() {
    if (auto booster = ShooterUpgradesBooster::asset().Value()) booster->DisableBooster();
    if (auto booster = CoinsBooster::asset().Value()) booster->DisableBooster();
}

void SceneArena::Play(std::function<void()> onFinish) {
    onFinishArena_ = std::move(onFinish);
    // Drops a wait left from an earlier level; otherwise closing the settings in this level would
    // show a result.
    isWaitingPopup_ = false;
    if (Arena* arena = arena_.Get())
        arena->Show([this](const ArenaResult& result) { FinishArena(result); }, nullptr);
    if (UILevel* display = UILevel::Template.Instance()) display->Show(nullptr, nullptr);
    if (UIAnnouncers* announcers = UIAnnouncers::Template.Instance()) announcers->Show();
    // Read once, before OnPlay is raised, so the start report and the audio step below act on the
    // same answer even if a listener changes the tutorial state.
    const bool tutorialPassed = TutorialManager::IsShootTutorialPassed();
    if (tutorialPassed) {
        // Levels count from 0 in the profile and from 1 in the report: Level() 0 is sent as "1".
        GameAnalytics::SendMatchStartEvent(MatchInfo::WeaponContentType(),
                                           std::to_string(Player::Level() + 1), MatchInfo::AmmunitionTotal());
    }
    OnPlay.Raise();
    if (tutorialPassed)
        if (AudioManager* audio = AudioManager::Instance()) audio->NormalizeAudio();
    ResumeBoosters();
}

void SceneArena::FinishArena(const ArenaResult& result) {
    arenaResult_ = result;
    lang::Log::Info("game", "Level " + std::to_string(Player::Level() + 1) +
                                (result.IsForcedRestart ? " restarted"
                                 : result.Win           ? " won"
                                                        : " lost") +
                                ": " + lang::NumberText::ToString(result.Coins) + " coins, " +
                                lang::NumberText::ToString(result.MissedShells) + " shells missed");
    // Taken now: a result that waits for a dialog comes after the boosters were paused below.
    auto coins = CoinsBooster::asset().Value();
    // Without the booster asset the multiplier is 1.
    coinsMultiplier_ = coins ? coins->CoinsMultiplier() : 1u;
    // A restart goes back into the arena with this same method as its end handler. onFinishArena_
    // stays stored and is not run, so the caller hears only of the end that is not a restart.
    if (result.IsForcedRestart) {
        if (Arena* arena = arena_.Get())
            arena->Show([this](const ArenaResult& next) { FinishArena(next); }, nullptr);
        Transition(true);
        // The level plays on: its boosters go on with it.
        return;
    }
    UISettings* settings = UISettings::Template.Instance();
    // With the settings open the result is held back; OnPopupClosed shows it when they hide.
    if (settings && settings->IsShowing())
        isWaitingPopup_ = true;
    else
        ShowLevelResult();
    PauseBoosters();
}

void SceneArena::OnPopupClosed() {
    // The settings can also be closed in the middle of a level; without a waiting result that does
    // nothing.
    if (!isWaitingPopup_) return;
    // Cleared before showing, so another hide event cannot show the same result twice.
    isWaitingPopup_ = false;
    ShowLevelResult();
}

void SceneArena::ShowLevelResult() {
    OnShowLevelResult.Raise();
    // Without a dialog nobody could close the result, so the level moves on directly.
    if (UILevelResult* dialog = UILevelResult::Template.Instance())
        dialog->Show(
            arenaResult_, [this](const UnitResult&) { Transition(false); }, coinsMultiplier_);
    else
        Transition(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->MuffleAudio();
    AdvertisingHelper::ShowInterstitial("BeforeResult");
}

void SceneArena::Transition(bool isForced) {
    UITransition* transition = uiTransition.Get();
    Arena* arena = arena_.Get();
    auto cover = [arena] {
        if (arena) arena->Transition();
    };
    // A forced transition does not ask NeedShow and ends in ShowGameMenu, so it never reaches the
    // caller's callback.
    if (isForced) {
        if (transition)
            transition->DecreaseScale(cover, [this] { ShowGameMenu(); });
        else
            ShowGameMenu();
        return;
    }
    if (transition && transition->NeedShow()) {
        transition->DecreaseScale(cover, [this] { FinishLevel(); });
        return;
    }
    // No transition is due or none exists: the level finishes at once, without the arena's own
    // Transition call.
    FinishLevel();
}

void SceneArena::FinishLevel() {
    // Kept: the callback may start the next level, which stores a new one.
    std::function<void()> finished = onFinishArena_;
    // The callback may be empty, and calling an empty std::function throws.
    if (finished) finished();
}

// Shows the level display, with the same call Play makes.
void SceneArena::ShowGameMenu() {
    if (UILevel* display = UILevel::Template.Instance()) display->Show(nullptr, nullptr);
}

void SceneArena::OnFullScreenAdStarted(framework::AdModule) {
    PauseBoosters();
}

void SceneArena::OnFullScreenAdFinished(framework::AdModule) {
    ResumeBoosters();
}

void SceneArena::OnApplicationEnteredBackground(bool enteredBackground) {
    // True means the app went to the background, false that it came back.
    if (enteredBackground)
        PauseBoosters();
    else
        ResumeBoosters();
}

void DescribeType(lang::TypeBuilder<SceneArena>& t) {
    t.Named("Game.SceneArena").Base<engine::Behaviour>().Field("uiTransition", &SceneArena::uiTransition);
}

}  // namespace game
