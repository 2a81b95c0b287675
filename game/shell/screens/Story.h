#pragma once
// The intro story, shown once, on the first start: a skeleton animation that plays from its template while a
// blocker covers everything under it. A tap on the story shows a pulsing skip button (when the A/B record
// allows skipping); the animation's end or the skip button ends the story, once: "was_story_showed" is
// stored, the story's object goes, the caller is called back (the first level starts) and the blocker hides.
// Main thread.

#include <memory>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/Unit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/lang/Event.h"

namespace engine {
class Button;
}
namespace sdk {
class SkeletonAnimation;
class TrackEntry;
class Tweener;
}  // namespace sdk

namespace game {

class Story : public Unit<UnitResult>, public engine::IPointerDownHandler {
  public:
    static constexpr const char* WAS_STORY_SHOWED = "was_story_showed";

    /// The live story, made from "Game/Game/Story" on first use.
    static ResourceInstance<Story> Template;
    /// Whether the story was seen (stored as a bool, false when absent).
    static bool WasStoryShowed();

    engine::Ref<sdk::SkeletonAnimation> shot;
    /// Inactive until the story is tapped.
    engine::Ref<engine::Button> skipButton;

    /// Reports shown at once, shows the blocker and waits for the animation's end.
    void Show(HidedCallback onHided, ShowedCallback onShowed) override;
    void Show(HidedCallback onHided) { Show(std::move(onHided), nullptr); }
    /// A tap on the story.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// The skip button.
    void Skip();
    bool HasEnded() const { return ended_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnShotComplete(sdk::TrackEntry& entry);
    void EndStory();

    std::shared_ptr<sdk::Tweener> skipButtonTweener_;
    lang::Subscription complete_;
    bool ended_ = false;
};

/// "Game.Story": shot, skipButton.
void DescribeType(lang::TypeBuilder<Story>& t);

}  // namespace game
