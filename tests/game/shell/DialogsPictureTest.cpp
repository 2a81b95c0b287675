// The reward dialogs and the prompts drawn in English and German: every text they show fits its box, and the
// pictures are kept in the build tree (screenshots/) for a look.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/localisation/Localisation.h"
#include "framework/localisation/SystemLanguage.h"
#include "framework/social/QroPromoFetcherUnit.h"
#include "game/core/profile/Player.h"
#include "game/core/rewards/DailyGifts.h"
#include "game/core/rewards/OfflineReward.h"
#include "game/shell/screens/UIDailyGift.h"
#include "game/shell/screens/UIOfflineReward.h"
#include "game/shell/screens/UIPrestige.h"
#include "game/shell/screens/UIRateUs.h"
#include "game/shell/screens/UISocialPopUp.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/game/shell/ShellFixture.h"

namespace game {
namespace {

struct Picture {
    const char* name;
    // Brings the dialog up and returns its object, or null if the template gives no instance; the
    // test loop checks for null, so the functions need not fail by themselves.
    std::function<engine::GameObject*()> show;
};

class DialogsPictureTest : public testing::ShellFixture,
                           public ::testing::WithParamInterface<framework::SystemLanguage> {
  protected:
    DialogsPictureTest() : ShellFixture(true) {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    template <class T>
    static engine::GameObject* Shown(ResourceInstance<T>& holder) {
        // The holder keeps one live copy, so asking again for the same template gives the same
        // dialog. Both callbacks are null, as nothing here waits for the dialog to close.
        T* dialog = holder.Instance();
        if (!dialog) return nullptr;
        dialog->Show(nullptr, nullptr);
        return dialog->GetGameObject();
    }
};

TEST_P(DialogsPictureTest, EveryTextFitsItsBox) {
    framework::Localisation::ChangeLanguage(GetParam());
    const std::string language = GetParam() == framework::SystemLanguage::German ? "de" : "en";
    // These values are set before the dialogs are shown, so that each has something to print: an
    // amount in thousands, the gift day with index 3, which reads as day 4, and level 29, for
    // which the prestige dialog offers level 30.
    OfflineReward::SetOfflineCoinsBank(1234.0f);
    DailyGifts::SetDailyGiftDay(3);
    Player::SetLevelValue(29);
    const std::vector<Picture> pictures = {
        {"offline_reward", [] { return Shown(UIOfflineReward::Template); }},
        {"daily_gift", [] { return Shown(UIDailyGift::Template); }},
        {"prestige", [] { return Shown(UIPrestige::Template); }},
        {"rate", [] { return Shown(UIRateUs::Template); }},
        {"social_like",
         [] {
             // This dialog's Show takes a promo unit, so it cannot go through Shown(). The empty
             // second field leaves the promo type at its zero value, which serves for the "like"
             // picture.
             UISocialPopUp* dialog = UISocialPopUp::Template.Instance();
             if (dialog) dialog->Show(framework::QroPromoFetcherUnit{"https://social.example/like", {}, {}});
             return dialog ? dialog->GetGameObject() : nullptr;
         }},
        {"social_subscribe", [] {
             // Uses the same live copy as the picture before it, shown again with the other promo
             // type, so this also draws a dialog that has already been up once.
             UISocialPopUp* dialog = UISocialPopUp::Template.Instance();
             if (dialog)
                 dialog->Show(framework::QroPromoFetcherUnit{
                     "https://social.example/subscribe", framework::QroPromoType::Subscription, {}});
             return dialog ? dialog->GetGameObject() : nullptr;
         }}};
    std::filesystem::create_directories("screenshots");
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        engine::GameObject* dialog = picture.show();
        ASSERT_NE(dialog, nullptr);
        StepSeconds(0.6f);  // slid in; the rich text redrawn
        // The path is relative to the working directory, and the language is part of the name, so
        // the runs for English and German do not overwrite each other's pictures.
        GetEngine().Render().SaveScreenshot("screenshots/dialog_" + std::string(picture.name) + "_" +
                                            language + ".png");
        int texts = 0;
        for (engine::Text* text : dialog->GetComponentsInChildren<engine::Text>()) {
            const std::string& shown = text->GetText();
            // Empty texts have no layout worth measuring and are left out of the count as well, so
            // the minimum below speaks of texts that can be read.
            if (shown.empty()) continue;
            SCOPED_TRACE(shown);
            EXPECT_EQ(shown.find("ui."), std::string::npos) << "a key without its text";
            auto* rect = text->GetComponent<engine::RectTransform>();
            ASSERT_NE(rect, nullptr);
            // The size that the laid-out text takes is held against its own box, with one unit of
            // slack in each direction.
            const engine::Vector2 size = text->LaidOutSize();
            EXPECT_LE(size.x, rect->GetRect().width + 1.0f);
            EXPECT_LE(size.y, rect->GetRect().height + 1.0f);
            ++texts;
        }
        // Without a minimum, a dialog with no text at all would pass, since the loop would have
        // nothing to check.
        EXPECT_GE(texts, 2) << "a title and its content at least";
        // Hidden directly and not closed, so no slide-out has to be waited for and this dialog
        // does not appear in the next picture.
        dialog->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogsPictureTest,
                         ::testing::Values(framework::SystemLanguage::English,
                                           framework::SystemLanguage::German),
                         [](const ::testing::TestParamInfo<framework::SystemLanguage>& info) {
                             // The result becomes part of the test's name, where GoogleTest allows
                             // only letters, digits and underscores and needs each name to differ.
                             return std::string(info.param == framework::SystemLanguage::German ? "German"
                                                                                                : "English");
                         });

}  // namespace
}  // namespace game
