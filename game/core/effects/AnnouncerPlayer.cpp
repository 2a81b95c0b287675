/*
 * Launches series of announcers from a pool. Play makes sure there is a pool, then hands the Show
 * routine to the shared Sheduler, which runs it apart from this component; Show therefore checks
 * after each wait that the player still exists. For each announcer Show pops an object, and
 * InitAnnouncer picks its positions and sprite and starts its flight. Series that overlap share
 * the list of unused sprites and the last picked sprite.
 */
#include "game/core/effects/AnnouncerPlayer.h"

#include "framework/pools/ObjectPool.h"
#include "framework/pools/PoolManager.h"
#include "framework/scheduling/Sheduler.h"
#include "framework/util/CustomDebug.h"
#include "game/core/effects/Announcer.h"
#include "game/core/effects/RandomPick.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/resources/Template.h"

namespace game {

void AnnouncerPlayer::Play(float delay, engine::Transform* fromObject, engine::Transform* toObject) {
    if (!announcerTemplate && !defaultTemplate_) {
        engine::GameObject* made = engine::GameObject::Create("Announcer");
        // Added before Announcer so that its Awake finds this renderer instead of adding another.
        made->AddComponent<engine::SpriteRenderer>();
        made->AddComponent<Announcer>();
        made->SetActive(false);  // a template only: its copies are what shows
        defaultTemplate_ = made;
    }
    // The pool is looked up once and kept; a template changed later has no effect while that pool
    // lives.
    if (!poolForObject_) {
        framework::PoolManager* manager = framework::PoolManager::Instance();
        if (!manager) return;
        poolForObject_ = announcerTemplate ? manager->PoolForObject(announcerTemplate)
                                           : manager->PoolForObject(defaultTemplate_.Get());
    }
    if (!framework::Sheduler::Instance()) return;
    // Finished handles are dropped here, so the list does not grow with each call.
    std::erase_if(series_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    series_.push_back(framework::Sheduler::PlayRoutine(Show(this, delay, fromObject, toObject)));
}

// Static, with references instead of a plain this, because the player and both transforms may be
// destroyed during a wait.
engine::Routine AnnouncerPlayer::Show(engine::Ref<AnnouncerPlayer> self, float delay,
                                      engine::Ref<engine::Transform> from,
                                      engine::Ref<engine::Transform> to) {
    co_await engine::WaitForSeconds{delay};
    if (!self) co_return;
    if (self->isRandomSprites) self->unUsedSprites_ = self->spriteList;
    const bool fromGiven = static_cast<bool>(from), toGiven = static_cast<bool>(to);
    // With delay 1, count 3 and delayBetween 0.5 the announcers start at about 1, 1.5 and 2
    // seconds, and the series ends at 2.5, as the last one is followed by a wait too. A count of 0
    // or less starts none.
    for (int i = 0; self && i < self->count; ++i) {
        framework::ObjectPool* pool = self->poolForObject_.Get();
        // A given object that has gone since the call leaves nothing to fly from or to.
        if (!pool || (fromGiven && !from) || (toGiven && !to)) co_return;
        pool->Pop(
            [&](engine::GameObject* announcer) { self->InitAnnouncer(announcer, i, from.Get(), to.Get()); });
        co_await engine::WaitForSeconds{self ? self->delayBetween : 0.0f};
    }
}

engine::Vector3 AnnouncerPlayer::PickPosition(engine::Transform* given,
                                              const std::vector<engine::Vector2>& list, bool random,
                                              int index) const {
    engine::Vector3 position;
    if (given) {
        position = given->Position();
    } else if (!list.empty()) {
        // The integer Range has to leave out its upper end here, as list.size() is one past the
        // last index. In turn, index 4 with 3 points gives the point at 1.
        size_t at = random ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))
                           : static_cast<size_t>(index) % list.size();
        position = engine::Vector3(list[at]);
    }
    // Flights stay in the z = 0 plane, even when the given object lies outside it.
    position.z = 0.0f;
    return position;
}

std::shared_ptr<engine::Sprite> AnnouncerPlayer::PickSprite(int index) {
    // Also keeps the modulo below from dividing by zero.
    if (spriteList.empty()) return nullptr;
    if (!isRandomSprites) return spriteList[static_cast<size_t>(index) % spriteList.size()];
    // Refilled when used up: with 3 sprites the fourth pick starts a new round, so it may repeat
    // the third.
    if (unUsedSprites_.empty()) unUsedSprites_ = spriteList;
    return TakeRandom(unUsedSprites_);
}

void AnnouncerPlayer::InitAnnouncer(engine::GameObject* object, int index, engine::Transform* from,
                                    engine::Transform* to) {
    auto* announcer = object->GetComponent<Announcer>();
    if (!announcer) {
        framework::CustomDebug::LogError("AnnouncerPlayer: its announcer object has no Announcer component");
        return;
    }
    if (spriteList.empty() || (!from && startPositions.empty()) || (!to && finishPositions.empty()))
        framework::CustomDebug::LogWarning(
            "AnnouncerPlayer '" + GetGameObject()->Name() +
            "': a series needs sprites and, where no object is given, start and finish positions");
    startPosition_ = PickPosition(from, startPositions, isRandomStartPosition, index);
    finishPosition_ = PickPosition(to, finishPositions, isRandomFinishPosition, index);
    sprite_ = PickSprite(index);
    announcer->Init(sprite_, startPosition_, finishPosition_, moveCurve, scaleCurve, alphaCurve, lifeTime);
}

void AnnouncerPlayer::OnDestroy() {
    // The series run on the Sheduler, so they have to be stopped by hand. Announcers already in
    // flight have their own Hide routine, which is not stopped here.
    for (const auto& handle : series_) framework::Sheduler::StopRoutine(handle);
    series_.clear();
    // Only the template made in Play is destroyed; a designer's announcerTemplate is left alone.
    if (engine::GameObject* made = defaultTemplate_.Get()) engine::Object::Destroy(made);
}

void DescribeType(lang::TypeBuilder<AnnouncerPlayer>& t) {
    t.Named("Game.AnnouncerPlayer")
        .Base<engine::Behaviour>()
        .Field("lifeTime", &AnnouncerPlayer::lifeTime)
        .Field("count", &AnnouncerPlayer::count)
        .Field("delayBetween", &AnnouncerPlayer::delayBetween)
        .Field("spriteList", &AnnouncerPlayer::spriteList)
        .Field("isRandomSprites", &AnnouncerPlayer::isRandomSprites)
        .Field("startPositions", &AnnouncerPlayer::startPositions)
        .Field("isRandomStartPosition", &AnnouncerPlayer::isRandomStartPosition)
        .Field("finishPositions", &AnnouncerPlayer::finishPositions)
        .Field("isRandomFinishPosition", &AnnouncerPlayer::isRandomFinishPosition)
        .Field("moveCurve", &AnnouncerPlayer::moveCurve)
        .Field("scaleCurve", &AnnouncerPlayer::scaleCurve)
        .Field("alphaCurve", &AnnouncerPlayer::alphaCurve)
        .Field("announcerTemplate", &AnnouncerPlayer::announcerTemplate);
}

}  // namespace game
