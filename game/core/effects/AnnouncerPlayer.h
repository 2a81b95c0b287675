#pragma once
// Plays a series of flying sprite announcers: after a delay, `count` pooled announcers one after another,
// each flying from a start to a finish (the given objects' positions, else points of the designer's lists,
// in turn or at random) with a sprite of the list (in turn, or at random without a repeat until every
// sprite has been shown). The series runs on the per-frame hub, so it goes on while this object is
// inactive; it stops when this component is destroyed. A series without sprites, or without positions where
// no object is given, shows nothing and says so. Main thread.

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Routine.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
class Sprite;
class Template;
}  // namespace engine
namespace framework {
class ObjectPool;
}

namespace game {

class AnnouncerPlayer : public engine::Behaviour {
  public:
    float lifeTime = 1.0f;
    int count = 1;
    float delayBetween = 0.0f;
    std::vector<std::shared_ptr<engine::Sprite>> spriteList;
    bool isRandomSprites = true;
    std::vector<engine::Vector2> startPositions;
    bool isRandomStartPosition = false;
    std::vector<engine::Vector2> finishPositions;
    bool isRandomFinishPosition = false;
    std::optional<engine::AnimationCurve> moveCurve;
    std::optional<engine::AnimationCurve> scaleCurve;
    std::optional<engine::AnimationCurve> alphaCurve;
    /// The announcer object to pool; without one, a plain "Announcer" object is made.
    std::shared_ptr<engine::Template> announcerTemplate;

    /// Starts a series `delay` scaled seconds from now, from `fromObject` to `toObject` (either may be none).
    void Play(float delay, engine::Transform* fromObject, engine::Transform* toObject);

    /// The sprite the series picked last.
    const std::shared_ptr<engine::Sprite>& CurrentSprite() const { return sprite_; }

  protected:
    void OnDestroy() override;

  private:
    static engine::Routine Show(engine::Ref<AnnouncerPlayer> self, float delay,
                                engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to);
    void InitAnnouncer(engine::GameObject* announcer, int index, engine::Transform* from,
                       engine::Transform* to);
    engine::Vector3 PickPosition(engine::Transform* given, const std::vector<engine::Vector2>& list,
                                 bool random, int index) const;
    std::shared_ptr<engine::Sprite> PickSprite(int index);

    engine::Ref<engine::GameObject> defaultTemplate_;
    engine::Ref<framework::ObjectPool> poolForObject_;
    engine::Vector3 startPosition_;
    engine::Vector3 finishPosition_;
    std::shared_ptr<engine::Sprite> sprite_;
    std::vector<std::shared_ptr<engine::Sprite>> unUsedSprites_;
    std::vector<engine::RoutineHandle> series_;
};

/// "Game.AnnouncerPlayer": the designer fields above.
void DescribeType(lang::TypeBuilder<AnnouncerPlayer>& t);

}  // namespace game
