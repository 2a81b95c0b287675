/*
 * Passes font and text to a rich text target and starts one delayed redraw routine for each text
 * written; earlier routines are not cancelled, so quick changes redraw more than once.
 */
#include "framework/localisation/RichTextLocalizator.h"

#include "framework/localisation/Localisation.h"
#include "framework/scheduling/Sheduler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/time/Routine.h"

namespace framework {
namespace {

// The target is taken by value, so the coroutine keeps its own copy across the wait.
engine::Routine RedrawLater(TextTarget target) {
    co_await engine::WaitForSeconds{RichTextLocalizator::RedrawDelay};
    target.SetAllDirty();
}

}  // namespace

void DescribeType(lang::TypeBuilder<RichTextLocalizator>& t) {
    t.Named("Modules.General.RichTextLocalizator").Base<Localizator>();
}

void RichTextLocalizator::Awake() {
    text_ = TextTarget::Find(*GetGameObject(), TextTarget::Kind::Rich);
}

void RichTextLocalizator::OnLanguageChanged() {
    text_.SetFont(Localisation::LocalizedRichTextFont());
}

void RichTextLocalizator::SetText(const std::string& text) {
    // Looks again when Awake found no target or has not run yet.
    if (!text_) text_ = TextTarget::Find(*GetGameObject(), TextTarget::Kind::Rich);
    if (!text_) return;
    text_.SetText(text);
    Sheduler::Init();
    Sheduler::PlayRoutine(RedrawLater(text_));
}

}  // namespace framework
