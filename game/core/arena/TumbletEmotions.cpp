#include "game/core/arena/TumbletEmotions.h"

#include "platform/engine/core/GameObject.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"

namespace game {

bool TumbletEmotions::HasAnimation(const std::string& name) const {
    const sdk::SkeletonAnimation* skeleton = tumbletSkeleton.Get();
    return skeleton && skeleton->IsValid() && skeleton->skeletonData && !name.empty() &&
           skeleton->skeletonData->FindAnimation(name);
}

void TumbletEmotions::ShowSkeleton(bool skeleton) {
    if (sdk::SkeletonAnimation* animation = tumbletSkeleton.Get())
        animation->GetGameObject()->SetActive(skeleton);
    if (engine::GameObject* still = tumbletBody.Get()) still->SetActive(!skeleton);
}

void TumbletEmotions::PlayAppearAnimation() {
    if (!HasAnimation(APPEAR)) return;
    ShowSkeleton(true);
    tracker_ = tumbletSkeleton->GetAnimationState().SetAnimation(ANIMATION_INDEX, APPEAR, true);
}

void TumbletEmotions::PlayDestroyAnimation() {
    if (!isOnlyHeadAnimated || !HasAnimation(HIT_EMOTION_START)) return;
    ShowSkeleton(true);
    tracker_ = tumbletSkeleton->GetAnimationState().SetAnimation(ANIMATION_INDEX, HIT_EMOTION_START, true);
}

void TumbletEmotions::PlayFailAnimation(std::function<void()> onFinish) {
    onStartTumbletLeave_ = onFinish ? std::move(onFinish) : [] {};
    if (!HasAnimation(FAIL) || !GetGameObject()->ActiveInHierarchy()) {
        onStartTumbletLeave_();
        return;
    }
    ShowSkeleton(true);
    tracker_ = tumbletSkeleton->GetAnimationState().SetAnimation(ANIMATION_INDEX, FAIL, false);
    StartCoroutine(Escape(tumbletSkeleton->skeletonData->FindAnimation(FAIL)->Duration()));
}

engine::Routine TumbletEmotions::Escape(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (HasAnimation(ESCAPE))
        tracker_ = tumbletSkeleton->GetAnimationState().SetAnimation(ANIMATION_INDEX, ESCAPE, false);
    onStartTumbletLeave_();
}

void DescribeType(lang::TypeBuilder<TumbletEmotions>& t) {
    t.Named("Game.TumbletEmotions")
        .Base<engine::Behaviour>()
        .Field("tumbletBody", &TumbletEmotions::tumbletBody)
        .Field("tumbletHead", &TumbletEmotions::tumbletHead)
        .Field("tumbletSkeleton", &TumbletEmotions::tumbletSkeleton)
        .Field("IDLE", &TumbletEmotions::IDLE)
        .Field("APPEAR", &TumbletEmotions::APPEAR)
        .Field("FAIL", &TumbletEmotions::FAIL)
        .Field("ESCAPE", &TumbletEmotions::ESCAPE)
        .Field("HIT_EMOTION_START", &TumbletEmotions::HIT_EMOTION_START)
        .Field("HIT_EMOTION_FINISH", &TumbletEmotions::HIT_EMOTION_FINISH)
        .Field("isOnlyHeadAnimated", &TumbletEmotions::isOnlyHeadAnimated);
}

}  // namespace game
