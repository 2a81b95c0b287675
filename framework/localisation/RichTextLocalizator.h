#pragma once
// A Localizator writing into the rich text of its own object (TextTarget: a UI Text or an IRichTextTarget
// component), giving it the language's rich-text font on each change and asking for a full redraw 0.2 s of
// game time after each new text (on the per-frame hub, so the redraw comes even if this object is switched
// off meanwhile).

#include "framework/localisation/Localizator.h"
#include "framework/localisation/TextTarget.h"

namespace framework {

class RichTextLocalizator final : public Localizator {
  public:
    /// Game seconds between a new text and the redraw.
    static constexpr float RedrawDelay = 0.2f;

  protected:
    void Awake() override;
    void OnLanguageChanged() override;
    void SetText(const std::string& text) override;

  private:
    TextTarget text_;
};

void DescribeType(lang::TypeBuilder<RichTextLocalizator>& t);

}  // namespace framework
