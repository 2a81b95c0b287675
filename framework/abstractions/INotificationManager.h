/*
 * Registers local notifications from NotificationData and removes them singly by identifier or all
 * together.
 */
#pragma once
// Local notifications (no implementation in this program; Services answers null).

#include <map>
#include <string>
#include <vector>

#include "framework/abstractions/NotificationData.h"
#include "platform/lang/Type.h"

namespace framework {

class INotificationManager {
  public:
    virtual ~INotificationManager() = default;
    virtual bool AreNotificationsEnabled() const = 0;
    virtual void SetAreNotificationsEnabled(bool value) = 0;
    // The map is returned by value, so a loop over the result keeps valid iterators while it calls
    // UnregisterLocalNotification, but it does not see later registrations.
    virtual std::map<std::string, std::vector<std::string>> RegisteredNotificationsIdentifiers() const = 0;
    virtual void Initialize() = 0;
    virtual bool RegisterLocalNotification(const NotificationData& notificationData) = 0;
    virtual void UnregisterLocalNotification(const std::string& notificationId) = 0;
    virtual void ClearAllNotifications() = 0;
};

void DescribeType(lang::TypeBuilder<INotificationManager>& t);

}  // namespace framework
