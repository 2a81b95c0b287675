/*
 * Calls the static Android helpers as game code would and checks what arrives on the other side,
 * either as recorded Java calls with their arguments or as the state of the simulated activity. A
 * pop-up goes from QroActivity::ShowPopup to the device, and a press comes back as a callback on
 * the Java thread, so a case must let that thread go idle before reading results.
 * QroSystemPopupManager sits above this and needs Initialize first, directly or through the
 * start-up queue. The fixture's reset makes each case begin without it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/android/QroActivity.h"
#include "framework/android/QroApplicationVersionComparator.h"
#include "framework/android/QroApplicationWebViewController.h"
#include "framework/android/QroCountryCodeRegister.h"
#include "framework/android/QroRatePopupManager.h"
#include "framework/android/QroSystemPopupManager.h"
#include "framework/android/SystemPopupService.h"
#include "framework/services/InitializationQueue.h"
#include "framework/services/Services.h"
#include "platform/android/LinkOpener.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"
#include "platform/lang/Log.h"
#include "tests/framework/android/AndroidFixture.h"

namespace framework {
namespace {

using android::JavaArgs;
using android::JavaString;
using android::JavaStringArray;
using android::JavaValue;
using android::PopupButton;
using Index = QroAndroidButtonOnPopup::ButtonIndex;

class ActivityHelpersTest : public testing::AndroidFrameworkTest {
  protected:
    /// The arguments of the only "QroActivityShowPopup" call so far.
    JavaArgs PopupCall() {
        auto calls = Runtime().CallsTo(QroActivity::METHOD_SHOW_POPUP);
        // A fatal assertion cannot be used in a function that returns a value. Without a recorded
        // call the result is an empty list, so callers check the size before indexing.
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? JavaArgs() : calls[0].args;
    }
};

TEST_F(ActivityHelpersTest, ButtonsFillTheSlotOfTheirIndexAndAPressRunsTheCallbackOnTheJavaThread) {
    std::vector<std::string> pressed;
    std::thread::id pressThread;
    // The name is captured by copy because the parameter is gone once this lambda returns; the
    // captured locals outlive the presses.
    auto press = [&](std::string name) {
        return [&, name] {
            pressed.push_back(name);
            pressThread = std::this_thread::get_id();
        };
    };
    // Two buttons ask for the Negative slot and the later one takes it, so "first" disappears.
    // Index 3 lies outside the three slots, so "out" is dropped. What remains is "negative" in the
    // middle of the label array, args[3], and one handler at the matching place among args[4] to
    // args[6].
    QroActivity::ShowPopup("Title", "Message", true,
                           {{"first", press("first"), Index::Negative},
                            {"out", press("out"), static_cast<Index>(3)},
                            {"negative", press("negative"), Index::Negative}});
    JavaArgs args = PopupCall();
    ASSERT_EQ(args.size(), 8u);
    EXPECT_EQ(args[0], JavaValue("Title"));
    EXPECT_EQ(args[1], JavaValue("Message"));
    EXPECT_EQ(args[2], JavaValue(true));
    EXPECT_EQ(args[3], JavaValue(JavaStringArray{std::nullopt, "negative", std::nullopt}));
    EXPECT_TRUE(args[4].IsNull());
    EXPECT_FALSE(args[5].IsNull());
    EXPECT_TRUE(args[6].IsNull());
    EXPECT_EQ(args[7], JavaValue(true));

    // The user's answer on the device.
    auto popups = Device().Activity().OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    // The Positive slot is empty, so this press is refused and leaves the pop-up open for the next
    // one.
    EXPECT_FALSE(Device().Activity().PressPopupButton(popups[0].id, PopupButton::Positive));
    EXPECT_TRUE(Device().Activity().PressPopupButton(popups[0].id, PopupButton::Negative));
    // The callback runs on the Java thread and the list has no lock, so reading it before that
    // thread is idle would be a data race.
    Runtime().Thread().WaitUntilIdle();
    EXPECT_EQ(pressed, std::vector<std::string>{"negative"});
    EXPECT_EQ(pressThread, Runtime().Thread().Id());
}

TEST_F(ActivityHelpersTest, ToastAndDebugFlagReachTheActivity) {
    QroActivity::ShowToast("Saved");
    QroActivity::SetDebugEnable(true);
    EXPECT_EQ(Device().Activity().Toasts(), std::vector<JavaString>{"Saved"});
    EXPECT_TRUE(Device().Activity().IsDebugEnabled());
}

TEST_F(ActivityHelpersTest, EveryPopupManagerOperationButInitializeNeedsInitialize) {
    // Nothing in this case calls Initialize. The trace in the loop prints the position in this
    // list, so 3 means the two-button pop-up.
    const std::vector<std::function<void()>> operations = {
        [] { QroSystemPopupManager::ShowPopupWithoutButtons("t", "m"); },
        [] { QroSystemPopupManager::HidePopupWithoutButtons(); },
        [] { QroSystemPopupManager::ShowPopUp("t", "m", "OK"); },
        [] { QroSystemPopupManager::ShowPopUpWithTwoButtons("t", "m", "Yes", "No"); },
        [] { QroSystemPopupManager::CheckCallback([] {}); },
        [] { QroSystemPopupManager::PopUpManagerCallback("x"); },
    };
    for (size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            operations[i]();
            ADD_FAILURE() << "no exception";
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), QroSystemPopupManager::NoSystemPopupManagerText);
        }
    }
    // The check for Initialize comes before any Java call, so the failed attempts leave no pop-up
    // behind.
    EXPECT_TRUE(Runtime().CallsTo(QroActivity::METHOD_SHOW_POPUP).empty());
}

TEST_F(ActivityHelpersTest, APopupWithoutButtonsShowsNullTextsAsEmptyAndCannotBeCancelled) {
    QroSystemPopupManager::Initialize();
    // The capture has to exist before the call whose warning it looks for.
    lang::LogCapture log;
    QroSystemPopupManager::ShowPopupWithoutButtons(std::nullopt, "x");
    EXPECT_TRUE(log.Contains("Provided value is null"));
    JavaArgs args = PopupCall();
    ASSERT_EQ(args.size(), 8u);
    EXPECT_EQ(args[0], JavaValue(""));
    EXPECT_EQ(args[1], JavaValue("x"));
    EXPECT_EQ(args[2], JavaValue(false));
    // Three null labels, one per slot: without buttons the array keeps its length and is not
    // empty.
    EXPECT_EQ(args[3], JavaValue(JavaStringArray(3)));
    EXPECT_EQ(args[7], JavaValue(false));
    auto popups = Device().Activity().OpenPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_FALSE(Device().Activity().CancelPopup(popups[0].id));
}

TEST_F(ActivityHelpersTest, TheStartUpQueueBindsThePopupServiceAndOnlyThePlainPopupReachesJava) {
    InitializationQueueConfiguration configuration;
    configuration.serviceBindings = {{"Modules.Android.SystemPopupService", "", ""}};
    int done = 0;
    // The completion handler is set before Apply, which has finished the whole queue by the time
    // it returns; otherwise the count below would still be 0.
    InitializationQueue::Instance().SetOnComplete([&] { ++done; }).Apply(configuration);
    EXPECT_EQ(done, 1);
    auto service = Services::SystemPopupService();
    ASSERT_NE(service, nullptr);
    // Binding the service also initializes the manager; the case never does so itself.
    EXPECT_TRUE(QroSystemPopupManager::IsInitialized());

    int presses = 0;
    // Through the service, pop-ups with buttons and the hide call do not reach Java, and their
    // callbacks do not run. This is checked before the plain pop-up is shown because PopupCall
    // expects exactly one recorded call.
    service->ShowPopUp("t", "m", "OK", [&] { ++presses; });
    service->ShowPopUpWithTwoButtons(
        "t", "m", "Yes", "No", [&] { ++presses; }, [&] { ++presses; });
    service->HidePopupWithoutButtons();
    EXPECT_TRUE(Runtime().CallsTo(QroActivity::METHOD_SHOW_POPUP).empty());
    service->ShowPopupWithoutButtons("Error", "Sorry, this game is unavailable in your country");
    JavaArgs args = PopupCall();
    ASSERT_EQ(args.size(), 8u);
    EXPECT_EQ(args[0], JavaValue("Error"));
    EXPECT_EQ(args[1], JavaValue("Sorry, this game is unavailable in your country"));
    EXPECT_EQ(presses, 0);
}

TEST_F(ActivityHelpersTest, ACallbackFiledByNameRunsOnceAndUnknownNamesDoNothing) {
    QroSystemPopupManager::Initialize();
    EXPECT_EQ(QroSystemPopupManager::CheckCallback(nullptr), "");
    int runs = 0;
    std::string name = QroSystemPopupManager::CheckCallback([&] { ++runs; });
    // The usual text form of a GUID: 32 hexadecimal digits and 4 hyphens make 36 characters.
    EXPECT_EQ(name.size(), 36u);
    lang::Guid parsed;
    EXPECT_TRUE(lang::Guid::TryParse(name, parsed));
    // Filing the same kind of callback again gives a new name. This second one is never called by
    // name, so the final count of 1 also shows that running one entry leaves the other alone.
    EXPECT_NE(QroSystemPopupManager::CheckCallback([&] { ++runs; }), name);
    QroSystemPopupManager::PopUpManagerCallback("");
    QroSystemPopupManager::PopUpManagerCallback("not-filed");
    EXPECT_EQ(runs, 0);
    QroSystemPopupManager::PopUpManagerCallback(name);
    // The first call took the name out of the file, so the repeat finds nothing to run.
    QroSystemPopupManager::PopUpManagerCallback(name);
    EXPECT_EQ(runs, 1);
}

TEST_F(ActivityHelpersTest, TheVersionIsLatestWhenTheActivityNeedsNoUpdate) {
    for (bool needUpdate : {false, true}) {
        SCOPED_TRACE(needUpdate);
        // Replaces the Java method's answer for this round; the comparator must return its
        // opposite, so false from Java means the version is the latest.
        Runtime().Script(std::string(android::QroActivity::ClassName),
                         std::string(QroActivity::METHOD_IS_NEED_TO_UPDATE),
                         [needUpdate](const JavaArgs&) { return JavaValue(needUpdate); });
        EXPECT_EQ(QroApplicationVersionComparator::IsCurrentGameVersionLatest(), !needUpdate);
    }
    EXPECT_EQ(QroCountryCodeRegister::LocalPlayerCountryCode(), "BY");
    EXPECT_FALSE(QroRatePopupManager::IsAvalaiblePopUp());
}

TEST_F(ActivityHelpersTest, AWebPageOpensInTheLinkHandlerOnlyForHttpAndHttps) {
    std::vector<std::vector<std::string>> launches;
    // The launcher is shared by the whole process. The fake records the command instead of
    // starting it, and the previous one is kept to be put back.
    auto previous = android::LinkOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        launches.push_back(argv);
        return true;
    });
    lang::LogCapture log;
    EXPECT_TRUE(QroApplicationWebViewController::ShowUrlInApplication("https://example.com/page", "Title"));
    EXPECT_FALSE(QroApplicationWebViewController::ShowUrlInApplication("intent://scan/#Intent;end", "Title"));
    // An https start is not enough: this address is refused as well, which makes the second of the
    // two log entries counted below.
    EXPECT_FALSE(QroApplicationWebViewController::ShowUrlInApplication("https://example.com/$(reboot) x"));
    // Restored before the fatal check below, which would leave the function on failure and keep a
    // launcher that refers to the destroyed list.
    android::LinkOpener::SetLauncher(std::move(previous));
    ASSERT_EQ(launches.size(), 1u);
    // The address travels as an argument of its own, not as part of a command line, and the title
    // is not passed on.
    EXPECT_EQ(launches[0], (std::vector<std::string>{"xdg-open", "https://example.com/page"}));
    EXPECT_EQ(log.Count("Refused to open"), 2u);
}

}  // namespace
}  // namespace framework
