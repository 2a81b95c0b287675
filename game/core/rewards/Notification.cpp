/*
 * Works out two reminders when the application goes to the background and keeps them in a list
 * behind a mutex. Init hooks the background event, Register rebuilds the list through
 * RegisteLocalNotification, and Reminders hands out a copy. The list outlives the return to the
 * foreground, because Unregister is empty; the next Register or ResetStatics clears it.
 */
#include "game/core/rewards/Notification.h"

#include <mutex>

#include "framework/android/QroApplicationStateRegister.h"
#include "framework/localisation/Localisation.h"
#include "framework/util/StaticState.h"
#include "game/core/rewards/DailyGifts.h"
#include "game/core/rewards/OfflineReward.h"
#include "platform/lang/TimeSpan.h"

namespace game {

namespace {

struct State {
    std::mutex mutex;
    bool hooked = false;
    std::vector<Notification::Reminder> reminders;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void Notification::Init() {
    Unregister();
    {
        // The lock covers just the flag and is gone before the registrations below, since
        // ResetStatics takes the same non-recursive mutex.
        std::lock_guard lock(TheState().mutex);
        if (TheState().hooked) return;
        TheState().hooked = true;
    }
    framework::StaticState::Register(&Notification::ResetStatics);
    framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground(
        &Notification::OnApplicationEnteredBackground);
}

void Notification::ResetStatics() {
    framework::QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(
        &Notification::OnApplicationEnteredBackground);
    std::lock_guard lock(TheState().mutex);
    TheState().hooked = false;
    TheState().reminders.clear();
}

void Notification::OnApplicationEnteredBackground(bool enteredBackground) {
    if (enteredBackground)
        Register();
    else
        Unregister();
}

void Notification::Register() {
    {
        // Released before the calls below, as RegisteLocalNotification locks the same mutex and
        // would deadlock. A reader in between may see an empty or half-filled list.
        std::lock_guard lock(TheState().mutex);
        TheState().reminders.clear();
    }
    RegisteLocalNotification(OFFLINE_REWARD_KEY,
                             framework::Localisation::LocalizedStringOrSource(OFFLINE_REWARD_KEY),
                             OfflineReward::GetFullReward(), false);
    RegisteLocalNotification(DAILY_GIFT_KEY, framework::Localisation::LocalizedStringOrSource(DAILY_GIFT_KEY),
                             DailyGifts::GetTime(), false);
}

void Notification::Unregister() {}

void Notification::QueryNotification() {}

void Notification::RegisteLocalNotification(const std::string& notificationKey, const std::string& text,
                                            lang::DateTime date, bool isRepeatEveryDay) {
    // Built before locking, so the mutex is held for the append alone.
    Reminder reminder{notificationKey, text, VerifyDate(date), isRepeatEveryDay};
    std::lock_guard lock(TheState().mutex);
    TheState().reminders.push_back(std::move(reminder));
}

void Notification::UnregisteLocalNotifications(const std::string&) {}

lang::DateTime Notification::VerifyDate(lang::DateTime date) {
    // Adds whole hours: 01:30 gains 9 hours and becomes 10:30. Times from 10:00 on, late evening
    // included, stay as they are.
    if (date.Hour() < EARLIEST_HOUR) return date + lang::TimeSpan::FromHours(EARLIEST_HOUR - date.Hour());
    return date;
}

std::vector<Notification::Reminder> Notification::Reminders() {
    std::lock_guard lock(TheState().mutex);
    return TheState().reminders;
}

}  // namespace game
