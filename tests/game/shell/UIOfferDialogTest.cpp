// The in-level offer dialog on its shipped template: the content made for the offer's reward, the skip and
// the watched video with their results and events, a failed video, the timing of IsShowing against the
// dialog's event, and an offer the dialog has no content for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/offers/IngameOfferRewardSettings.h"
#include "game/core/util/FloatExtension.h"
#include "game/shell/screens/UIOfferContentDialog.h"
#include "game/shell/screens/UIOfferDialog.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Log.h"
#include "tests/game/BuiltinEvents.h"
#include "tests/game/core/arena/ArenaFixture.h"
#include "tests/game/shell/advertising/ScriptedVideos.h"

namespace {

using game::IngameOfferRewardSettings;
using game::UIOfferDialog;

class UIOfferDialogTest : public game::testing::ArenaFixture {
  protected:
    UIOfferDialogTest() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        videos.StartUp([this] { StepFrame(); });
        changed_ = UIOfferDialog::OnActiveStateChanged.Subscribe(
            lang::Delegate<void(bool)>([this](bool active) { states.push_back(active); }));
    }
    static std::shared_ptr<IngameOfferRewardSettings> Reward(const std::string& offer) {
        auto reward =
            engine::Resources::Load<IngameOfferRewardSettings>("Game/Game/Offers/" + offer + "/Reward");
        EXPECT_NE(reward, nullptr) << offer;
        return reward;
    }
    UIOfferDialog* Open(const std::shared_ptr<IngameOfferRewardSettings>& reward) {
        UIOfferDialog* dialog = UIOfferDialog::Template.Instance();
        EXPECT_NE(dialog, nullptr);
        dialog->Show(
            reward, [this](const UIOfferDialog::Result& result) { results.push_back(result.IsSuccessfully); },
            nullptr);
        StepFrames(30);  // in
        return dialog;
    }
    /// A press and release at the middle of a button, through the user interface.
    void Press(engine::Button* button) {
        engine::Vector3 corners[4];
        button->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        engine::Vector2 at{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        engine::ScriptedInput::MouseDown(at);
        StepFrame();
        engine::ScriptedInput::MouseUp(at);
        StepFrame();
    }
    bool Gone(UIOfferDialog* dialog) { return !dialog->GetGameObject()->ActiveSelf(); }

    game::testing::ScriptedVideos videos;
    game::testing::BuiltinEvents events;
    std::vector<bool> states, results;
    lang::Subscription changed_;
};

// The coins offer's entry: its content under the content root, stretched over it; its part of the get button
// and none of the others'; the value in the short form. Closing reports no video, sends the skip event
// with the offer's placement, and takes the content away with the dialog.
TEST_F(UIOfferDialogTest, TheCloseButtonSkipsTheOfferAndTheContentGoesWithTheDialog) {
    auto reward = Reward("VideoCoins");
    UIOfferDialog* dialog = Open(reward);
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_EQ(states, std::vector<bool>{true});
    engine::GameObject* content = dialog->DialogContent();
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content->GetComponent<game::UIOfferContentDialog>(), nullptr);
    EXPECT_EQ(content->GetTransform()->Parent(), dialog->contentRoot->GetTransform());
    auto* rect = content->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0.0f, 0.0f));
    int shownParts = 0;
    for (const UIOfferDialog::Content& entry : dialog->contentsByType) {
        const bool mine = entry.contentRewardSettings == reward;
        EXPECT_EQ(entry.buttonContent->ActiveSelf(), mine);
        shownParts += mine;
        if (mine) {
            ASSERT_NE(entry.rewardText.Get(), nullptr);
            EXPECT_EQ(entry.rewardText->GetText(),
                      game::FloatExtension::ToShortFormat(reward->Value(), true));
        }
    }
    EXPECT_EQ(shownParts, 1);

    Press(dialog->buttonClose.Get());
    EXPECT_FALSE(dialog->IsShowing()) << "false as soon as the hide starts";
    EXPECT_EQ(states, std::vector<bool>{true}) << "the event waits until the dialog has gone";
    ASSERT_TRUE(StepUntil([&] { return Gone(dialog); }, 1.0f));
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(events.Contains(R"(bonus_deny {"placement":"VideoCoinsBonus")"));
    EXPECT_FALSE(events.Contains("bonus_done"));
    StepFrame();
    EXPECT_EQ(dialog->DialogContent(), nullptr);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<game::UIOfferContentDialog>(true).empty());
}

// The get button asks for the video at the offer's placement and stays off until it answers. A watched video
// reports success and the done event; the skip event is not sent.
TEST_F(UIOfferDialogTest, AWatchedVideoReportsSuccess) {
    UIOfferDialog* dialog = Open(Reward("Gems"));
    Press(dialog->buttonGet.Get());
    EXPECT_TRUE(events.Contains(R"(bonus_try {"placement":"GemsBonus")"));
    ASSERT_EQ(videos.network->rewardedVideo->shows, std::vector<std::string>{"GemsBonus"});
    EXPECT_FALSE(dialog->buttonGet->Interactable());
    EXPECT_TRUE(dialog->IsShowing()) << "open while the video plays";
    videos.Close(true);
    EXPECT_TRUE(dialog->buttonGet->Interactable());
    EXPECT_FALSE(dialog->IsShowing());
    ASSERT_TRUE(StepUntil([&] { return Gone(dialog); }, 1.0f));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(events.Contains(R"(bonus_done {"placement":"GemsBonus")"));
    EXPECT_FALSE(events.Contains("bonus_deny"));
}

// A skipped video, or none to show, leaves the dialog open with the get button usable again; the video's
// own information dialog explains why.
TEST_F(UIOfferDialogTest, AFailedVideoLeavesTheDialogOpen) {
    UIOfferDialog* dialog = Open(Reward("Speed"));
    dialog->OnGetClick();
    videos.Close(false);
    videos.network->rewardedVideo->ready = false;
    dialog->OnGetClick();
    StepFrames(30);
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_FALSE(Gone(dialog));
    EXPECT_TRUE(dialog->buttonGet->Interactable());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(videos.dialogs, std::vector<game::testing::ScriptedVideos::InfoType>{
                                  game::testing::ScriptedVideos::InfoType::NoAds});
    EXPECT_EQ(states, std::vector<bool>{true});
}

// An offer the dialog has no entry for opens the dialog without content (logged) instead of failing; the
// dialog still closes and reports.
TEST_F(UIOfferDialogTest, AnOfferWithoutContentOpensTheDialogWithoutOne) {
    auto stranger = std::make_shared<IngameOfferRewardSettings>();
    stranger->offerType = game::IngameOfferType::CoinBonus;
    lang::LogCapture log;
    UIOfferDialog* dialog = Open(stranger);
    EXPECT_TRUE(log.Contains("no content for this offer"));
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_EQ(dialog->DialogContent(), nullptr);
    for (const UIOfferDialog::Content& entry : dialog->contentsByType)
        EXPECT_FALSE(entry.buttonContent->ActiveSelf());
    dialog->OnCloseClick();
    ASSERT_TRUE(StepUntil([&] { return Gone(dialog); }, 1.0f));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(events.Contains(R"(bonus_deny {"placement":"VideoCoinsBonus")"));
}

}  // namespace
