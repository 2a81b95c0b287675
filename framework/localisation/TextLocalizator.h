#pragma once
// A Localizator writing into the plain text of its own object (TextTarget: a UI Text, a world TextMesh or
// an ITextTarget component, found when it wakes), and giving it the language's font on each change.
// Without a target it writes nothing.

#include "framework/localisation/Localizator.h"
#include "framework/localisation/TextTarget.h"

namespace framework {

class TextLocalizator final : public Localizator {
  protected:
    void Awake() override;
    void OnLanguageChanged() override;
    void SetText(const std::string& text) override;

  private:
    TextTarget text_;
};

void DescribeType(lang::TypeBuilder<TextLocalizator>& t);

}  // namespace framework
