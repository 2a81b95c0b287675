// The mediation start-up step and the consent window behind it: the first start waits for the accept
// button and hands the consent to the partners named in the settings, later starts go on without a window,
// a missing key stops start-up, and the stored answer, the language choice and the caption layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/abstractions/IPrivacyManager.h"
#include "framework/services/InitializationQueue.h"
#include "framework/services/Services.h"
#include "host/reflection/MemberDeclaration.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/TypeRegistry.h"
#include "services/consent/GDPRWindowController.h"
#include "services/consent/TextRtlConverter.h"
#include "services/consent/UserConsentManager.h"
#include "services/mediation/MaxPrivacyManager.h"
#include "tests/services/mediation/MediationFixture.h"

namespace mediationtest {

// Partner classes that take the consent by their static SetUserConsent, as the attribution and Firebase
// managers do; found by name through the type registry.
struct ConsentPartnerA {
    // One list serves all three partner classes, so the order of their calls shows in a single
    // vector. It is a function-local static that outlives each test and each Restart, which is why
    // the tests clear it by hand.
    static std::vector<bool>& Received() {
        static std::vector<bool> received;
        return received;
    }
    static void SetUserConsent(bool consent) { Received().push_back(consent); }
};
// Records the opposite of what it is given, which tells its call apart from ConsentPartnerA's. A
// consent of true handed to A and then B leaves {true, false}; the reverse order would leave
// {false, true}.
struct ConsentPartnerB {
    static void SetUserConsent(bool consent) { ConsentPartnerA::Received().push_back(!consent); }
};
/// Its method takes no bool: passed over.
struct NotAPartner {
    // Would add a third entry if it were ever called, so comparing the whole list also proves that
    // it was passed over.
    static void SetUserConsent(int32_t) { ConsentPartnerA::Received().push_back(false); }
};

void DescribeType(lang::TypeBuilder<ConsentPartnerA>& t) {
    // This text, not the C++ name, is what the settings list and what the lookup goes by, so it
    // must match the entry in consentApiClassesNamesIncludingAssemblies.
    t.Named("Tests.ConsentPartnerA");
    host::MemberDeclaration<ConsentPartnerA>(t).StaticMethod(
        "SetUserConsent", &ConsentPartnerA::SetUserConsent, {"isConsentAvailable"});
}
void DescribeType(lang::TypeBuilder<ConsentPartnerB>& t) {
    t.Named("Tests.ConsentPartnerB");
    host::MemberDeclaration<ConsentPartnerB>(t).StaticMethod(
        "SetUserConsent", &ConsentPartnerB::SetUserConsent, {"isConsentAvailable"});
}
void DescribeType(lang::TypeBuilder<NotAPartner>& t) {
    t.Named("Tests.NotAPartner");
    host::MemberDeclaration<NotAPartner>(t).StaticMethod("SetUserConsent", &NotAPartner::SetUserConsent,
                                                         {"value"});
}

namespace {

using services::GDPRWindowController;
using services::MaxPrivacyManager;
using services::UserConsentManager;

// Drives MaxPrivacyManager through the real InitializationQueue and answers the window by its
// button. The constructor leaves settings with four partner names, of which two can take the
// consent.
class PrivacyStartTest : public MediationTest {
  protected:
    PrivacyStartTest() {
        // Tests.Missing is deliberately not registered here, so the settings name one class that
        // the registry can't find.
        lang::TypeRegistry::Register<ConsentPartnerA, ConsentPartnerB, NotAPartner>();
        ConsentPartnerA::Received().clear();
        WriteMaxSettings(R"({"SdkKey": "test-key-0123456789", "InterstitialId": "inter-unit",
            "consentApiClassesNamesIncludingAssemblies": ["Tests.ConsentPartnerA", "Tests.Missing",
                                                         "Tests.NotAPartner", "Tests.ConsentPartnerB"]})");
    }

    /// Runs the privacy step through the start-up queue; `completed` turns true when the queue completes.
    void StartQueue() {
        // A test may start the queue more than once. Without clearing both results, a second run
        // could pass on what the first one left behind.
        completed = false;
        failed.reset();
        framework::InitializationQueue& queue = framework::InitializationQueue::Instance();
        // Both handlers are in place before Apply, so an outcome reported during that call is not
        // lost. They capture this, so they write to the members of the running test.
        queue.SetOnComplete([this] { completed = true; });
        queue.SetOnError(
            [this](const lang::ObjectPtr&, framework::InitializationStatus status) { failed = status; });
        queue.AddService<MaxPrivacyManager>();
        queue.Apply();
    }
    // A fatal assertion in here returns from this helper only; the calling test goes on with its
    // next line.
    static void PressAccept() {
        GDPRWindowController* popup = UserConsentManager::Instance().Popup();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->_acceptButton.Get(), nullptr);
        popup->_acceptButton.Get()->OnClick().Invoke();
    }

    bool completed = false;
    // Empty as long as no error was reported, which keeps "no failure yet" apart from every status
    // value.
    std::optional<framework::InitializationStatus> failed;
};

TEST_F(PrivacyStartTest, AFreshInstallWaitsForAcceptThenHandsTheConsentOnAndCompletes2SecondsLater) {
    StartQueue();
    // Twenty frames of 0.25 seconds, well past the 2 second delay, so a step that didn't wait for
    // the button would have completed by now.
    Wait(5.0f);
    ASSERT_NE(UserConsentManager::Instance().Popup(), nullptr);  // the window is up and nothing goes on
    EXPECT_FALSE(completed);
    EXPECT_TRUE(ConsentPartnerA::Received().empty());

    PressAccept();
    // No frame runs between the press and these checks: storing the answer, telling the SDK and
    // calling the partners all happen within the click.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cons", 0), 1);
    EXPECT_TRUE(sdk::MaxSdk::HasUserConsent());
    EXPECT_TRUE(sdk::MaxSdk::IsAgeRestrictedUserSet());
    EXPECT_FALSE(sdk::MaxSdk::IsAgeRestrictedUser());
    // In list order; the missing class and the method of another shape are passed over.
    EXPECT_EQ(ConsentPartnerA::Received(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(engine::PlayerPrefs::GetInt("was_max_privacy_shown", 0) == 1);
    // Seven frames make 1.75 seconds, still short of the 2 second delay; the two frames after that
    // bring it to 2.25 and past it.
    Wait(1.75f);
    EXPECT_FALSE(completed);
    Wait(0.5f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(UserConsentManager::Instance().Popup(), nullptr);
    auto privacy = framework::Services::GetService<framework::IPrivacyManager>();
    ASSERT_TRUE(privacy);
    std::string link;
    privacy->GetPrivacyURI([&](bool ok, const std::string& uri) { link = ok ? uri : "failed"; });
    EXPECT_EQ(link, "https://orvane.games/privacy");  // answered before returning

    // A later start shows no window and goes on 2 seconds after the SDK's start.
    Restart();
    // Restart resets the framework and the SDK but not this test's own list, so the first run's
    // entries would otherwise be counted again.
    ConsentPartnerA::Received().clear();
    StartQueue();
    Step();
    Step();
    EXPECT_EQ(UserConsentManager::Instance().Popup(), nullptr);
    // The partners are told again on every start, this time from the answer kept in the
    // preferences.
    EXPECT_EQ(ConsentPartnerA::Received(), (std::vector<bool>{true, false}));
    Wait(2.25f);
    EXPECT_TRUE(completed);
}

TEST_F(PrivacyStartTest, WithoutAnSdkKeyTheStepFailsWithItsFixedText) {
    // An empty text stands for having no settings file at all, not for a file without content.
    for (const char* settings : {R"({"SdkKey": ""})", ""}) {
        SCOPED_TRACE(*settings ? "empty key" : "no settings");
        // Forgets the queue and the managers of the previous pass, so the second kind of failure
        // is met from a fresh state.
        framework::StaticState::ResetAll();
        if (*settings)
            WriteMaxSettings(settings);
        else
            std::filesystem::remove(Assets().Root() / "Settings/QroMaxSettings.json");
        StartQueue();
        Wait(3.0f);
        // An empty optional equals no status, so this also fails when the queue reports nothing at
        // all.
        EXPECT_EQ(failed, framework::InitializationStatus::Failed);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(sdk::MaxSdk::IsInitialized());
    }
    // The capture spans both passes, and each text belongs to one of them: this one to the empty
    // key, the next to the missing file.
    EXPECT_TRUE(log.Contains(
        "[MaxAdvertisingServiceImplementor - Initialize] no SdkKey specified in QroMaxSettings"));
    EXPECT_TRUE(log.Contains(
        "[MaxAdvertisingServiceImplementor - Initialize] Need QroMaxSettings asset to init Max"));
}

TEST_F(PrivacyStartTest, TheStoredAnswerDecidesWhetherToAskAndWhetherThereIsConsent) {
    struct Case {
        const char* name;
        std::optional<int32_t> cons;
        bool asks;
        bool consent;
    };
    // Any stored value counts as an answer, even 0 and -1, but only 1 means consent. For the
    // absent key the last column is the state after accept has been pressed.
    for (const Case& c : {Case{"absent", std::nullopt, true, true}, Case{"0", 0, false, false},
                          Case{"-1", -1, false, false}, Case{"1", 1, false, true}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // The preferences survive Restart, so the answer stored by the case before has to be
        // removed.
        engine::PlayerPrefs::DeleteKey("cons");
        if (c.cons) engine::PlayerPrefs::SetInt("cons", *c.cons);
        bool confirmed = false;
        UserConsentManager& manager = UserConsentManager::Instance();
        EXPECT_EQ(manager.NoAnsweredBefore(), !c.cons.has_value());
        // With a stored answer the handler runs inside this call; without one it is held until the
        // accept button is pressed.
        manager.HandleGdpr([&] {
            // The answer is stored before the caller hears of it.
            confirmed = true;
            EXPECT_TRUE(engine::PlayerPrefs::HasKey("cons"));
        });
        EXPECT_EQ(manager.Popup() != nullptr, c.asks);
        EXPECT_EQ(confirmed, !c.asks);
        if (c.asks) {
            EXPECT_FALSE(manager.HasUserConsent());  // unanswered: no consent
            PressAccept();
            EXPECT_TRUE(confirmed);
            engine::PlayerPrefs::Close();  // saved at once: the file has it
            engine::PlayerPrefs::Open(data.Path());
            EXPECT_EQ(engine::PlayerPrefs::GetInt("cons", 0), 1);
        }
        EXPECT_EQ(manager.HasUserConsent(), c.consent);
    }
}

TEST_F(PrivacyStartTest, TheLanguageComesFromTheDeviceLocaleWithItsFallbacks) {
    struct Case {
        const char* name;
        int32_t api;
        std::string language, country;
        const char* code;
        const char* record;
    };
    // The code is what the device yields, the record is the localization chosen for it. An exact
    // match wins, then a record with the same language part (ar-eg finds ar), then en-US. From
    // sr-Latn-RS only the first two parts are kept.
    const std::vector<Case> cases = {
        {"German on API 33", 33, "de", "DE", "de-de", "de-DE"},
        {"German on API 23", 23, "de", "AT", "de-at", "de-DE"},  // same language part
        {"three parts", 33, "sr", "Latn-RS", "sr-latn", "en-US"},
        {"no record", 33, "ja", "JP", "ja-jp", "en-US"},
        {"Hebrew", 33, "he", "IL", "iw-il", "iw-IL"},
        {"Arabic", 26, "ar", "EG", "ar-eg", "ar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device().BuildVersion().SetSdkInt(c.api);
        const android::Locale::Tag tag{c.language, c.country};
        // Only the source meant for that API level is set. The second case shows that the right
        // one is read: the configuration still holds de-DE from the first case, while the default
        // locale gives de-at.
        if (c.api < 24)
            Device().Locale().SetDefault(tag);
        else
            Device().EngineActivity().SetConfigurationLocale(tag);
        EXPECT_EQ(services::UserConsentLocalization::GetLanguageIso(), c.code);
        // The manager of the previous case holds a localization for another locale, so a new one
        // has to be made.
        framework::StaticState::ResetAll();
        auto& localization = *UserConsentManager::Instance().Localization();
        EXPECT_EQ(localization.GetLocalization().languageIso, c.record);
    }
    EXPECT_TRUE(log.Contains("[Sorell User Consent Manager] Can't find language with iso ja-jp!"));
    EXPECT_TRUE(log.Contains("[Sorell User Consent Manager] Android system ver: 26"));
    // The last case left API 26, where the locale comes from the activity; with none present the
    // code is empty.
    Device().EngineActivity().SetActivityPresent(false);
    EXPECT_EQ(services::UserConsentLocalization::GetLanguageIso(), "");
    EXPECT_TRUE(log.Contains("[Sorell User Consent Manager] Android current activity is null"));
}

TEST_F(PrivacyStartTest, CaptionsAndCompanyNamesChangeTheirLayoutAtTheirLengths) {
    // The caption is trimmed before it is measured. Up to 17 characters stay on one line; at 18
    // the last space here turns into a line break. The 19 letters of the German word have no space
    // to break at and stay whole.
    EXPECT_EQ(services::ConsentTextLayout::ButtonCaption(" Terms of Usage xx "), "Terms of Usage xx");   // 17
    EXPECT_EQ(services::ConsentTextLayout::ButtonCaption("Terms of Usage xyz"), "Terms of Usage\nxyz");  // 18
    EXPECT_EQ(services::ConsentTextLayout::ButtonCaption("Nutzungsbedingungen"), "Nutzungsbedingungen");

    for (const char* name : {"Orvane Game", "Orvane Games"}) {  // 11 and 12 characters
        SCOPED_TRACE(name);
        framework::StaticState::ResetAll();
        // The settings file is rewritten in each pass, so an asset loaded by the pass before must
        // not be used again.
        engine::Resources::UnloadUnusedAssets();
        // The first pass ends by accepting; with that answer still stored, the second pass would
        // get no window.
        engine::PlayerPrefs::DeleteKey("cons");
        Device().EngineActivity().SetConfigurationLocale(android::Locale::Tag{"hi", "IN"});
        Assets().Write(
            "UserConsentSettings.json",
            std::string(R"({"$type": "Modules.UserConsent.UserConsentSettings", "companyName": ")") + name +
                R"(", "popupTemplate": "UserConsent/GDPRPopup"})");
        UserConsentManager::Instance().HandleGdpr(nullptr);
        GDPRWindowController* popup = UserConsentManager::Instance().Popup();
        ASSERT_NE(popup, nullptr);
        auto* block = popup->hindiBlockController.Get();
        ASSERT_NE(block, nullptr);
        // The switch lies between 11 and 12 characters: "Orvane Game" goes to the short block and
        // "Orvane Games" to the long one, and exactly one of the two is active.
        const bool isLong = std::string(name).size() == 12;
        EXPECT_EQ(block->longCompanyNameBlock.Get()->ActiveSelf(), isLong);
        EXPECT_EQ(block->shortCompanyNameBlock.Get()->ActiveSelf(), !isLong);
        EXPECT_EQ(
            (isLong ? block->longCompanyNameTextView : block->shortCompanyNameTextView).Get()->GetText(),
            name);
        // In Hindi the block with the company name stands in for the general description text,
        // which is hidden.
        EXPECT_FALSE(popup->_gdprTextView.Get()->GetGameObject()->ActiveSelf());
        EXPECT_EQ(popup->_headerTextView.Get()->GetFont()->Script(), "Deva");
        PressAccept();
    }
}

TEST_F(PrivacyStartTest, TheArabicDescriptionIsLaidOutInLinesAndAMissingCharacterGivesNoBreak) {
    using services::ConsentTextLayout;
    // Display order: the end of the sentence on the left.
    EXPECT_EQ(ConsentTextLayout::ArabicDescription("zz \xEF\xBB\x81x Orvane Games yy", "Orvane Games"),
              " yy\n Orvane Games\n \xEF\xBB\x81x\nzz\n");
    // With neither the name nor the special character there is nothing to split at, and the text
    // comes back as one line with its closing line break.
    EXPECT_EQ(ConsentTextLayout::ArabicDescription("no name here", "Orvane Games"), "no name here\n");
    // A name at the very start leaves no empty line for the missing part before it.
    EXPECT_EQ(ConsentTextLayout::ArabicDescription("Orvane Games end", "Orvane Games"),
              " end\nOrvane Games\n");
    // The whole text is reversed character by character, so the order of the words turns round
    // along with their letters.
    EXPECT_EQ(services::TextRtlConverter::SwitchRTL("ab cd"), "dc ba");
    EXPECT_EQ(services::TextRtlConverter::SwitchRTL(""), "");
}

}  // namespace
}  // namespace mediationtest
