/*
 * Looks up the plain text target once, in Awake, and hands it the font and then the text as the
 * base class Localizator calls the two overrides in that order.
 */
#include "framework/localisation/TextLocalizator.h"

#include "framework/localisation/Localisation.h"
#include "platform/engine/core/GameObject.h"

namespace framework {

void DescribeType(lang::TypeBuilder<TextLocalizator>& t) {
    t.Named("Modules.General.TextLocalizator").Base<Localizator>();
}

void TextLocalizator::Awake() {
    text_ = TextTarget::Find(*GetGameObject(), TextTarget::Kind::Plain);
}

void TextLocalizator::OnLanguageChanged() {
    text_.SetFont(Localisation::LocalizedFont());
}

void TextLocalizator::SetText(const std::string& text) {
    text_.SetText(text);
}

}  // namespace framework
