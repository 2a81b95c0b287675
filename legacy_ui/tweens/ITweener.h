#pragma once
// What gameplay sees of a tween: its finish callbacks, the name of what it moves and whether it runs.

#include <string>

#include "platform/lang/Delegate.h"

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class ITweener;

/// A finish or progress-point callback; it receives the tween that raised it.
using TweenCallback = lang::Delegate<void(ITweener&)>;

class ITweener {
  public:
    virtual ~ITweener() = default;

    /// Adds one finish callback; an empty one is ignored.
    virtual void AddOnFinishedDelegate(const TweenCallback& callback) = 0;
    /// Removes the last added finish callback equal to `callback`; an empty one is ignored.
    virtual void RemoveOnFinishedDelegate(const TweenCallback& callback) = 0;
    /// Replaces every finish callback by `callback` (empty: clears them).
    virtual void SetOnFinishedDelegate(const TweenCallback& callback) = 0;
    /// The name of the object the tween drives.
    virtual std::string TargetName() const = 0;
    /// The tween is enabled, so it advances every frame.
    virtual bool IsRun() const = 0;
};

/// "LegacyUI.ITweener".
void DescribeType(lang::TypeBuilder<ITweener>& t);

}  // namespace legacy_ui
