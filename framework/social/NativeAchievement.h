#pragma once
// One achievement as the Java side sends it (JSON, members matched by name).
#include <cstdint>
#include <string>

#include "framework/social/GpgsEnumerations.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Type.h"

namespace framework {

struct NativeAchievement {
    std::string id;
    std::string name;
    std::string description;
    int64_t xpValue = 0;
    AchievementState state = AchievementState::Unlocked;
    AchievementType type = AchievementType::Standart;
    /// Milliseconds since 1970-01-01 00:00:00 UTC.
    int64_t lastUpdatedTimestamp = 0;
    int32_t currentSteps = 0;
    int32_t totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;

    /// The UTC date-time of `lastUpdatedTimestamp`.
    lang::DateTime LastReportedDate() const;
    /// "LNativeAchievement] id=..., name=..., description=..., xpValue=..., state=Hidden, type=Standart,
    /// lastUpdatedTimestamp=..., steps=1/4, revealedImageUri=..., unlockedImageUri=...."
    std::string ToString() const;
};

void DescribeType(lang::TypeBuilder<NativeAchievement>& t);

}  // namespace framework
