// The consent window as a player sees it, in English and in Arabic: drawn offscreen from the shipped
// template and texts, written to consent-<language>.png in the test's folder (looked at by a person once),
// and checked by chosen pixels: the dimmed game around the panel, the panel, the orange accept button with
// its white caption, the logo, and the Arabic description set to the right-to-left layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/android/Device.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Registration.h"
#include "services/consent/GDPRWindowController.h"
#include "services/consent/UserConsentManager.h"
#include "services/mediation/MediationTypes.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/platform/engine/render/RenderFixture.h"
#include "tests/services/ServicesFixture.h"

namespace {

using engine::Color32;
using services::GDPRWindowController;
using services::UserConsentManager;

engine::EngineSettings PictureSettings() {
    engine::EngineSettings s = enginetest::RenderSettingsForTests();
    s.screen.width = 540;
    s.screen.height = 960;
    s.render.sortingLayers = {"Background", "Default", "Foreground", "UI"};
    s.assetsPath = GAME_PROJECT_ASSETS;
    return s;
}

class ConsentWindowPictureTest : public framework::testing::FrameworkTest,
                                 protected services::testing::DataHolder,
                                 protected enginetest::RenderFixture {
  protected:
    ConsentWindowPictureTest() : enginetest::RenderFixture(PictureSettings()) {
        engine::PlayerPrefs::Open(data.Path());
        sdk::RegisterTypes();
        services::RegisterMediationTypes();
    }
    ~ConsentWindowPictureTest() override { engine::PlayerPrefs::Close(); }

    GDPRWindowController* Show(const std::string& language, const std::string& country) {
        device.EngineActivity().SetConfigurationLocale(android::Locale::Tag{language, country});
        UserConsentManager::Instance().HandleGdpr(nullptr);
        Draw();
        Draw();
        EXPECT_TRUE(GetEngine().Render().SaveScreenshot("consent-" + language + ".png"));
        return UserConsentManager::Instance().Popup();
    }
    /// The screen pixel at the centre of a UI object.
    Color32 CentreOf(engine::GameObject* object, float dx = 0.0f) {
        engine::Vector3 c[4];
        engine::RectTransform::Of(object)->GetWorldCorners(c);
        return Pixel(static_cast<int>((c[0].x + c[2].x) / 2.0f + dx),
                     static_cast<int>((c[0].y + c[2].y) / 2.0f));
    }
    /// Whether some pixel of the object's rectangle has `colour` (text is thin).
    bool Shows(engine::GameObject* object, Color32 colour, int tolerance = 40) {
        engine::Vector3 c[4];
        engine::RectTransform::Of(object)->GetWorldCorners(c);
        for (int y = static_cast<int>(c[0].y) + 1; y < static_cast<int>(c[2].y); ++y)
            for (int x = static_cast<int>(c[0].x) + 1; x < static_cast<int>(c[2].x); ++x)
                if (enginetest::Near(Pixel(x, y), colour, tolerance)) return true;
        return false;
    }

    android::Device device;
};

constexpr Color32 kDimmed{11, 15, 27, 255};
constexpr Color32 kPanel{255, 253, 247, 255};
constexpr Color32 kAccept{243, 154, 43, 255};
constexpr Color32 kLogo{246, 196, 69, 255};
constexpr Color32 kInk{36, 38, 51, 255};

TEST_F(ConsentWindowPictureTest, EnglishAndArabicDrawTheSameWindowWithTheirOwnTexts) {
    for (const auto& [language, country] : {std::pair<std::string, std::string>{"en", "US"}, {"ar", "EG"}}) {
        SCOPED_TRACE(language);
        framework::StaticState::ResetAll();
        engine::PlayerPrefs::DeleteKey("cons");
        GDPRWindowController* popup = Show(language, country);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(enginetest::Near(Pixel(4, 4), kDimmed, 6));
        EXPECT_TRUE(enginetest::Near(Pixel(270, 6), kDimmed, 6));
        engine::GameObject* accept = popup->_acceptButton.Get()->GetGameObject();
        EXPECT_TRUE(enginetest::Near(CentreOf(accept, -160.0f), kAccept, 8));
        EXPECT_TRUE(Shows(popup->_acceptTextView.Get()->GetGameObject(), enginetest::kWhite));
        EXPECT_TRUE(enginetest::Near(CentreOf(popup->logoImage.Get()->GetGameObject()), kLogo, 8));
        EXPECT_TRUE(Shows(popup->_headerTextView.Get()->GetGameObject(), kInk));
        // The panel's margin beside the description is plain panel.
        engine::Vector3 c[4];
        engine::RectTransform::Of(popup->_gdprTextView.Get()->GetGameObject())->GetWorldCorners(c);
        EXPECT_TRUE(
            enginetest::Near(Pixel(static_cast<int>(c[0].x) - 6, static_cast<int>(c[0].y) + 20), kPanel, 6));

        engine::Text* description = popup->_gdprTextView.Get();
        if (language == "ar") {
            EXPECT_EQ(description->HorizontalOverflow(), engine::HorizontalWrapMode::Overflow);
            // Four lines in display order: the sentence's start on top, the company name alone on the third.
            const std::string& text = description->GetText();
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
            EXPECT_NE(text.find("\n Orvane Games\n"), std::string::npos);
        } else {
            EXPECT_EQ(
                description->GetText(),
                "By using this application, I confirm that I have read and agree to the Terms of Use and the "
                "Privacy Policy of Orvane Games.");
        }
        popup->_acceptButton.Get()->OnClick().Invoke();
        Draw();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("cons", 0), 1);
        EXPECT_EQ(UserConsentManager::Instance().Popup(), nullptr);
    }
}

}  // namespace
