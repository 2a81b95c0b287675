/*
 * Drives one skin row: it draws the name, bonus text, level, price and selection mark, sells the
 * skin and its levels for gems, and makes an owned skin the current one. Init fixes the skin
 * index, after which Refresh redraws the row from the profile and the balance data. Purchases take
 * the gems first, then change the profile, and finally raise an event with the skin index, which
 * the weapon rows also listen to. The tutorial part puts a highlight on the upgrade button and
 * freezes the scroll list until it ends.
 */
#include "game/shell/panels/ViewSkin.h"

#include "framework/localisation/Localisation.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/effects/EffectPlayer.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/menu/MultiImageButton.h"
#include "game/shell/screens/ButtonHandlers.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"

namespace game {

lang::Event<int> ViewSkin::OnSkinBought;
lang::Event<int> ViewSkin::OnSkinUpgrade;
lang::Event<float, std::string> ViewSkin::OnNeedShowMiniBank;

namespace {

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float delay = 0.0f) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(clip, AudioType::Sound, 1.0f, delay);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* target = button.Get()) target->GetGameObject()->SetActive(shown);
}

void SetLook(const engine::Ref<engine::Button>& button, bool enabled) {
    if (engine::Button* target = button.Get())
        if (auto* look = target->GetComponent<MultiImageButton>()) look->Interactable(enabled);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

// A designer's format that does not fit its arguments shows as it stands rather than failing the row.
template <class... Args>
std::string FormatOrSource(const std::string& format, const Args&... args) {
    try {
        return lang::Format(format, args...);
    } catch (const std::exception& e) {
        lang::Log::Warning("ViewSkin", "bad text format \"" + format + "\": " + e.what());
        return format;
    }
}

}  // namespace

void ViewSkin::Wire(bool add) {
    const ButtonHandler<ViewSkin> handlers[] = {{&buyButton, &ViewSkin::BuySkin},
                                                {&upgradeButton, &ViewSkin::UpgradeSkin},
                                                {&chooseButton, &ViewSkin::SelectSkin},
                                                {&skinButton, &ViewSkin::SelectSkin}};
    WireButtons(this, handlers, add);
}

void ViewSkin::Awake() {
    Wire(true);
    const lang::Delegate<void()> refresh(this, &ViewSkin::Refresh);
    subscriptions_.Add(Player::OnChangeGems().Subscribe(refresh));
    subscriptions_.Add(Player::OnPrefsUpdated().Subscribe(refresh));
    subscriptions_.Add(framework::Localisation::OnLanguageChanged().Subscribe(refresh));
    subscriptions_.Add(
        Player::OnChangeSkin().Subscribe(lang::Delegate<void()>(this, &ViewSkin::TrySetSelectedImage)));
}

void ViewSkin::OnDestroy() {
    subscriptions_.Clear();
    tutorial_.End();
    Wire(false);
}

void ViewSkin::Init(int index) {
    skin_ = index;
    Refresh();
}

void ViewSkin::Refresh() {
    engine::Image* image = skinImage.Get();
    if (image) {
        image->SetSprite(Skins::GetSprite(skin_));
        image->SetNativeSize();
    }
    SetText(skinName, Skins::GetName(skin_));
    // The bonus is formatted and coloured on its own, then handed to the description as its
    // argument 0. If the bonus format were "+{0}%" and the bonus 15, the description would receive
    // a coloured "+15%".
    const std::string value =
        VALUE_COLOR_OPEN +
        FormatOrSource(Skins::GetFormat(skin_), Skins::GetPassiveSkillBonusForText(skin_)) +
        VALUE_COLOR_CLOSE;
    SetText(skinDesc, FormatOrSource(Skins::GetDesc(skin_), value));
    // The profile's level is shown one higher, so a stored 0 reads as lvl 1.
    SetText(skinLvl, lang::Format(std::string(VALUE_COLOR_OPEN) + "lvl {0}" + VALUE_COLOR_CLOSE,
                                  Player::GetSkinLevel(skin_) + 1));
    TrySetSelectedImage();
    const float gems = Player::Gems();
    if (Player::IsSkinBought(skin_)) {
        SetShown(buyButton, false);
        if (image) {
            // The picture may still carry the grey look from before the purchase, so both material
            // and colour are put back.
            image->SetMaterial(nullptr);
            image->SetColor(engine::Color::white);
        }
        // An owned skin shows one of the two buttons. Below the last level it is the upgrade
        // button, and selecting goes through the picture; at the last level no price is fetched
        // and the choose button takes its place.
        const bool last = Player::IsSkinMaxLevelReached(skin_);
        SetShown(upgradeButton, !last);
        SetShown(chooseButton, last);
        if (!last) {
            const float price = Skins::GetUpgradePrice(skin_);
            SetText(upgradePrice, FloatExtension::ToShortFormat(price));
            SetLook(upgradeButton, gems >= price);
        }
        if (engine::Button* button = skinButton.Get()) button->SetInteractable(true);
    } else {
        SetShown(buyButton, true);
        SetShown(upgradeButton, false);
        SetShown(chooseButton, false);
        if (image) {
            image->SetMaterial(grayscaleMaterial);
            image->SetColor(grayscaleColor);
        }
        const float price = Skins::GetSkinPrice(skin_);
        SetText(buyText, FloatExtension::ToShortFormat(price));
        SetLook(buyButton, gems >= price);
        // SelectSkin has no ownership test of its own; disabling the picture and hiding the choose
        // button keep an unbought skin from being picked by a press.
        if (engine::Button* button = skinButton.Get()) button->SetInteractable(false);
    }
}

// Kept apart from Refresh so that a change of current skin moves the mark without rebuilding the
// texts and prices.
void ViewSkin::TrySetSelectedImage() {
    if (engine::Image* mark = select.Get()) mark->SetEnabled(Player::CurrentSkin() == skin_);
}

// Equality counts: 50 gems against a price of 50 raise the alert. A skin at its last level gives
// false before an upgrade price is even asked for.
bool ViewSkin::NeedAlert() const {
    const float gems = Player::Gems();
    if (!Player::IsSkinBought(skin_)) return gems >= Skins::GetSkinPrice(skin_);
    return !Player::IsSkinMaxLevelReached(skin_) && gems >= Skins::GetUpgradePrice(skin_);
}

void ViewSkin::BuySkin() {
    // Guards against paying again while the buy button is still on show.
    if (Player::IsSkinBought(skin_)) return;
    if (!Player::TryRemoveGems(Skins::GetSkinPrice(skin_))) {
        PlaySound(unactiveClip);
        return;
    }
    Player::BuySkin(skin_);
    SelectSkin();
    if (engine::Button* buy = buyButton.Get())
        if (auto* picture = buy->GetComponent<engine::Image>()) picture->SetRaycastTarget(false);
    StartCoroutine(RefreshAfterBuy());
    PlaySound(buyClip, buyClipDelay);
    OnSkinBought.Raise(skin_);
}

// Turns pointer hits on the buy button back on after 0.2 seconds, which BuySkin switched off so
// that repeated taps are ignored, and redraws the row as owned.
engine::Routine ViewSkin::RefreshAfterBuy() {
    co_await engine::WaitForSeconds(0.2f);
    if (engine::Button* buy = buyButton.Get())
        if (auto* picture = buy->GetComponent<engine::Image>()) picture->SetRaycastTarget(true);
    Refresh();
}

void ViewSkin::SelectSkin() {
    // The skin goes in the first argument here, while ViewGun passes its weapon in the second. The
    // shooter setup and the profile are updated together.
    ShooterShadowsConfig::SetShadowsInfo(skin_, -1);
    Player::SetCurrentSkin(skin_);
}

// No level limit is tested here; the method relies on Refresh hiding the upgrade button at the
// last level, so the redraw directly after the purchase matters.
void ViewSkin::UpgradeSkin() {
    if (!Player::TryRemoveGems(Skins::GetUpgradePrice(skin_))) {
        PlaySound(unactiveClip);
        return;
    }
    Player::UpgradeSkin(skin_);
    Refresh();
    if (engine::Transform* anchor = buyEffectAnchor.Get())
        EffectPlayer::Play(upgradeEffectTemplate, anchor->Position(), anchor);
    PlaySound(upgradeClip);
    OnSkinUpgrade.Raise(skin_);
}

// Despite the name, the highlight sits on the upgrade button, which Refresh shows only for an
// owned skin below its last level. The scroll list may be null.
void ViewSkin::SetBuyTutorialState(engine::ScrollRect* scroll) {
    scrollRect_ = scroll;
    if (TutorialManager* manager = TutorialManager::Instance()) manager->SetFade(true);
    tutorial_.Begin(upgradeButton.Get(), buyTutorialHand.Get(),
                    lang::Delegate<void()>(this, &ViewSkin::SetNormalBuyState));
    if (scroll) scroll->SetEnabled(false);
}

void ViewSkin::SetNormalBuyState() {
    tutorial_.End();
    if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->SetEnabled(true);
    if (TutorialManager* manager = TutorialManager::Instance()) manager->SetFade(false);
    TutorialManager::ShowTapToStart();
    // Once this flag is set, SkinsPanel no longer starts the tutorial, neither from a progress
    // reset nor from a direct call.
    TutorialManager::SetIsBuySkinTutorialPassed(true);
}

void DescribeType(lang::TypeBuilder<ViewSkin>& t) {
    t.Named("Game.ViewSkin")
        .Base<engine::Behaviour>()
        .Field("skinImage", &ViewSkin::skinImage)
        .Field("skinName", &ViewSkin::skinName)
        .Field("skinDesc", &ViewSkin::skinDesc)
        .Field("select", &ViewSkin::select)
        .Field("skinButton", &ViewSkin::skinButton)
        .Field("skinLvl", &ViewSkin::skinLvl)
        .Field("grayscaleMaterial", &ViewSkin::grayscaleMaterial)
        .Field("grayscaleColor", &ViewSkin::grayscaleColor)
        .Field("chooseButton", &ViewSkin::chooseButton)
        .Field("buyButton", &ViewSkin::buyButton)
        .Field("buyText", &ViewSkin::buyText)
        .Field("upgradeButton", &ViewSkin::upgradeButton)
        .Field("upgradePrice", &ViewSkin::upgradePrice)
        .Field("upgradeEffectTemplate", &ViewSkin::upgradeEffectTemplate)
        .Field("buyEffectAnchor", &ViewSkin::buyEffectAnchor)
        .Field("buyTutorialHand", &ViewSkin::buyTutorialHand)
        .Field("upgradeClip", &ViewSkin::upgradeClip)
        .Field("buyClip", &ViewSkin::buyClip)
        .Field("buyClipDelay", &ViewSkin::buyClipDelay)
        .Field("unactiveClip", &ViewSkin::unactiveClip);
}

}  // namespace game
