#include "framework/localisation/TextLocalizator.h"

#include "framework/localisation/Localisation.h"
#include "platform/engine/GameObject.h"

namespace framework {

void DescribeType(lang::TypeBuilder<TextLocalizator>& t) {
    t.Named("Modules.General.TextLocalizator").Base<Localizator>();
}

void TextLocalizator::Awake() { text_ = GetComponent<ITextTarget>(); }

void TextLocalizator::OnLanguageChanged() {
    const std::string font = Localisation::LocalizedFont();
    if (ITextTarget* target = text_.Get(); target && !font.empty()) target->SetFont(font);
}

void TextLocalizator::SetText(const std::string& text) {
    if (ITextTarget* target = text_.Get()) target->SetText(text);
}

}  // namespace framework
