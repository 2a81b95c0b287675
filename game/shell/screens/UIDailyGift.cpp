/*
 * Shows the gift cycle from DailyGifts, pays today's coins to Player and then closes by itself.
 * Show redraws everything for the current day and lets each cell's Init pick its look by comparing
 * its day with today. Collect pays, records the gift and starts HideScreen, which waits, queries
 * notifications and calls Hide. Days count from 0 in the code and from 1 on the screen. The banner
 * is hidden in Show and brought back in Hide, so the two have to stay paired.
 */
#include "game/shell/screens/UIDailyGift.h"

#include <cmath>
#include <string>

#include "framework/localisation/Localizator.h"
#include "game/core/profile/Player.h"
#include "game/core/rewards/DailyGifts.h"
#include "game/core/rewards/Notification.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/advertising/AdvertisingHelper.h"
#include "game/shell/screens/DialogParts.h"
#include "game/shell/views/SafeOffset.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace game {

ResourceInstance<UIDailyGift> UIDailyGift::Template{"Game/GUI/DialogDailyGift"};

namespace {

// An image that is not assigned is skipped, so a cell may lack either of its pictures.
void SetSprite(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* target = image.Get()) target->SetSprite(sprite);
}

}  // namespace

// ============================================================================================ cell

void UIDailyGiftCell::Init(int day) {
    const int today = DailyGifts::DailyGiftDay();
    const DailyGiftConfig config = DailyGifts::GetConfigsByDay(day);
    // With today at 2, days 0 and 1 are Claimed, 2 is Today, and 3 onwards are Future.
    state_ = day < today ? State::Claimed : day == today ? State::Today : State::Future;
    // The text starts out with the Future look, so the Future case below sets only its sprites and
    // the day number.
    const char* key = FUTURE_KEY;
    int fontSize = FUTURE_FONT_SIZE;
    engine::Color color = FUTURE_COLOR;
    std::vector<std::string> params;
    switch (state_) {
        case State::Claimed:
            SetSprite(back, config.BackSimple);
            SetSprite(coins, config.CoinsClaimed);
            key = CLAIMED_KEY;
            fontSize = CLAIMED_FONT_SIZE;
            color = CLAIMED_COLOR;
            break;
        case State::Today:
            SetSprite(back, config.BackToday);
            SetSprite(coins, config.CoinsToday);
            key = TODAY_KEY;
            fontSize = TODAY_FONT_SIZE;
            color = TODAY_COLOR;
            break;
        case State::Future:
            SetSprite(back, config.BackSimple);
            SetSprite(coins, config.CoinsFuture);
            // Day 3 is shown as "4". The other two states leave the list empty, which also clears
            // the number a cell had from an earlier drawing as Future.
            params.push_back(std::to_string(day + 1));
            break;
    }
    if (engine::Text* text = info.Get()) {
        text->SetFontSize(fontSize);
        text->SetColor(color);
        if (auto* localizator = text->GetComponent<framework::Localizator>()) {
            localizator->SetKey(key);
            localizator->SetParams(std::move(params));
        }
    }
    // A claimed day hides its label, so its amount is not worked out and the old text stays behind
    // the hidden object.
    dialog::SetActive(label, state_ != State::Claimed);
    if (state_ != State::Claimed)
        dialog::SetText(labelText, FloatExtension::ToShortFormat(DailyGifts::GetCoins(day)));
}

// ============================================================================================ dialog

void UIDailyGift::OnCreate() {
    UIUnit<UnitResult>::OnCreate();
    // The header sits below the notch.
    auto* rect = GetComponent<engine::RectTransform>();
    if (engine::RectTransform* header = headerPanel.Get(); header && rect) {
        engine::Vector2 upper = header->AnchorMax();
        // The anchor is a share of the parent's height: 1.0 with a safe ratio of 0.04 becomes
        // 0.96. The ratio is taken off the current value, so this belongs in OnCreate; done on
        // each Show, the header would sink further every time.
        header->SetAnchorMax({upper.x, upper.y - SafeOffset::GetSafeTopRatio(*rect)});
    }
    dialog::Wire(buttonCollect, this, &UIDailyGift::Collect, true);
}

void UIDailyGift::OnDestroy() {
    dialog::Wire(buttonCollect, this, &UIDailyGift::Collect, false);
}

void UIDailyGift::Show(HidedCallback onHided, ShowedCallback onShowed) {
    // The same instance is shown again through Template. Without this reset, Collect would return
    // at once on the second opening.
    collected_ = false;
    UIUnit<UnitResult>::Show(std::move(onHided), std::move(onShowed));
    const int today = DailyGifts::DailyGiftDay();
    if (framework::Localizator* date = todayDate.Get()) date->SetParams({std::to_string(today + 1)});
    dialog::SetText(todayReward, FloatExtension::ToShortFormat(DailyGifts::GetCoins(today)));
    if (engine::Image* image = bigImage.Get()) {
        image->SetSprite(DailyGifts::GetConfigsByDay(today).BigCoins);
        // Must follow SetSprite, because the native size comes from the sprite just set.
        image->SetNativeSize();
    }
    // The index is the day, so the order of dayCells matters. An empty entry is skipped without
    // shifting the days after it.
    for (size_t i = 0; i < dayCells.size(); ++i)
        if (UIDailyGiftCell* cell = dayCells[i].Get()) cell->Init(static_cast<int>(i));
    AdvertisingHelper::HideBanner();
    Showed();
    // Undoes the disabling that Collect did in an earlier opening.
    dialog::SetInteractable(buttonCollect, true);
}

void UIDailyGift::Collect() {
    // The flag stops a second payment even when Collect is called by code and not by the button,
    // whose state is changed only at the end.
    if (collected_) return;
    collected_ = true;
    // The fraction is dropped, not rounded: 125.9 pays 125. The amount is read before TakeGift, so
    // whatever that call changes about the current day cannot alter the payment.
    Player::AddCoins(std::trunc(DailyGifts::GetCoins(DailyGifts::DailyGiftDay())));
    DailyGifts::TakeGift();
    StartCoroutine(HideScreen());
    dialog::SetInteractable(buttonCollect, false);
}

engine::Routine UIDailyGift::HideScreen() {
    // The dialog stays up with its button disabled during this wait. Notifications are queried
    // before Hide, so that happens ahead of the onHided callback.
    co_await engine::WaitForSeconds(HIDE_DELAY);
    Notification::QueryNotification();
    Hide(UnitResult());
}

// Hided comes last, so the banner has already been asked for when the caller's callback runs. No
// tween is awaited between the two base calls.
void UIDailyGift::Hide(const UnitResult& result) {
    UIUnit<UnitResult>::Hide(result);
    AdvertisingHelper::ShowBanner();
    Hided(result);
}

// state_ is not registered, as Init works it out from the day.
void DescribeType(lang::TypeBuilder<UIDailyGiftCell>& t) {
    t.Named("Game.UIDailyGiftCell")
        .Base<engine::Behaviour>()
        .Field("back", &UIDailyGiftCell::back)
        .Field("coins", &UIDailyGiftCell::coins)
        .Field("info", &UIDailyGiftCell::info)
        .Field("label", &UIDailyGiftCell::label)
        .Field("labelText", &UIDailyGiftCell::labelText);
}

// dayCells is registered as a list whose order carries meaning: the position of a cell is its day.
void DescribeType(lang::TypeBuilder<UIDailyGift>& t) {
    t.Named("Game.UIDailyGift")
        .Base<UIUnit<UnitResult>>()
        .Field("headerPanel", &UIDailyGift::headerPanel)
        .Field("buttonCollect", &UIDailyGift::buttonCollect)
        .Field("todayDate", &UIDailyGift::todayDate)
        .Field("todayReward", &UIDailyGift::todayReward)
        .Field("bigImage", &UIDailyGift::bigImage)
        .Field("dayCells", &UIDailyGift::dayCells);
}

}  // namespace game
