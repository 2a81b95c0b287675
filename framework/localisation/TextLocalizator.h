#pragma once
// A Localizator writing into the ITextTarget component of its own object (found when it wakes), and giving
// it the language's font on each change. Without a target it writes nothing.

#include "framework/localisation/ITextTarget.h"
#include "framework/localisation/Localizator.h"
#include "platform/engine/Ref.h"

namespace framework {

class TextLocalizator final : public Localizator {
protected:
    void Awake() override;
    void OnLanguageChanged() override;
    void SetText(const std::string& text) override;

private:
    engine::Ref<ITextTarget> text_;
};

void DescribeType(lang::TypeBuilder<TextLocalizator>& t);

}  // namespace framework
