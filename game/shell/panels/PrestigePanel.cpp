/*
 * Switches the prestige offer between its locked and available views and plays the unlock sequence
 * of its tutorial. Refresh rebuilds the texts from PlayerConfig, Player and TutorialManager, and
 * runs at creation and on a reset, a level gain or a change of language. SetTutorialState starts
 * the shake and the lock's tweens, then leaves the ending to the SetNormalState coroutine. The two
 * share tutorialAnimationDuration_ and savedlockPosition_, which must be set before the coroutine
 * uses them.
 */
#include "game/shell/panels/PrestigePanel.h"

#include "framework/localisation/Localisation.h"
#include "game/core/analytics/GameAnalytics.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/effects/EffectPlayer.h"
#include "game/core/effects/Shake.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/core/util/FloatExtension.h"
#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/menu/TutorialHighlight.h"
#include "game/shell/screens/UIPrestige.h"
#include "game/shell/screens/Unit.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/StringFormat.h"
#include "platform/sdk/tween/Ease.h"
#include "platform/sdk/tween/Tweener.h"
#include "platform/sdk/tween/Tweens.h"

namespace game {

namespace {

constexpr const char* kWhite = "<color=#ffffffff>";
constexpr const char* kClose = "</color>";

std::string Localised(const std::string& key) {
    return framework::Localisation::LocalizedStringOrSource(key);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// A translated text whose placeholder does not fit shows as it stands.
std::string FormatOrSource(const std::string& format, uint32_t value) {
    try {
        return lang::Format(format, value);
    } catch (const std::exception&) {
        return format;
    }
}

}  // namespace

void PrestigePanel::Awake() {
    if (engine::Button* button = prestigeButton.Get())
        button->OnClick().AddListener(lang::Delegate<void()>(this, &PrestigePanel::ShowPopup));
    // Fills the view straight away; the subscriptions below only cover later changes.
    Refresh();
    const lang::Delegate<void()> refresh(this, &PrestigePanel::Refresh);
    subscriptions_.Add(Player::OnResetProgress().Subscribe(refresh));
    subscriptions_.Add(Player::OnLevelUp().Subscribe(refresh));
    subscriptions_.Add(framework::Localisation::OnLanguageChanged().Subscribe(refresh));
}

void PrestigePanel::OnDestroy() {
    subscriptions_.Clear();
    if (engine::Button* button = prestigeButton.Get())
        button->OnClick().RemoveListener(lang::Delegate<void()>(this, &PrestigePanel::ShowPopup));
}

bool PrestigePanel::IsAvailableShown() const {
    // Reads the view's own switch, so the answer does not change when a parent of the panel is
    // hidden.
    engine::GameObject* view = available.Get();
    return view && view->ActiveSelf();
}

void PrestigePanel::Refresh() {
    // Levels are shown one higher than they are stored: a stored minimum of 9 reads as 10. The
    // player's level below is shifted in the same way.
    const uint32_t n = PlayerConfig::GetMinLevelForReset() + 1;
    // The offer stays locked while the prestige tutorial can still start, even when a reset is
    // allowed, so that the tutorial has a locked view to open.
    const bool locked = !PlayerConfig::IsResetAllow() || TutorialManager::IsPrestigeTutorialCanStart();
    SetShown(available, !locked);
    SetShown(unAvailable, locked);
    if (locked) {
        // The locked view promises the least reward, the available one the reward for the present
        // state.
        SetText(gemsText, "+ " + FloatExtension::ToShortFormat(PlayerConfig::GetMinPrestigeReward()));
        // Only the first phrase, which carries the level, is white; the second keeps the text
        // component's own colour.
        SetText(lockDescription, kWhite + FormatOrSource(Localised("ui.prestige.lock"), n) + kClose +
                                     Localised("ui.prestige.lock2"));
    } else {
        SetText(lvlText, lang::Format("LVL {0}", Player::Level() + 1));
        SetText(gemsText, "+ " + FloatExtension::ToShortFormat(PlayerConfig::GetPrestigeReward()));
        SetText(unlockDescription, kWhite + FormatOrSource(Localised("ui.prestige.resetprogress"), n) +
                                       kClose + Localised("ui.prestige.earngems"));
    }
}

void PrestigePanel::ShowPopup() {
    // Counted on every press, before it is known whether there is a dialog to show.
    GameAnalytics::ResetLevelClick();
    if (UIPrestige* dialog = UIPrestige::Template.Instance()) dialog->Show(nullptr, nullptr);
}

void PrestigePanel::SetTutorialState() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->SetFade(true);
    // With the default fields this is 0.4 + 0.6 + 1.7 = 2.7 seconds. The lock lands after 1.0,
    // which leaves 1.7 seconds for the landing effect and sound before SetNormalState ends the
    // scene. The camera shakes for the whole time.
    tutorialAnimationDuration_ = lockMoveDelay + lockMoveDuration + 1.7f;
    if (engine::Camera* camera = engine::Camera::Main())
        Shake::Play(camera->GetTransform(), tutorialAnimationDuration_, magnitudeShake, curveShake);
    engine::Transform* lock = lockToMove.Get();
    if (lock) {
        TutorialHighlight::Raise(*lock);
        // Taken before the move begins, because SetNormalState puts the lock back here.
        savedlockPosition_ = lock->Position();
        // The scaling fills the delay before the move: by default it runs from 0 to 0.4 seconds
        // and the flight from 0.4 to 1.0.
        sdk::Tweens::Scale(lock, endLockScale, lockMoveDelay);
        // Without an anchor the lock moves to where it already is, so the move still completes and
        // the effect plays on the spot.
        const engine::Vector3 target = effectAnchor.Get() ? effectAnchor->Position() : lock->Position();
        auto move = sdk::Tweens::Move(lock, target, lockMoveDuration);
        move->SetDelay(lockMoveDelay).SetEase(sdk::Ease::OutSine);
        // The callback holds a Ref instead of a bare this, and returns when the panel is gone by
        // the time the move ends.
        engine::Ref<PrestigePanel> self = this;
        move->OnComplete([self, target] {
            PrestigePanel* panel = self.Get();
            if (!panel) return;
            // The lock disappears as the effect takes its place; SetNormalState activates it again
            // once it is back at its start.
            if (engine::Transform* moved = panel->lockToMove.Get()) moved->GetGameObject()->SetActive(false);
            EffectPlayer::Play(panel->lockEffectTemplate, target);
            if (AudioManager* audio = AudioManager::Instance())
                audio->Play(panel->soundUnlock, AudioType::Sound, 1.0f, panel->delaySoundUnlock);
        });
    }
    // Started even when there is no lock, since the coroutine also lifts the fade and marks the
    // tutorial as passed.
    StartCoroutine(SetNormalState());
}

engine::Routine PrestigePanel::SetNormalState() {
    co_await engine::WaitForSeconds(tutorialAnimationDuration_);
    // Fetched again after the wait, because the object may have been destroyed meanwhile.
    engine::Transform* lock = lockToMove.Get();
    if (lock) TutorialHighlight::Lower(*lock);
    if (TutorialManager* manager = TutorialManager::Instance()) manager->SetFade(false);
    // Must come before the closing Refresh, which asks TutorialManager again whether the view is
    // to stay locked.
    TutorialManager::SetIsPrestigeTutorialPassed(true);
    if (lock) {
        // Undoes the tweens so that the locked view is whole the next time it shows. Only the
        // position was saved; the scale returns to one, which is taken as the lock's resting size.
        lock->SetLocalScale(engine::Vector3::one);
        lock->SetPosition(savedlockPosition_);
        lock->GetGameObject()->SetActive(true);
    }
    EffectPlayer::Play(shineEffectTemplate, GetTransform()->Position());
    Refresh();
}

void DescribeType(lang::TypeBuilder<PrestigePanel>& t) {
    // The names are separate strings, so renaming a member in C++ does not rename its registered
    // field.
    t.Named("Game.PrestigePanel")
        .Base<engine::Behaviour>()
        .Field("available", &PrestigePanel::available)
        .Field("unAvailable", &PrestigePanel::unAvailable)
        .Field("lockDescription", &PrestigePanel::lockDescription)
        .Field("unlockDescription", &PrestigePanel::unlockDescription)
        .Field("gemsText", &PrestigePanel::gemsText)
        .Field("lvlText", &PrestigePanel::lvlText)
        .Field("prestigeButton", &PrestigePanel::prestigeButton)
        .Field("lockEffectTemplate", &PrestigePanel::lockEffectTemplate)
        .Field("shineEffectTemplate", &PrestigePanel::shineEffectTemplate)
        .Field("effectAnchor", &PrestigePanel::effectAnchor)
        .Field("lockToMove", &PrestigePanel::lockToMove)
        .Field("lockMoveDuration", &PrestigePanel::lockMoveDuration)
        .Field("lockMoveDelay", &PrestigePanel::lockMoveDelay)
        .Field("endLockScale", &PrestigePanel::endLockScale)
        .Field("soundUnlock", &PrestigePanel::soundUnlock)
        .Field("delaySoundUnlock", &PrestigePanel::delaySoundUnlock)
        .Field("magnitudeShake", &PrestigePanel::magnitudeShake)
        .Field("curveShake", &PrestigePanel::curveShake);
}

}  // namespace game
