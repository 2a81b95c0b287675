// The small screens every part of the game uses, on their shipped templates: the information dialog, the
// loader, the two full-screen panels, the cloud-progress prompts, the intro story and the transition's cover.

#include <gtest/gtest.h>

#include <string>

#include "framework/json/JsonConvert.h"
#include "framework/localisation/Localizator.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/abtest/ABTest.h"
#include "game/core/abtest/InGameAbTestData.h"
#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/cloud/CloudProgress.h"
#include "game/shell/screens/Story.h"
#include "game/shell/screens/UIBlocker.h"
#include "game/shell/screens/UIGDPRBack.h"
#include "game/shell/screens/UIInfo.h"
#include "game/shell/screens/UILoader.h"
#include "game/shell/screens/UIProgressDialog.h"
#include "game/shell/screens/UITransition.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/Exceptions.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/TrackEntry.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using game::EventSystemController;
using game::UIInfo;

class SystemDialogsTest : public game::testing::ShellFixture {
  protected:
    // Made before any screen opens, because the tests follow how input is blocked and released
    // through EventSystemController.
    SystemDialogsTest() { engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>(); }
    // Gives the localisation key and not the translated text, so the checks do not depend on the
    // language. An empty reference gives "?", which fails the comparison instead of crashing the
    // test.
    static std::string Key(const engine::Ref<framework::Localizator>& text) { return text ? text->key : "?"; }
};

/// Skips the story from its own Update, in the frame in which the story's animation also ends.
class SkipInFrame : public engine::Behaviour {
  public:
    // A reference and not a plain pointer: if the story has already destroyed itself when Update
    // runs, Get gives null and the skip is left out.
    engine::Ref<game::Story> story;

  protected:
    void Update() override {
        if (game::Story* s = story.Get()) s->Skip();
        // One call is enough; disabling itself keeps later frames from skipping again.
        SetEnabled(false);
    }
};

TEST_F(SystemDialogsTest, TheInformationDialogShowsEachTypesTextsInItsOneInstance) {
    UIInfo* info = UIInfo::Template.Instance();
    int closed = 0;
    info->Show(UIInfo::Type::NoAds, [&](const game::UnitResult&) { ++closed; });
    EXPECT_EQ(Key(info->header), UIInfo::HEADER_KEY);
    EXPECT_EQ(Key(info->description), UIInfo::NO_ADS_KEY);
    // Shown again while the first show is still open. Both callbacks raise the same counter, so at
    // the end 1 means that only one of them ran, 2 would mean both did, and 0 that the button
    // closed nothing.
    info->Show(UIInfo::Type::NoInternet, [&](const game::UnitResult&) { ++closed; });
    EXPECT_EQ(UIInfo::Template.Instance(), info);
    EXPECT_EQ(Key(info->description), UIInfo::NO_INTERNET_KEY);
    // Input is blocked while the dialog appears, so the press waits until it is released again.
    ASSERT_TRUE(StepUntil([] { return EventSystemController::IsEnabled(); }, 1.0f));
    Press(info->okButton.Get());
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(UIInfo::Template));
    EXPECT_EQ(closed, 1) << "the second show replaced the first's callback";
    // Written as try and catch because the message is checked too. The cast makes a value outside
    // the enumeration, and its number has to appear in the text.
    try {
        info->Show(static_cast<UIInfo::Type>(7), nullptr);
        ADD_FAILURE() << "an unknown type is a programming error";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unexpected argument 7");
    }
    // The dialog was closed before the bad call, so this proves that the type is checked before
    // anything is made visible.
    EXPECT_FALSE(IsUp(UIInfo::Template)) << "nothing shows for it";
}

TEST_F(SystemDialogsTest, TheLoaderBlocksInputWhileItsBackdropMovesAndThePanelsCoverAtOnce) {
    game::UILoader* loader = game::UILoader::Template.Instance();
    loader->Show();
    // Checked without stepping a frame: the block is in place when Show returns, and likewise when
    // Hide returns below.
    EXPECT_FALSE(EventSystemController::IsEnabled());
    ASSERT_TRUE(StepUntil([] { return EventSystemController::IsEnabled(); }, 2.0f));
    loader->Hide(game::UnitResult());
    EXPECT_FALSE(EventSystemController::IsEnabled());
    // The next line asks for input as soon as the loader is gone, so the release may not come
    // later than the frame in which it disappears.
    ASSERT_TRUE(StepUntil([] { return !IsUp(game::UILoader::Template); }, 2.0f));
    EXPECT_TRUE(EventSystemController::IsEnabled());

    // The casts are needed because the elements of the braced list must share one type for the
    // loop to deduce it.
    for (game::UIPanelUnit* panel :
         {static_cast<game::UIPanelUnit*>(game::UIBlocker::Template.Instance()),
          static_cast<game::UIPanelUnit*>(game::UIGDPRBack::Template.Instance())}) {
        bool shown = false, hidden = false;
        // The first callback belongs to the hide and the second to the show. Both flags are read
        // with no frame in between, so these panels must call back synchronously and leave input
        // enabled throughout, unlike the loader above.
        panel->Show([&](const game::UnitResult&) { hidden = true; }, [&] { shown = true; });
        EXPECT_TRUE(shown);
        EXPECT_TRUE(EventSystemController::IsEnabled());
        EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
        panel->Hide(game::UnitResult());
        EXPECT_TRUE(hidden);
        EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    }
}

TEST_F(SystemDialogsTest, TheStoryEndsOnceWhenItsEndAndTheSkipMeetInOneFrame) {
    // A default record leaves skipping allowed, which is why the tap below brings up the button.
    // The next test turns that switch off.
    game::ABTest::SetInGameAbTestData(std::make_shared<game::InGameAbTestData>());
    game::ABTest::SetIsAbTestsInitialized(true);
    game::Story* story = game::Story::Template.Instance();
    int ended = 0;
    story->Show([&](const game::UnitResult&) { ++ended; });
    EXPECT_TRUE(IsUp(game::UIBlocker::Template)) << "the blocker covers what is under the story";
    EXPECT_FALSE(story->skipButton->GetGameObject()->ActiveSelf());
    engine::PointerEventData tap;
    story->OnPointerDown(tap);
    EXPECT_TRUE(story->skipButton->GetGameObject()->ActiveSelf()) << "a tap shows the skip button";

    // The frame lets the animation get going, so that track 0 has an entry to move.
    StepFrame();
    auto entry = story->shot->GetAnimationState().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    // Puts the track one millisecond before its end. Any frame longer than that carries it past
    // the end, in the same frame in which the Skipper calls Skip.
    entry->SetTrackTime(entry->GetAnimation().Duration() - 0.001f);
    // Taken while the story is alive, because `story` itself may not be touched once the object
    // has destroyed itself.
    engine::Ref<game::Story> held = story;
    engine::GameObject::Create("Skipper")->AddComponent<SkipInFrame>()->story = story;
    // Both endings fall due here. The second frame gives a repeated ending the chance to raise the
    // counter to 2, and lets the story's destruction go through before it is checked.
    StepFrame();
    StepFrame();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(held) << "the story destroyed itself";
    EXPECT_FALSE(IsUp(game::UIBlocker::Template));
    EXPECT_TRUE(game::Story::WasStoryShowed());
}

// The same tap as in the test above, with only skipStory changed, so the hidden button can be put
// down to the switch. The empty callback shows that Show needs none.
TEST_F(SystemDialogsTest, WithoutTheSkipSwitchATapNeverShowsTheSkipButton) {
    auto record = std::make_shared<game::InGameAbTestData>();
    record->skipStory = false;
    game::ABTest::SetInGameAbTestData(record);
    game::ABTest::SetIsAbTestsInitialized(true);
    game::Story* story = game::Story::Template.Instance();
    story->Show(nullptr);
    engine::PointerEventData tap;
    story->OnPointerDown(tap);
    EXPECT_FALSE(story->skipButton->GetGameObject()->ActiveSelf());
}

TEST_F(SystemDialogsTest, TheLoadPromptLoadsOrLeadsToTheSavePromptWhichCanStopTheSync) {
    game::CloudProgress::Data remote;
    // Starts from a copy of the local record, so the remote one differs from it only in the values
    // set below.
    remote.Player = game::Player::GetPrefs();
    remote.Player.Level = 12;
    remote.Player.KillsTumblete = 40;
    remote.Tutorial.IsPrestigeTutorialPassed = true;

    auto* load = game::UILoadProgress::Template.Instance();
    // Set by hand, as if a login had led to the prompt, so that its being cleared after the
    // agreement means something.
    game::CloudProgress::IsLoginInProcess = true;
    load->Show(remote);
    ASSERT_TRUE(StepUntil([] { return EventSystemController::IsEnabled(); }, 1.0f));
    Press(load->agreeButton.Get());
    StepSeconds(0.5f);
    EXPECT_EQ(game::Player::Level(), 12u) << "the remote record replaced the player's";
    EXPECT_TRUE(game::TutorialManager::IsPrestigeTutorialPassed());
    EXPECT_FALSE(game::CloudProgress::IsLoginInProcess);
    EXPECT_FALSE(IsUp(game::UISaveProgress::Template));

    // The same instance is shown a second time, so the answer given to the first show must not
    // linger.
    load->Show(remote);
    ASSERT_TRUE(StepUntil([] { return EventSystemController::IsEnabled(); }, 1.0f));
    Press(load->disagreeButton.Get());
    ASSERT_TRUE(StepUntil([] { return IsUp(game::UISaveProgress::Template); }, 1.0f)) << "save instead?";
    auto* save = game::UISaveProgress::Template.Instance();
    // The wait follows the prompt's own appear duration plus 0.1 s, so it still fits if the
    // template's timing changes.
    StepSeconds(save->durationAppear + 0.1f);
    EXPECT_TRUE(game::CloudProgress::IsSynchronizeEnabled());
    Press(save->disagreeButton.Get());
    // No frame passes between the press and this check: the sync stops at the press itself, while
    // the dialog still needs time to close.
    EXPECT_FALSE(game::CloudProgress::IsSynchronizeEnabled());
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(game::UISaveProgress::Template));
}

TEST_F(SystemDialogsTest, EveryTransitionCoversFromItsBeginningAndUncoversFromItsEnd) {
    game::SceneArena* scene = MakeArenaScene();
    ASSERT_NE(scene, nullptr);
    game::UITransition* transition = scene->uiTransition.Get();
    ASSERT_NE(transition, nullptr);
    EXPECT_FALSE(transition->NeedShow());
    // The level gained here is what makes a transition due. It is taken as soon as DecreaseScale
    // is called, not when the cover has closed.
    game::Player::UpLevel();
    EXPECT_TRUE(transition->NeedShow());
    engine::Transform* cover = transition->model->GetTransform();
    // The second run reuses the same cover without another level gained. A scale or direction left
    // over from the first run would show as a wrong starting size. It also shows that
    // DecreaseScale runs without asking NeedShow.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        // The string records the order as well as the number of the calls: a callback that came
        // twice or too early would give a text that the waits below never match.
        std::string calls;
        float scaleAtCover = -1.0f;
        transition->DecreaseScale(
            [&] {
                calls += "covered ";
                // Read inside the callback, because in the following frames the cover is already
                // shrinking or moving away from its full size.
                scaleAtCover = cover->LocalScale().x;
            },
            [&] { calls += "uncovered"; });
        EXPECT_FALSE(transition->NeedShow()) << "the level is taken at the start";
        StepFrame();
        EXPECT_LT(cover->LocalScale().x, 0.2f) << "covering starts small";
        ASSERT_TRUE(StepUntil([&] { return calls == "covered "; }, 2.0f));
        EXPECT_FLOAT_EQ(scaleAtCover, 1.0f);
        StepFrame();
        EXPECT_GT(cover->LocalScale().x, 0.8f) << "uncovering starts from the full cover";
        ASSERT_TRUE(StepUntil([&] { return calls == "covered uncovered"; }, 2.0f));
        EXPECT_FALSE(transition->IsRunning());
    }
}

TEST_F(SystemDialogsTest, CloudProgressOffersABetterRemoteRecordOnlyWhileSyncing) {
    EXPECT_TRUE(game::CloudProgress::IsSynchronizeEnabled()) << "a fresh install syncs";
    bool called = false;
    // The callback comes before LoginFacebook returns, although the login counts as still in
    // process and the loader is up.
    game::CloudProgress::LoginFacebook([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(game::CloudProgress::IsLoginInProcess);
    EXPECT_TRUE(IsUp(game::UILoader::Template));

    game::CloudProgress::Data better;
    better.Player = game::Player::GetPrefs();
    // One prestige level more is all that makes this record better than the local one; everything
    // else is equal.
    better.Player.PresigeLevel = game::Player::PresigeLevel() + 1;
    const std::string text = framework::Tarnel::JsonConvert::SerializeObject(better);
    struct Case {
        const char* name;
        std::string data;
        bool sync;
        bool offered;
    };
    // The first two rows carry the same text and differ only in the sync switch. An equal record
    // is not an offer, and text that breaks off in the middle of the JSON must be turned away
    // without an exception reaching the caller.
    const Case cases[] = {
        {"a better record", text, true, true},
        {"a better record, sync off", text, false, false},
        {"the same record",
         framework::Tarnel::JsonConvert::SerializeObject(game::CloudProgress::BuildRecord(nullptr)), true,
         false},
        {"no record", "", true, false},
        {"an unreadable record", "{\"Player\": 7", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the prompt the first row leaves open; otherwise IsUp would still be true in the
        // rows that expect no offer. The instance is asked for without creating it.
        if (auto* open = game::UILoadProgress::Template.instance.Get()) open->SetActive(false);
        game::CloudProgress::SetIsSynchronizeEnabled(c.sync);
        game::CloudProgress::StartWork(c.data);
        EXPECT_EQ(IsUp(game::UILoadProgress::Template), c.offered);
    }
    // Going to the background saves: with no user logged in nothing is stored and nothing is sent.
    const std::string before = engine::PlayerPrefs::GetString(game::Player::DATA_KEY);
    game::CloudProgress::Save();
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::Player::DATA_KEY), before);
    EXPECT_FALSE(std::filesystem::exists(engine::UserDataDirectory::Get() / "outbox" / "firebase.jsonl"));
}

}  // namespace
