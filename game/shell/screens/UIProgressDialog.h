#pragma once
// The two prompts of a cloud-progress conflict share their look: a dimmed backdrop and a body that scales in
// from nothing over durationAppear and back out, an agree and a disagree button, and the progress record
// they were shown for. UILoadProgress offers to load the remote record (or to save over it instead);
// UISaveProgress offers to save (or to stop synchronising). Main thread.

#include <memory>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/cloud/CloudProgress.h"
#include "game/shell/screens/UIUnit.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
namespace sdk {
class Tweener;
}

namespace game {

class TweenImageColor;

class UIProgressDialog : public UIUnit<UnitResult> {
  public:
    float durationAppear = 0.3f;
    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<engine::Button> agreeButton;
    engine::Ref<engine::Button> disagreeButton;
    engine::Ref<engine::Transform> body;

    /// Appears for `record` with no callbacks.
    virtual void Show(const CloudProgress::Data& record);
    /// Disappears, then Hided.
    void Hide(const UnitResult& result) override;
    using UIUnit<UnitResult>::Show;

    const CloudProgress::Data& Record() const { return data_; }

  protected:
    UIProgressDialog() = default;
    void OnCreate() override;
    void OnDestroy() override;
    virtual void OnAgree() = 0;
    virtual void OnDisagree() = 0;

    CloudProgress::Data data_;

  private:
    void ScaleBody(float to, std::function<void()> done);
    std::shared_ptr<sdk::Tweener> scale_;
};

class UILoadProgress final : public UIProgressDialog {
  public:
    /// The live dialog, made from "Game/GUI/DialogLoadProgress" on first use.
    static ResourceInstance<UILoadProgress> Template;

    void Show(const CloudProgress::Data& record) override;
    /// Opens the save prompt when asked to save instead; the login is over either way.
    void Hided(const UnitResult& result) override;
    bool ShowSave() const { return showSave_; }

  protected:
    /// Hides, then merges the remote tutorial flags and replaces the player record.
    void OnAgree() override;
    /// Hides and opens the save prompt after.
    void OnDisagree() override;

  private:
    bool showSave_ = false;
};

class UISaveProgress final : public UIProgressDialog {
  public:
    /// The live dialog, made from "Game/GUI/DialogSaveProgress" on first use.
    static ResourceInstance<UISaveProgress> Template;

  protected:
    /// Saves, then hides.
    void OnAgree() override;
    /// Turns synchronisation off, refreshes the settings dialog's texts, then hides.
    void OnDisagree() override;
};

/// "Game.UIProgressDialog": durationAppear, tweenColor, agreeButton, disagreeButton, body;
/// "Game.UILoadProgress"; "Game.UISaveProgress".
void DescribeType(lang::TypeBuilder<UIProgressDialog>& t);
void DescribeType(lang::TypeBuilder<UILoadProgress>& t);
void DescribeType(lang::TypeBuilder<UISaveProgress>& t);

}  // namespace game
