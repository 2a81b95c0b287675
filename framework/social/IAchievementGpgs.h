#pragma once
// One achievement of the player; the same object serves as its description.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"

namespace engine {
class Texture2D;
}

namespace framework {

class IAchievementGpgs {
  public:
    using ReportCallback = std::function<void(bool success)>;

    virtual ~IAchievementGpgs() = default;
    virtual bool IsIncremental() const = 0;
    virtual std::string id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual bool hidden() const = 0;
    virtual std::string title() const = 0;
    /// 0 to 100.
    virtual double percentCompleted() const = 0;
    virtual void SetPercentCompleted(double value) = 0;
    virtual lang::DateTime lastReportedDate() const = 0;
    virtual std::string achievedDescription() const = 0;
    virtual std::string unachievedDescription() const = 0;
    virtual int32_t points() const = 0;
    /// Always none here.
    virtual std::shared_ptr<engine::Texture2D> image() const = 0;
    virtual bool completed() const = 0;
    /// Reports `percentCompleted` for `id`; only a full 100 unlocks.
    virtual void ReportProgress(ReportCallback callback) = 0;
};

using AchievementList = std::vector<std::shared_ptr<IAchievementGpgs>>;

}  // namespace framework
