#pragma once
// The reminders the game would leave for the player when it goes to the background: the full offline bank
// and the next daily gift, each a localised text at a moment moved out of the early morning. No
// notification service is called: the reminders are worked out and kept (Reminders), nothing is posted.
//
// Init hooks the background event: leaving works the reminders out (on the Java thread, while the main
// loop waits), the return does nothing. Main thread otherwise.

#include <string>
#include <vector>

#include "platform/lang/DateTime.h"

namespace game {

class Notification {
  public:
    static constexpr const char* OFFLINE_REWARD_KEY = "localnotification.offlinereward";
    static constexpr const char* DAILY_GIFT_KEY = "localnotification.dailygift";
    /// Reminders wait until this hour of the morning.
    static constexpr int EARLIEST_HOUR = 10;

    /// One reminder as it would be posted.
    struct Reminder {
        std::string key;
        std::string text;
        lang::DateTime date;
        bool isRepeatEveryDay = false;
    };

    /// Unregister, then hooks the background event (once).
    static void Init();
    /// Works out both reminders: the offline bank full, the next daily gift.
    static void Register();
    /// Nothing is posted, so nothing is taken back.
    static void Unregister();
    static void QueryNotification();
    /// Keeps the reminder with its moment checked by VerifyDate.
    static void RegisteLocalNotification(const std::string& notificationKey, const std::string& text,
                                         lang::DateTime date, bool isRepeatEveryDay);
    static void UnregisteLocalNotifications(const std::string& notificationKey);
    /// A moment before 10:00 moves to 10 o'clock of that day, keeping its minutes and seconds.
    static lang::DateTime VerifyDate(lang::DateTime date);

    /// The reminders of the last Register, in order. Safe from any thread.
    static std::vector<Reminder> Reminders();

  private:
    static void OnApplicationEnteredBackground(bool enteredBackground);
    static void ResetStatics();
};

}  // namespace game
