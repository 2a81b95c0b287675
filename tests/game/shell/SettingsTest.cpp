// The settings dialog on its shipped template: the toggles and their texts (kept across a restart), the close
// that tells the waiting level result at once, and the privacy and terms links: no network, a link that
// opens without a shell, and a link that is refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/abstractions/IPrivacyManager.h"
#include "framework/android/ReachabilityHandler.h"
#include "framework/localisation/Localizator.h"
#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/VibrationManager.h"
#include "game/shell/screens/UIInfo.h"
#include "game/shell/screens/UISettings.h"
#include "platform/android/LinkOpener.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using game::UISettings;

/// The privacy manager's answers, as the mediation's privacy manager gives them, and the requests it got.
class RecordingPrivacyManager final : public framework::IPrivacyManager {
  public:
    // The settings tests rely on this: one of them requires the privacy button to be active before
    // it goes offline.
    bool IsPrivacyButtonAvailable() const override { return true; }
    bool WasPersonalDataDeleted() const override { return false; }
    void SetWasPersonalDataDeleted(bool) override {}
    void GetTermsAndPolicyURI(LinkCallback callback) override { Answer("terms", std::move(callback)); }
    void GetPrivacyURI(LinkCallback callback) override { Answer("privacy", std::move(callback)); }
    // Records the same word as GetTermsAndPolicyURI, so the list of requests does not tell which
    // of the two was asked.
    void GetTermsURI(LinkCallback callback) override { Answer("terms", std::move(callback)); }

    // Read at each request, so a test can change the answer between two presses.
    std::string link = "https://legal.example/privacy";
    std::vector<std::string> requests;

  private:
    // Notes the request first, then answers within the same call and always with success. A test
    // can therefore check the outcome right after the press, and any refusal of a link comes from
    // the code that receives it.
    void Answer(const char* what, LinkCallback callback) {
        requests.emplace_back(what);
        callback(true, link);
    }
};

void DescribeType(lang::TypeBuilder<RecordingPrivacyManager>& t) {
    t.Named("Tests.RecordingPrivacyManager").Interface<framework::IPrivacyManager>();
}

class SettingsTest : public game::testing::ShellFixture {
  protected:
    SettingsTest() {
        // These tests show the dialog without starting the game's root, which would otherwise
        // bring the event system.
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        privacy = std::make_shared<RecordingPrivacyManager>();
        // The service and the fixture share one object, so the tests can read its requests and
        // change its link.
        framework::Services::CreateServiceSingleton<framework::IPrivacyManager, RecordingPrivacyManager>(
            privacy);
        // Records the argument list and reports success, so no program is started. The launcher is
        // set for the whole process and captures this fixture, so the destructor has to put the
        // previous one back before the fixture is gone.
        previousLauncher = android::LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launches.push_back(argv);
            return true;
        });
        SetOnline(true);
    }
    ~SettingsTest() override { android::LinkOpener::SetLauncher(previousLauncher); }

    // Returns only when the dialog has slid in or a second has passed, since a press during the
    // slide would find input off.
    UISettings* Open() {
        UISettings* settings = UISettings::Template.Instance();
        settings->Show(nullptr, nullptr);
        EXPECT_TRUE(StepUntil([] { return game::EventSystemController::IsEnabled(); }, 1.0f));
        return settings;
    }
    static void SetOnline(bool online) {
        framework::ReachabilityHandler::Instance().SetNetworkStatus(
            online ? framework::NetworkStatus::ReachableViaWiFi : framework::NetworkStatus::NotReachable);
    }
    // A text that is not wired in the template gives "?", which fails the comparison with a
    // readable value instead of a crash.
    static std::string Key(const engine::Ref<framework::Localizator>& text) { return text ? text->key : "?"; }
    // An empty string means that no info dialog is up; otherwise the key of its text tells which
    // message it shows.
    static std::string InfoShown() {
        game::UIInfo* info = IsUp(game::UIInfo::Template) ? game::UIInfo::Template.Instance() : nullptr;
        return info ? Key(info->description) : "";
    }

    std::shared_ptr<RecordingPrivacyManager> privacy;
    std::vector<std::vector<std::string>> launches;
    android::LinkOpener::Launcher previousLauncher;
};

TEST_F(SettingsTest, EachToggleFlipsItsSettingAndItsTextAndTheSettingsSurviveARestart) {
    UISettings* settings = Open();
    EXPECT_EQ(Key(settings->buttonSoundText), UISettings::SOUND_ON);
    EXPECT_EQ(Key(settings->buttonMusicText), UISettings::MUSIC_ON);
    EXPECT_EQ(Key(settings->buttonVibrationText), UISettings::VIBRATION_ON);
    Press(settings->buttonSound.Get());
    Press(settings->buttonVibration.Get());
    EXPECT_FALSE(game::AudioManager::Instance()->IsSoundEnable());
    // The sound button must leave the music alone; its own press comes further down.
    EXPECT_TRUE(game::AudioManager::Instance()->IsMusicEnable());
    EXPECT_EQ(Key(settings->buttonSoundText), UISettings::SOUND_OFF);
    EXPECT_EQ(Key(settings->buttonVibrationText), UISettings::VIBRATION_OFF);
    Press(settings->buttonMusic.Get());
    EXPECT_EQ(Key(settings->buttonMusicText), UISettings::MUSIC_OFF);
    // Sound is pressed twice and ends on, music and vibration once and end off, so the values kept
    // over the restart differ from each other.
    Press(settings->buttonSound.Get());
    EXPECT_EQ(Key(settings->buttonSoundText), UISettings::SOUND_ON);

    Restart();
    // Each default is the opposite of the expected value, so a setting that was never stored fails
    // the check instead of passing by its default. The settings pointer from before the restart is
    // not used again.
    EXPECT_TRUE(framework::CustomPlayerPrefs::GetBool(game::AudioManager::SOUND_KEY, false));
    EXPECT_FALSE(framework::CustomPlayerPrefs::GetBool(game::AudioManager::MUSIC_KEY, true));
    EXPECT_FALSE(framework::CustomPlayerPrefs::GetBool(game::VibrationManager::VIBRATION_KEY, true));
}

TEST_F(SettingsTest, TheCloseIsToldWhenItStartsBeforeTheDialogHasSlidOut) {
    UISettings* settings = Open();
    EXPECT_TRUE(settings->IsShowing());
    EXPECT_FALSE(settings->buttonFacebookLogin->GetGameObject()->ActiveSelf()) << "the login never shows";
    int hides = 0;
    // The event is static and belongs to no one dialog; the subscription is held in a local so
    // that it lasts for the test.
    lang::Subscription told = UISettings::OnHide.Subscribe(lang::Delegate<void()>([&] { ++hides; }));
    Press(settings->buttonClose.Get());
    // Press steps only two frames, so the notice came at the start of the close. Half a second
    // later the slide is over and the dialog is inactive.
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(settings->IsShowing());
    EXPECT_TRUE(IsUp(UISettings::Template)) << "still sliding out";
    StepSeconds(0.5f);
    EXPECT_FALSE(IsUp(UISettings::Template));
}

TEST_F(SettingsTest, WithoutNetworkTheLinksTellTheNoInternetDialogAndAskForNothing) {
    UISettings* settings = Open();
    ASSERT_TRUE(settings->buttonGDPR->GetGameObject()->ActiveSelf());
    // Goes offline only after the dialog is open, so the network is looked at when the button is
    // pressed. Neither the privacy manager nor the launcher may be reached then.
    SetOnline(false);
    Press(settings->buttonGDPR.Get());
    EXPECT_EQ(InfoShown(), game::UIInfo::NO_INTERNET_KEY);
    EXPECT_TRUE(privacy->requests.empty());
    EXPECT_TRUE(launches.empty());
}

TEST_F(SettingsTest, TheLinksOpenAsWebAddressesWithoutAShellAndOtherAddressesAreRefused) {
    UISettings* settings = Open();
    Press(settings->buttonGDPR.Get());
    // This second press only works if input was given back after the first link.
    Press(settings->buttonTerms.Get());
    EXPECT_EQ(privacy->requests, (std::vector<std::string>{"privacy", "terms"}));
    // ASSERT and not EXPECT, because the next line indexes the list.
    ASSERT_EQ(launches.size(), 2u);
    // Exactly two arguments: the program and the whole link as one piece, with no shell in between
    // to interpret it.
    EXPECT_EQ(launches[0], (std::vector<std::string>{android::LinkOpener::OpenerProgram, privacy->link}));
    EXPECT_TRUE(game::EventSystemController::IsEnabled()) << "input is back after the link";
    EXPECT_EQ(InfoShown(), "");

    // Not a web address, and it holds characters a shell would act on. The privacy manager still
    // answers with success, so the refusal happens after the answer: the launch count stays at 2
    // and the info dialog reports the failure.
    privacy->link = "file:///etc/passwd; rm -rf ~";
    Press(settings->buttonGDPR.Get());
    EXPECT_EQ(launches.size(), 2u);
    EXPECT_EQ(InfoShown(), game::UIInfo::SOMETHING_WRONG_KEY);
}

}  // namespace
