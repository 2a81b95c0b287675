#pragma once
// The one information dialog: no network, no advertisement available, or any other failure. One header
// for all three, a description by type, an ok button that closes it, and a dimmed backdrop. Shown again
// while up, it keeps its one instance and shows the new texts. Main thread.

#include <cstdint>

#include "game/core/util/ResourceAsset.h"
#include "game/core/util/UnitResult.h"
#include "game/shell/screens/UITweensUnit.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Button;
}
namespace framework {
class Localizator;
}

namespace game {

class TweenImageColor;

class UIInfo : public UITweensUnit<UnitResult> {
  public:
    enum class Type : int32_t { NoInternet = 0, NoAds = 1, SomethingWrong = 2 };

    static constexpr const char* HEADER_KEY = "ui.dialog.noads.oops";
    static constexpr const char* NO_INTERNET_KEY = "ui.dialog.nointernet";
    static constexpr const char* NO_ADS_KEY = "ui.dialog.noads.adsproblem";
    static constexpr const char* SOMETHING_WRONG_KEY = "ui.dialog.somethingwrong";

    /// The live dialog, made from "Game/GUI/DialogInfo" on first use.
    static ResourceInstance<UIInfo> Template;

    engine::Ref<TweenImageColor> tweenColor;
    engine::Ref<engine::Button> okButton;
    engine::Ref<framework::Localizator> header;
    engine::Ref<framework::Localizator> description;

    /// Shows the texts of `type`; `onHide` runs when it has gone. A type outside the three throws
    /// lang::ArgumentException "Unexpected argument <type>" before anything shows.
    void Show(Type type, HidedCallback onHide);
    void Hide(const UnitResult& result) override;
    using UITweensUnit<UnitResult>::Show;

    /// The description key of a type; throws as Show does.
    static const char* DescriptionKey(Type type);

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void OnOk();
};

/// "Game.UIInfo": tweenColor, okButton, header, description; "Game.UIInfo+Type".
void DescribeType(lang::TypeBuilder<UIInfo>& t);
void DescribeType(lang::TypeBuilder<UIInfo::Type>& t);

}  // namespace game
