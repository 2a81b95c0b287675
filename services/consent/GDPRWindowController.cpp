/*
 * Fills the consent pop-up and wires its buttons. Initialize chooses fonts and sizes by language,
 * writes the texts and adds the listeners; Update may later press the accept button through the
 * same listeners a player's press runs. Fonts come from FontNamed, which shares open fonts between
 * components through a locked cache. Widget references that are not set are skipped, so a template
 * may leave parts out.
 */
#include "services/consent/GDPRWindowController.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>

#include "framework/util/BuildInfo.h"
#include "platform/android/LinkOpener.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Log.h"
#include "services/consent/TextRtlConverter.h"

namespace services {

namespace {

// One switch for all pop-ups of the process, off until SetAnswerOnShow turns it on; atomic, so it
// may be set on another thread than the one running Update.
std::atomic<bool> g_answerOnShow{false};

// A null font, as FontNamed returns on failure, leaves the text with the font it has.
void SetFont(const engine::Ref<engine::Text>& view, const std::shared_ptr<engine::Font>& font) {
    if (engine::Text* text = view.Get(); text && font) text->SetFont(font);
}

void SetText(const engine::Ref<engine::Text>& view, const std::string& value) {
    if (engine::Text* text = view.Get()) text->SetText(value);
}

}  // namespace

// An absolute path is used as it stands. Another name must be a resource path and is looked up
// under the resource root with ".ttf" added, so "Fonts/Main" becomes "<root>/Fonts/Main.ttf". An
// empty name gives null without a log line, which lets a template leave a font unset.
std::shared_ptr<engine::Font> GDPRWindowController::FontNamed(const std::string& name,
                                                              const std::string& script) {
    if (name.empty()) return nullptr;
    std::filesystem::path file(name);
    if (!file.is_absolute()) {
        if (!engine::Resources::IsResourcePath(name)) {
            lang::Log::Error(LogCategory, "Font name is neither a file nor a resource path: '" + name + "'");
            return nullptr;
        }
        file = std::filesystem::path(engine::Resources::Root()) / (name + ".ttf");
    }
    // With the error code, a path that cannot be examined counts as missing and is logged, instead
    // of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        lang::Log::Error(LogCategory, "No font file " + file.string() + " (for '" + name + "')");
        return nullptr;
    }
    // The lock is held while a font is opened, so two callers asking for the same one cannot both
    // open it. The weak pointers let a font go when its last user drops it; its entry stays and is
    // filled again on the next request.
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<engine::Font>> open;
    std::lock_guard lock(mutex);
    // The script is part of the key because it is given to the font when it is made: one file
    // asked for with "Deva" and without a script gives two fonts.
    std::weak_ptr<engine::Font>& slot = open[file.string() + "|" + script];
    if (auto font = slot.lock()) return font;
    auto font = std::make_shared<engine::Font>(file.string(), script);
    slot = font;
    return font;
}

void GDPRWindowController::SetAnswerOnShow(bool answer) {
    g_answerOnShow = answer;
}

bool GDPRWindowController::AnswerOnShow() {
    return g_answerOnShow;
}

// Meant to run once for each pop-up: listeners are added, not replaced, so a second call would
// make one press run both accept callbacks. When isHindi and isThai are both set, Hindi wins.
void GDPRWindowController::Initialize(std::function<void()> onAccept, const std::string& headerText,
                                      const std::string& mainText, const std::string& termsButton,
                                      const std::string& privacyButton, const std::string& linkTerms,
                                      const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                                      bool goesOverflow, bool isThai, const std::string& companyName,
                                      std::shared_ptr<engine::Sprite> companyLogo) {
    if (engine::Image* logo = logoImage.Get()) logo->SetSprite(std::move(companyLogo));
    if (isHindi) {
        const auto hindi = FontNamed(hindiFontChankaya, HindiScript);
        // The description view is left out because it is hidden below.
        for (const auto* view : {&_headerTextView, &_termsTextView, &_privacyTextView, &_acceptTextView})
            SetFont(*view, hindi);
        // The outer block is switched on first; SetCompanyName then shows the short or the long
        // block.
        if (HindiBlockController* block = hindiBlockController.Get()) {
            block->GetGameObject()->SetActive(true);
            block->SetCompanyName(companyName);
        }
        // The text written to this view further down is harmless: the object stays inactive.
        if (engine::Text* main = _gdprTextView.Get()) main->GetGameObject()->SetActive(false);
    } else if (isThai) {
        const auto thai = FontNamed(thaiFont);
        for (const auto* view :
             {&_headerTextView, &_gdprTextView, &_termsTextView, &_privacyTextView, &_acceptTextView})
            SetFont(*view, thai);
        // The header, accept and description texts get a new upper limit for their fitted size,
        // while the two link captions get a fixed size.
        if (engine::Text* header = _headerTextView.Get()) header->SetResizeTextMaxSize(ThaiLargestSize);
        if (engine::Text* acceptText = _acceptTextView.Get())
            acceptText->SetResizeTextMaxSize(ThaiLargestSize);
        if (engine::Text* main = _gdprTextView.Get()) main->SetResizeTextMaxSize(ThaiLargestDescriptionSize);
        if (engine::Text* terms = _termsTextView.Get()) terms->SetFontSize(ThaiCaptionSize);
        if (engine::Text* privacy = _privacyTextView.Get()) privacy->SetFontSize(ThaiCaptionSize);
    } else {
        const auto font = FontNamed(defaultFont);
        for (const auto* view :
             {&_headerTextView, &_gdprTextView, &_termsTextView, &_privacyTextView, &_acceptTextView})
            SetFont(*view, font);
    }
    if (goesOverflow)
        if (engine::Text* main = _gdprTextView.Get())
            main->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);

    SetText(_headerTextView, headerText);
    SetText(_gdprTextView, mainText);
    SetText(_termsTextView, termsButton);
    SetText(_privacyTextView, privacyButton);
    SetText(_acceptTextView, accept);
    // Added first, so onAccept runs before the listeners that AddOnClickListener adds after this
    // call.
    if (engine::Button* button = _acceptButton.Get()) button->OnClick().AddListener(std::move(onAccept));
    // The links are captured by copy: the parameters are references and may be gone when the
    // button is pressed.
    if (engine::Button* button = _privacyButton.Get())
        button->OnClick().AddListener([linkPrivacy] { android::LinkOpener::Open(linkPrivacy); });
    if (engine::Button* button = _termsButton.Get())
        button->OnClick().AddListener([linkTerms] { android::LinkOpener::Open(linkTerms); });
    if (framework::BuildInfo::IsDevelopmentBuild)
        if (engine::GameObject* iso = isoIosText.Get()) iso->SetActive(false);
}

// Without an accept button the callback is dropped and does not run.
void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
    if (engine::Button* button = _acceptButton.Get()) button->OnClick().AddListener(std::move(onConfirmed));
}

// The option is read each frame until the window has been answered, so turning it on while the
// pop-up is open presses the button at the next update.
void GDPRWindowController::Update() {
    if (answered_ || !AnswerOnShow()) return;
    // Set before the button is looked up and pressed, so there is one attempt for each pop-up,
    // even when the button is missing or a listener throws.
    answered_ = true;
    engine::Button* button = _acceptButton.Get();
    if (!button) return;
    lang::Log::Info(LogCategory, "The consent window is answered by the start-up option: accept");
    button->OnClick().Invoke();
}

// The length counts characters, not UTF-8 bytes: 11 characters take the short block, 12 the long
// one. The chosen block is switched on and the other is left as it was, so both should start
// hidden.
void HindiBlockController::SetCompanyName(const std::string& name) {
    const bool isLong = ConsentTextLayout::Length(name) >= ConsentTextLayout::LongCompanyNameLength;
    engine::GameObject* block = (isLong ? longCompanyNameBlock : shortCompanyNameBlock).Get();
    engine::Text* view = (isLong ? longCompanyNameTextView : shortCompanyNameTextView).Get();
    if (block) block->SetActive(true);
    if (view) view->SetText(name);
}

// Asks for the font with the same script as the pop-up does, so when both name the same file they
// share one font.
void HindiGlyph::Start() {
    if (engine::Text* text = hindiText.Get())
        if (auto font = GDPRWindowController::FontNamed(hindiFont, GDPRWindowController::HindiScript))
            text->SetFont(font);
}

void DescribeType(lang::TypeBuilder<HindiBlockController>& t) {
    t.Named("Modules.UserConsent.HindiBlockController")
        .Base<engine::Behaviour>()
        .Field("shortCompanyNameBlock", &HindiBlockController::shortCompanyNameBlock)
        .Field("longCompanyNameBlock", &HindiBlockController::longCompanyNameBlock)
        .Field("shortCompanyNameTextView", &HindiBlockController::shortCompanyNameTextView)
        .Field("longCompanyNameTextView", &HindiBlockController::longCompanyNameTextView);
}

// The registered name begins with a small letter, unlike the C++ class; the string is what counts
// for lookups by name.
void DescribeType(lang::TypeBuilder<HindiGlyph>& t) {
    t.Named("Modules.UserConsent.hindiGlyph")
        .Base<engine::Behaviour>()
        .Field("hindiText", &HindiGlyph::hindiText)
        .Field("hindiFont", &HindiGlyph::hindiFont);
}

// The strings are separate from the C++ member names, so renaming a member here does not rename
// the described field.
void DescribeType(lang::TypeBuilder<GDPRWindowController>& t) {
    t.Named("Modules.UserConsent.GDPRWindowController")
        .Base<engine::Behaviour>()
        .Field("_headerTextView", &GDPRWindowController::_headerTextView)
        .Field("_gdprTextView", &GDPRWindowController::_gdprTextView)
        .Field("_termsTextView", &GDPRWindowController::_termsTextView)
        .Field("_privacyTextView", &GDPRWindowController::_privacyTextView)
        .Field("_acceptTextView", &GDPRWindowController::_acceptTextView)
        .Field("_acceptButton", &GDPRWindowController::_acceptButton)
        .Field("_termsButton", &GDPRWindowController::_termsButton)
        .Field("_privacyButton", &GDPRWindowController::_privacyButton)
        .Field("thaiFont", &GDPRWindowController::thaiFont)
        .Field("hindiFontChankaya", &GDPRWindowController::hindiFontChankaya)
        .Field("defaultFont", &GDPRWindowController::defaultFont)
        .Field("hindiBlockController", &GDPRWindowController::hindiBlockController)
        .Field("logoImage", &GDPRWindowController::logoImage)
        .Field("isoIosText", &GDPRWindowController::isoIosText);
}

}  // namespace services
