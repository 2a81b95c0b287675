#pragma once
// The figure's face: still pictures (a body and a head) and, when the figure has one, a skeletal animation
// that replaces them for the appear loop, the destroy face, and the failure and escape after a lost level,
// whose end lets the figure rise out. A figure without a skeleton shows its still pictures only and rises at
// once. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
}
namespace sdk {
class SkeletonAnimation;
class TrackEntry;
}  // namespace sdk

namespace game {

class TumbletEmotions : public engine::Behaviour {
  public:
    static constexpr int ANIMATION_INDEX = 0;

    engine::Ref<engine::GameObject> tumbletBody;
    engine::Ref<engine::GameObject> tumbletHead;
    /// May be none.
    engine::Ref<sdk::SkeletonAnimation> tumbletSkeleton;
    std::string IDLE, APPEAR, FAIL, ESCAPE, HIT_EMOTION_START, HIT_EMOTION_FINISH;
    bool isOnlyHeadAnimated = false;

    /// At the end of the descent: the appear loop (with a skeleton only).
    void PlayAppearAnimation();
    /// At the break: the destroy face (head-only figures with a skeleton).
    void PlayDestroyAnimation();
    /// At the start of the leave: the failure, then the escape; `onFinish` runs when the escape starts, at
    /// once without a skeleton.
    virtual void PlayFailAnimation(std::function<void()> onFinish);

  private:
    bool HasAnimation(const std::string& name) const;
    void ShowSkeleton(bool skeleton);
    engine::Routine Escape(float seconds);

    std::shared_ptr<sdk::TrackEntry> tracker_;
    std::function<void()> onStartTumbletLeave_;
};

/// "Game.TumbletEmotions": the fields above.
void DescribeType(lang::TypeBuilder<TumbletEmotions>& t);

}  // namespace game
