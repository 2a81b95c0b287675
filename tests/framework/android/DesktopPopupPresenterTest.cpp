// The device's toasts and pop-ups in the window: what is drawn where and for how long, presses on the
// pop-ups' buttons reaching the Java side, presses outside the panel reaching nothing below, and events
// from other threads shown at the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/android/DesktopPopupPresenter.h"
#include "framework/android/QroActivity.h"
#include "framework/android/QroSystemPopupManager.h"
#include "framework/android/ThreadDispatcher.h"
#include "platform/android/Device.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/platform/engine/render/RenderFixture.h"

namespace framework {
namespace {

using android::PopupButton;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using enginetest::Near;
using Index = QroAndroidButtonOnPopup::ButtonIndex;

constexpr Color32 kScene{0, 160, 0, 255};

engine::EngineSettings ScreenSettings(const testing::TemporaryAssets& assets) {
    engine::EngineSettings s = enginetest::RenderSettingsForTests();
    // The presenter's own width: one canvas unit is one pixel.
    s.screen.width = 360;
    s.screen.height = 640;
    s.assetsPath = assets.Root().string();
    s.dataPath = (assets.Root() / "data").string();
    return s;
}

// A framework test on an offscreen screen of 360 x 640 pixels, with the device, a scene canvas that fills
// the screen with a button counting presses, and the presenter.
class DesktopPopupPresenterTest : public testing::FrameworkTest,
                                  protected testing::AssetsHolder,
                                  protected enginetest::RenderFixture {
  protected:
    DesktopPopupPresenterTest() : enginetest::RenderFixture(ScreenSettings(assets)) {
        ThreadDispatcher::Initialize();
        auto* canvasObject = GameObject::Create("Scene Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        auto* backdrop = GameObject::Create("Backdrop");
        backdrop->GetTransform()->SetParent(canvasObject->GetTransform(), false);
        engine::RectTransform::Of(backdrop)->SetSizeDelta({360.0f, 640.0f});
        backdrop->AddComponent<engine::Image>()->SetColor(engine::Color(kScene));
        backdrop->AddComponent<engine::Button>()->OnClick().AddListener([this] { ++scenePresses; });
    }

    DesktopPopupPresenter* Presenter() {
        if (!presenter_) presenter_ = DesktopPopupPresenter::Create(device_.Activity());
        return presenter_;
    }
    android::Device& Device() { return device_; }
    void OnJavaThread(const std::function<void()>& work) { device_.Runtime().Thread().Send(work); }

    /// The screen rectangle of a UI object: lower-left corner and size, in pixels.
    static engine::Rect ScreenRect(GameObject* object) {
        engine::Vector3 corners[4];
        engine::RectTransform::Of(object)->GetWorldCorners(corners);
        return engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y);
    }
    static Vector2 Centre(GameObject* object) {
        engine::Rect r = ScreenRect(object);
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    Color32 PixelAt(Vector2 p) const { return Pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }

    void Click(Vector2 at) {
        engine::ScriptedInput::MouseDown(at);
        StepFrame();
        engine::ScriptedInput::MouseUp(at);
        StepFrame();
    }
    /// Steps frames of 0.1 s for `seconds`.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) StepFrame(0.1f);
    }
    int32_t OnlyOpenPopup() {
        auto open = device_.Activity().OpenPopups();
        EXPECT_EQ(open.size(), 1u);
        return open.empty() ? 0 : open[0].id;
    }
    static std::string Label(GameObject* button) {
        auto* text = button ? button->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }

    int scenePresses = 0;

  private:
    android::Device device_;
    DesktopPopupPresenter* presenter_ = nullptr;
};

// A short toast: the dark panel near the bottom for two seconds of unscaled time, then the scene again.
TEST_F(DesktopPopupPresenterTest, AToastShowsNearTheBottomForTwoSeconds) {
    Presenter();
    engine::Time::SetTimeScale(0.0f);  // a paused game still shows its toasts for their time
    QroActivity::ShowToast("Saved");
    Draw();
    ASSERT_EQ(Presenter()->CurrentToast(), std::optional<std::string>("Saved"));
    GameObject* panel = Presenter()->ToastPanel();
    ASSERT_NE(panel, nullptr);
    engine::Rect r = ScreenRect(panel);
    EXPECT_LT(r.y + r.height, 640.0f / 3.0f) << "near the bottom";
    EXPECT_GT(r.y, 0.0f);
    const Vector2 inside{r.x + 5.0f, r.y + r.height / 2.0f};  // in the padding, left of the text
    EXPECT_TRUE(Near(PixelAt(inside), Color32{47, 60, 47, 255}, 8));
    EXPECT_EQ(Label(panel), "Saved");

    Wait(1.8f);
    Draw();
    EXPECT_TRUE(Near(PixelAt(inside), Color32{47, 60, 47, 255}, 8)) << "still up before two seconds";
    Wait(0.2f);
    Draw();
    EXPECT_EQ(Presenter()->CurrentToast(), std::nullopt);
    EXPECT_EQ(Presenter()->ToastPanel(), nullptr);
    EXPECT_TRUE(Near(PixelAt(inside), kScene));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DesktopPopupPresenterTest, ToastsFollowOneAnother) {
    Presenter();
    QroActivity::ShowToast("One");
    QroActivity::ShowToast("Two");
    StepFrame();
    EXPECT_EQ(Presenter()->CurrentToast(), std::optional<std::string>("One"));
    EXPECT_EQ(Presenter()->QueuedToastCount(), 1u);
    Wait(2.1f);
    EXPECT_EQ(Presenter()->CurrentToast(), std::optional<std::string>("Two"));
    EXPECT_EQ(Label(Presenter()->ToastPanel()), "Two");
    EXPECT_EQ(Presenter()->QueuedToastCount(), 0u);
    Wait(2.1f);
    EXPECT_EQ(Presenter()->CurrentToast(), std::nullopt);
}

// Two buttons labelled from the pop-up; a press on the second one answers the Java side in its slot, and
// the button's callback runs there.
TEST_F(DesktopPopupPresenterTest, APressOnAButtonAnswersItsSlotOnTheJavaThread) {
    Presenter();
    std::vector<std::string> pressed;
    std::thread::id pressThread;
    auto press = [&](std::string name) {
        return [&, name] {
            pressed.push_back(name);
            pressThread = std::this_thread::get_id();
        };
    };
    QroActivity::ShowPopup("Quit?", "Your progress is saved.", false,
                           {{"Yes", press("yes"), Index::Positive}, {"No", press("no"), Index::Negative}});
    const int32_t id = OnlyOpenPopup();
    Draw();
    ASSERT_EQ(Presenter()->ShownPopupIds(), std::vector<int32_t>{id});
    GameObject* yes = Presenter()->PopupButtonObject(id, PopupButton::Positive);
    GameObject* no = Presenter()->PopupButtonObject(id, PopupButton::Negative);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(Presenter()->PopupButtonObject(id, PopupButton::Neutral), nullptr);
    EXPECT_EQ(Label(yes), "Yes");
    EXPECT_EQ(Label(no), "No");
    // Both drawn inside the panel, side by side, the positive one on the right.
    engine::Rect panel = ScreenRect(Presenter()->PopupPanel(id));
    for (GameObject* button : {yes, no}) {
        engine::Rect b = ScreenRect(button);
        EXPECT_TRUE(b.x >= panel.x && b.x + b.width <= panel.x + panel.width && b.y >= panel.y &&
                    b.y + b.height <= panel.y + panel.height);
        EXPECT_TRUE(Near(PixelAt({b.x + 4.0f, b.y + b.height / 2.0f}), Color32{230, 230, 235, 255}, 6));
    }
    EXPECT_LT(Centre(no).x, Centre(yes).x);
    std::vector<std::string> texts;
    for (auto* text : Presenter()->PopupPanel(id)->GetComponentsInChildren<engine::Text>())
        texts.push_back(text->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{"Quit?", "Your progress is saved.", "No", "Yes"}));

    Click(Centre(no));
    Device().Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(pressed, std::vector<std::string>{"no"});
    EXPECT_EQ(pressThread, Device().Runtime().Thread().Id());
    EXPECT_TRUE(Device().Activity().OpenPopups().empty());
    EXPECT_TRUE(Presenter()->ShownPopupIds().empty());
    EXPECT_EQ(scenePresses, 0);
    Draw();
    EXPECT_TRUE(Near(PixelAt({180.0f, 320.0f}), kScene));
}

struct OutsideCase {
    const char* name;
    bool cancelable;
    bool openAfter;
};

class PressOutside : public DesktopPopupPresenterTest, public ::testing::WithParamInterface<OutsideCase> {};

// The dimmed screen around the panel takes the press: the scene's button below never hears of it; a
// cancelable pop-up is cancelled by it.
TEST_P(PressOutside, ReachesNothingBelow) {
    Presenter();
    const Vector2 outside{20.0f, 620.0f};
    Click(outside);
    ASSERT_EQ(scenePresses, 1) << "without a pop-up the scene takes the press";
    QroActivity::ShowPopup("Title", "Message", GetParam().cancelable, {{"OK", nullptr, Index::Positive}});
    const int32_t id = OnlyOpenPopup();
    Draw();
    EXPECT_TRUE(Near(PixelAt(outside), Color32{0, 64, 0, 255}, 4)) << "the scene is dimmed";
    Click(outside);
    EXPECT_EQ(scenePresses, 1);
    EXPECT_EQ(Device().Activity().OpenPopups().size(), GetParam().openAfter ? 1u : 0u);
    EXPECT_EQ(Presenter()->ShownPopupIds(),
              GetParam().openAfter ? std::vector<int32_t>{id} : std::vector<int32_t>{});
    // A press on the panel beside its button does nothing either.
    if (GetParam().openAfter) {
        engine::Rect panel = ScreenRect(Presenter()->PopupPanel(id));
        Click({panel.x + 6.0f, panel.y + panel.height - 6.0f});
        EXPECT_EQ(scenePresses, 1);
        EXPECT_EQ(Device().Activity().OpenPopups().size(), 1u);
    }
}

const OutsideCase kOutsideCases[] = {
    {"NotCancelable", false, true},
    {"Cancelable", true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PressOutside, ::testing::ValuesIn(kOutsideCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Closed on the Java side (the user answered elsewhere, a cancel): the panel goes at the next frame.
TEST_F(DesktopPopupPresenterTest, APopupClosedFromJavaVanishes) {
    Presenter();
    QroActivity::ShowPopup("Title", "Message", true, {{"OK", nullptr, Index::Positive}});
    const int32_t id = OnlyOpenPopup();
    Draw();
    const Vector2 centre = Centre(Presenter()->PopupPanel(id));
    EXPECT_TRUE(Near(PixelAt(centre), Color32{250, 250, 250, 255}, 4));
    bool cancelled = false;
    OnJavaThread([&] { cancelled = Device().Activity().CancelPopup(id); });
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(Presenter()->ShownPopupIds(), std::vector<int32_t>{id}) << "not before the main thread's frame";
    Draw();
    EXPECT_TRUE(Presenter()->ShownPopupIds().empty());
    EXPECT_TRUE(Near(PixelAt(centre), kScene));
    Click({20.0f, 620.0f});
    EXPECT_EQ(scenePresses, 1) << "presses reach the scene again";
}

// The plain pop-up has no buttons and cannot be cancelled: it stays, and keeps the scene from presses.
TEST_F(DesktopPopupPresenterTest, APopupWithoutButtonsStays) {
    Presenter();
    QroSystemPopupManager::Initialize();
    QroSystemPopupManager::ShowPopupWithoutButtons("Error",
                                                   "Sorry, this game is unavailable in your country");
    const int32_t id = OnlyOpenPopup();
    StepFrame();
    for (auto slot : {PopupButton::Positive, PopupButton::Negative, PopupButton::Neutral})
        EXPECT_EQ(Presenter()->PopupButtonObject(id, slot), nullptr);
    std::vector<std::string> texts;
    for (auto* text : Presenter()->PopupPanel(id)->GetComponentsInChildren<engine::Text>())
        texts.push_back(text->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{"Error", "Sorry, this game is unavailable in your country"}));
    Wait(10.0f);
    Click({20.0f, 620.0f});
    Click(Centre(Presenter()->PopupPanel(id)));
    EXPECT_EQ(Presenter()->ShownPopupIds(), std::vector<int32_t>{id});
    EXPECT_EQ(scenePresses, 0);
}

// Shown on the Java thread and on a native worker: nothing changes on screen until the main thread's next
// frame, which builds the pictures.
TEST_F(DesktopPopupPresenterTest, EventsFromOtherThreadsShowAtTheNextFrame) {
    Presenter();
    StepFrame();
    OnJavaThread([] { QroActivity::ShowToast("From Java"); });
    // Without buttons: the buttons' proxies are made on the main thread only.
    std::thread([] { QroActivity::ShowPopup("Worker", "Message", false, {}); }).join();
    ASSERT_EQ(Device().Activity().OpenPopups().size(), 1u);
    EXPECT_EQ(Presenter()->CurrentToast(), std::nullopt);
    EXPECT_EQ(Presenter()->ToastPanel(), nullptr);
    EXPECT_TRUE(Presenter()->ShownPopupIds().empty());
    Draw();
    EXPECT_EQ(Presenter()->CurrentToast(), std::optional<std::string>("From Java"));
    EXPECT_EQ(Presenter()->ShownPopupIds().size(), 1u);
    EXPECT_FALSE(Near(PixelAt({20.0f, 620.0f}), kScene)) << "dimmed";
}

// Pop-ups open before the presenter starts are shown too; the presenter brings an event system only when
// the scene has none, and outlives scene loads.
TEST_F(DesktopPopupPresenterTest, StartsWithWhatIsOpenAndSurvivesSceneLoads) {
    QroActivity::ShowPopup("Earlier", "Message", false, {{"OK", nullptr, Index::Positive}});
    DesktopPopupPresenter* presenter = Presenter();
    EXPECT_EQ(DesktopPopupPresenter::Create(Device().Activity()), presenter) << "one presenter";
    auto systems = engine::Object::FindObjectsOfType<engine::EventSystem>(true);
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->GetTransform()->Parent(), presenter->GetTransform());
    StepFrame();
    EXPECT_EQ(presenter->ShownPopupIds().size(), 1u);

    engine::SceneManager::RegisterScene("Next", [] { GameObject::Create("Next Object"); });
    engine::SceneManager::LoadScene("Next");
    StepFrames(2);
    ASSERT_NE(engine::Object::FindObjectOfType<DesktopPopupPresenter>(), nullptr);
    EXPECT_EQ(presenter->ShownPopupIds().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::EventSystem>(true).size(), 1u);
    QroActivity::ShowToast("After the load");
    StepFrame();
    EXPECT_EQ(presenter->CurrentToast(), std::optional<std::string>("After the load"));
}

TEST_F(DesktopPopupPresenterTest, AnEventSystemOfTheSceneIsKept) {
    auto* own = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Presenter();
    auto systems = engine::Object::FindObjectsOfType<engine::EventSystem>(true);
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0], own);
}

}  // namespace
}  // namespace framework
