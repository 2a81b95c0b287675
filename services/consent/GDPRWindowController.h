#pragma once
// The consent pop-up's components, made from the settings' pop-up template:
//   - GDPRWindowController fills the header, the description, the two link captions and the accept
//     caption, shows the logo, wires the accept button (its listeners run in the order added) and the two
//     links (opened with the device's link opener), and picks the fonts: Hindi texts get the Hindi font,
//     which shapes Devanagari (vowel signs before their consonant, conjuncts), with the company-name block
//     shown in place of the description; Thai texts the Thai font with their larger sizes; every other
//     language the default font. Right-to-left descriptions do not wrap: their lines are laid out already.
//   - HindiBlockController shows the short or the long company-name block (12 characters or more: long).
//   - hindiGlyph gives a static Hindi text of the template the Hindi font when it starts.
// Font names are file paths (Debian's fonts) or resource paths of .ttf files.
//
// The pop-up cannot be closed but by its accept button. Headless runs and tests answer it as a player
// would: a scripted press on the accept button, or AnswerOnShow, which presses it on the pop-up's first
// frame (and logs that it did).

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace services {

class HindiBlockController final : public engine::Behaviour {
  public:
    void SetCompanyName(const std::string& name);

    engine::Ref<engine::GameObject> shortCompanyNameBlock;
    engine::Ref<engine::GameObject> longCompanyNameBlock;
    engine::Ref<engine::Text> shortCompanyNameTextView;
    engine::Ref<engine::Text> longCompanyNameTextView;
};

class HindiGlyph final : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> hindiText;
    std::string hindiFont;

  protected:
    void Start() override;
};

class GDPRWindowController final : public engine::Behaviour {
  public:
    static constexpr const char* LogCategory = "UserConsent";
    /// The script the Hindi font shapes.
    static constexpr const char* HindiScript = "Deva";
    static constexpr int ThaiLargestSize = 80;
    static constexpr int ThaiLargestDescriptionSize = 120;
    static constexpr int ThaiCaptionSize = 80;

    /// A font by name (see the file comment), shared while in use; null when it cannot be opened (logged).
    static std::shared_ptr<engine::Font> FontNamed(const std::string& name, const std::string& script = {});
    /// Whether pop-ups press their accept button in their first frame (headless runs).
    static void SetAnswerOnShow(bool answer);
    static bool AnswerOnShow();

    void Initialize(std::function<void()> onAccept, const std::string& headerText,
                    const std::string& mainText, const std::string& termsButton,
                    const std::string& privacyButton, const std::string& linkTerms,
                    const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                    bool goesOverflow, bool isThai, const std::string& companyName,
                    std::shared_ptr<engine::Sprite> companyLogo);
    void AddOnClickListener(std::function<void()> onConfirmed);

    engine::Ref<engine::Text> _headerTextView;
    engine::Ref<engine::Text> _gdprTextView;
    engine::Ref<engine::Text> _termsTextView;
    engine::Ref<engine::Text> _privacyTextView;
    engine::Ref<engine::Text> _acceptTextView;
    engine::Ref<engine::Button> _acceptButton;
    engine::Ref<engine::Button> _termsButton;
    engine::Ref<engine::Button> _privacyButton;
    std::string thaiFont;
    std::string hindiFontChankaya;
    std::string defaultFont;
    engine::Ref<HindiBlockController> hindiBlockController;
    engine::Ref<engine::Image> logoImage;
    engine::Ref<engine::GameObject> isoIosText;

  protected:
    void Update() override;

  private:
    bool answered_ = false;
};

void DescribeType(lang::TypeBuilder<HindiBlockController>& t);
void DescribeType(lang::TypeBuilder<HindiGlyph>& t);
void DescribeType(lang::TypeBuilder<GDPRWindowController>& t);

}  // namespace services
