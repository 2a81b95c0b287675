#pragma once
// The in-level offer dialog: opened over the running level when the player presses an offer that asks for
// a rewarded video. It shows the content made for the offer's reward (the first entry of contentsByType
// that serves the offer's reward settings, by identity), the reward's value in the short form and that
// entry's part of the get button; the get button asks for the video, the close button gives up. Its result
// says whether the video was watched. A video that fails or is skipped leaves it open with the get button
// usable again. An offer without an entry opens the dialog without content (logged).
//
// IsShowing is true from Show until the close button or a watched video starts the hide;
// OnActiveStateChanged says true when it opens and false once it has gone (the arena scene waits for it).
// Main thread.

#include <memory>
#include <vector>

#include "game/core/offers/IngameOfferType.h"
#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Template;
class Text;
}  // namespace engine

namespace game {

class IngameOfferRewardSettings;
class TweenImageColor;

class UIOfferDialogResult : public UnitResult {
  public:
    UIOfferDialogResult() = default;
    explicit UIOfferDialogResult(bool isSuccessfully) : IsSuccessfully(isSuccessfully) {}
    /// True only after a watched video.
    bool IsSuccessfully = false;
};

class UIOfferDialog : public UITweensUnit<UIOfferDialogResult> {
  public:
    using Result = UIOfferDialogResult;

    /// What the dialog shows for one offerable reward.
    struct Content {
        /// The reward settings the entry serves.
        std::shared_ptr<IngameOfferRewardSettings> contentRewardSettings;
        /// The content object made under contentRoot (a UIOfferContentDialog).
        std::shared_ptr<engine::Template> contentTemplate;
        /// Shown only while the entry is the one shown.
        engine::Ref<engine::GameObject> buttonContent;
        /// Shows the reward's value; may be none.
        engine::Ref<engine::Text> rewardText;
    };

    /// Seconds (scaled) after a show before the shown button part is laid out again.
    static constexpr float ButtonLayoutDelay = 0.03f;

    /// The live dialog, made from "Game/GUI/Offers/OfferDialog" on first use.
    static ResourceInstance<UIOfferDialog> Template;
    /// True when it opens, false once it has gone.
    static lang::Event<bool> OnActiveStateChanged;

    /// Designer values.
    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<engine::RectTransform> contentRoot;
    std::vector<Content> contentsByType;
    engine::Ref<engine::Button> buttonGet;
    engine::Ref<engine::Button> buttonClose;

    /// Opens the dialog for an offer; `onHided` (may be empty) gets the result once it has gone.
    void Show(std::shared_ptr<IngameOfferRewardSettings> settings, HidedCallback onHided,
              ShowedCallback onShowed);
    bool IsShowing() const { return isShowing_; }
    IngameOfferType CurrentOfferType() const { return currentOfferType_; }
    /// The content object of the current offer, or null.
    engine::GameObject* DialogContent() const { return dialogContent_.Get(); }

    /// The buttons' handlers.
    void OnGetClick();
    void OnCloseClick();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void BuildContent(const std::shared_ptr<IngameOfferRewardSettings>& settings);
    void OnVideoResult(bool watched);
    void OnDialogHided(const Result& result, const HidedCallback& onHided);
    std::string Placement() const;

    engine::Ref<engine::GameObject> dialogContent_;
    IngameOfferType currentOfferType_ = IngameOfferType::FreeCoins;
    bool isShowing_ = false;
};

/// "Game.UIOfferDialog": tweenColor, contentRoot, contentsByType, buttonGet, buttonClose (and the base's
/// fields); "Game.UIOfferDialog+Content"; "Game.UIOfferDialog+Result": IsSuccessfully.
void DescribeType(lang::TypeBuilder<UIOfferDialog>& t);
void DescribeType(lang::TypeBuilder<UIOfferDialog::Content>& t);
void DescribeType(lang::TypeBuilder<UIOfferDialogResult>& t);

}  // namespace game
