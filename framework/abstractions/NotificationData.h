#pragma once
// One local notification. The constructor takes its values in another order than the fields keep them.

#include <cstdint>
#include <string>

#include "platform/lang/DateTime.h"

namespace framework {

struct NotificationData {
    NotificationData() = default;
    NotificationData(std::string id, std::string text, lang::DateTime fireDate, int32_t showCount,
                     std::string title, std::string intentData)
        : notificationId(std::move(id)),
          notificationTitle(std::move(title)),
          notificationText(std::move(text)),
          fireDate(fireDate),
          notificationShowCount(showCount),
          intentData(std::move(intentData)) {}

    std::string notificationId;
    std::string notificationTitle;
    std::string notificationText;
    lang::DateTime fireDate;
    int32_t notificationShowCount = 0;
    std::string intentData;
};

}  // namespace framework
