/*
 * Turns a key into the shown text: look-up, then formatting with stringParams, then letter case,
 * then the derived class's SetText. Start subscribes to the language change and runs the same two
 * steps by hand that each later change runs: the OnLanguageChanged hook, then UpdateText. SetKey
 * and SetParams go straight to UpdateText without the hook.
 */
#include "framework/localisation/Localizator.h"

#include <span>

#include "framework/localisation/ITextTarget.h"
#include "framework/localisation/Localisation.h"
#include "framework/util/CustomDebug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/lang/StringFormat.h"
#include "platform/lang/Utf8.h"

namespace framework {
namespace {

// Letter case by the Unicode mapping, the same whatever the process locale.
std::string WithStyle(std::string text, Localizator::Style style) {
    if (style == Localizator::Style::ToUpper) return lang::ToUpperInvariant(text);
    if (style == Localizator::Style::ToLower) return lang::ToLowerInvariant(text);
    return text;
}

}  // namespace

void DescribeType(lang::TypeBuilder<ITextTarget>& t) {
    t.Named("Modules.General.Localisation.ITextTarget").AsInterface();
}
void DescribeType(lang::TypeBuilder<IRichTextTarget>& t) {
    t.Named("Modules.General.Localisation.IRichTextTarget").AsInterface().Interface<ITextTarget>();
}

void DescribeType(lang::TypeBuilder<Localizator::Style>& t) {
    t.Named("Modules.General.Localizator+Style")
        .Value("None", Localizator::Style::None)
        .Value("ToUpper", Localizator::Style::ToUpper)
        .Value("ToLower", Localizator::Style::ToLower);
}

void DescribeType(lang::TypeBuilder<Localizator>& t) {
    t.Named("Modules.General.Localizator")
        .Base<engine::Behaviour>()
        .Field("key", &Localizator::key)
        .Field("style", &Localizator::style)
        .Field("stringParams", &Localizator::stringParams);
}

// ---- Localizator --------------------------------------------------------------------------------

void Localizator::SetKey(const std::string& newKey) {
    if (newKey == key) return;
    key = newKey;
    UpdateText();
}

// Unlike SetKey this does not compare with the old values, so equal arguments rewrite the text
// too.
void Localizator::SetParams(std::vector<std::string> values) {
    stringParams = std::move(values);
    UpdateText();
}

void Localizator::UpdateText() {
    std::string text = Localisation::LocalizedStringOrSource(key);
    // Without arguments the text skips the formatter, so braces in it are shown as written.
    if (!stringParams.empty()) {
        std::vector<lang::FormatArg> args;
        args.reserve(stringParams.size());
        for (const std::string& value : stringParams) args.emplace_back(value);
        try {
            // When this throws, the assignment does not happen and text keeps the unformatted
            // translation for SetText below.
            text = lang::FormatList(text, std::span<const lang::FormatArg>(args));
        } catch (const lang::FormatException& e) {
            // A translation with other placeholders than the code passes: show it rather than nothing.
            CustomDebug::LogError("Localised text of " + key + " does not take its " +
                                  std::to_string(stringParams.size()) + " arguments: " + e.what());
        }
    }
    // The case is applied after formatting, so it changes the arguments too: "Hi {0}" with "Bob"
    // and ToUpper gives "HI BOB".
    SetText(WithStyle(std::move(text), style));
}

void Localizator::Start() {
    languageChanged_ = Localisation::OnLanguageChanged().Subscribe([this] {
        OnLanguageChanged();
        UpdateText();
    });
    // The event reports only later changes, so the first font and text are set here.
    OnLanguageChanged();
    UpdateText();
}

void Localizator::OnDestroy() {
    // The subscribed lambda holds a bare this, so the subscription must end before the object
    // does.
    languageChanged_.Reset();
}

}  // namespace framework
