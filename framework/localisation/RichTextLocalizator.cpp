#include "framework/localisation/RichTextLocalizator.h"

#include "framework/localisation/Localisation.h"
#include "framework/scheduling/Sheduler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace framework {
namespace {

engine::Routine RedrawLater(engine::Ref<IRichTextTarget> target) {
    co_await engine::WaitForSeconds{RichTextLocalizator::RedrawDelay};
    if (IRichTextTarget* live = target.Get()) live->SetAllDirty();
}

}  // namespace

void DescribeType(lang::TypeBuilder<RichTextLocalizator>& t) {
    t.Named("Modules.General.RichTextLocalizator").Base<Localizator>();
}

void RichTextLocalizator::Awake() { text_ = GetComponent<IRichTextTarget>(); }

void RichTextLocalizator::OnLanguageChanged() {
    const std::string font = Localisation::LocalizedRichTextFont();
    if (IRichTextTarget* target = text_.Get(); target && !font.empty()) target->SetFont(font);
}

void RichTextLocalizator::SetText(const std::string& text) {
    if (!text_) text_ = GetComponent<IRichTextTarget>();
    IRichTextTarget* target = text_.Get();
    if (!target) return;
    target->SetText(text);
    Sheduler::Init();
    Sheduler::PlayRoutine(RedrawLater(text_));
}

}  // namespace framework
