/*
 * Exercises the simulated Android device from both ends: tests call the Java-side static methods
 * as the framework would, and use the device's own C++ interface to script conditions and inspect
 * state. Callbacks into listener proxies run on the device's Java thread, so tests wait for that
 * thread to go idle before reading them, except where the call under test waits itself. One device
 * can exist at a time, which is why fixtures own theirs and the tests outside a fixture create
 * theirs locally. The areas covered are visibility, pop-ups, reachability, manifest data,
 * identifiers, the release text and locales.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/Device.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaObject.h"
#include "platform/lang/Log.h"
#include "tests/platform/android/CallbackRecorder.h"
#include "tests/platform/lang/ExpectThrowMessage.h"

namespace {

using android::Device;
using android::JavaClass;
using android::JavaString;
using android::JavaStringArray;
using android::NetworkInterface;
using android::PopupButton;

constexpr const char* Activity = "com.kendral.QroActivity.QroActivity";
constexpr const char* Reachability = "com.kendral.QroNetworkReachability.QroNetworkReachability";
constexpr const char* Utilities = "com.kendral.Utilities.Utilities";

class DeviceTest : public ::testing::Test {
  protected:
    // Runs what the Java thread has queued, then returns the listener's calls.
    std::vector<std::string> Delivered(const CallbackRecorder& recorder) {
        device.Runtime().Thread().WaitUntilIdle();
        return recorder.Arguments();
    }
    std::thread::id JavaThread() { return device.Runtime().Thread().Id(); }

    // Declared before the device, so that it captures from the device's construction on and is
    // destroyed after it.
    lang::LogCapture log;
    Device device;
};

// ---- activity: visibility ----

TEST_F(DeviceTest, VisibilityChangesReachTheListenerOnTheJavaThreadBeforeSetVisibleReturns) {
    auto listener = std::make_shared<CallbackRecorder>();
    JavaClass(Activity).CallStatic("QroActivitySetCallbackChangeVisibleState", listener);
    // The listener is registered as soon as the static call returns, so no wait is needed before
    // changing visibility.
    EXPECT_TRUE(device.Activity().HasVisibilityListener());

    device.SetVisible(false);
    // Delivered already: the caller (the main loop) was parked until the listener ran.
    EXPECT_EQ(listener->Arguments(), std::vector<std::string>{"(false)"});
    // Setting the state it already has makes no callback, which is why the list below holds a
    // single "(false)" before the "(true)".
    device.SetVisible(false);  // minimised twice is still one departure
    device.SetVisible(true);
    EXPECT_EQ(listener->Arguments(), (std::vector<std::string>{"(false)", "(true)"}));
    for (const auto& call : listener->Calls()) EXPECT_EQ(call.thread, JavaThread());
    EXPECT_TRUE(device.Activity().IsVisible());
}

TEST_F(DeviceTest, TheActivityKeepsOneVisibilityListener) {
    device.SetVisible(false);  // no listener yet: only the state changes
    EXPECT_FALSE(device.Activity().IsVisible());
    auto first = std::make_shared<CallbackRecorder>();
    auto second = std::make_shared<CallbackRecorder>();
    JavaClass activity(Activity);
    activity.CallStatic("QroActivitySetCallbackChangeVisibleState", first);
    // The second registration replaces the first, which then hears nothing of the change to
    // visible.
    activity.CallStatic("QroActivitySetCallbackChangeVisibleState", second);
    device.SetVisible(true);
    EXPECT_TRUE(first->Calls().empty());
    EXPECT_EQ(second->Arguments(), std::vector<std::string>{"(true)"});
}

TEST_F(DeviceTest, AListenerOfTheWrongShapeIsLoggedOnTheJavaThread) {
    auto listener =
        std::make_shared<android::JavaProxy>(std::string(android::QroActivity::CallbackInterface));
    // The activity calls OnCallback with a boolean, the Z in the signature below, but this proxy
    // defines just the integer overload. The lookup fails on the Java thread, where the error is
    // logged rather than thrown to the caller of SetVisible.
    listener->DefineMethod<int32_t>("OnCallback", [](int32_t) {});
    JavaClass(Activity).CallStatic("QroActivitySetCallbackChangeVisibleState", listener);
    device.SetVisible(false);
    EXPECT_EQ(log.Count("Uncaught exception on the Java thread: java.lang.NoSuchMethodError: no proxy method "
                        "\"Lcom/kendral/QroActivity/IKendralCallback;.OnCallback(Z)V\""),
              1u);
}

// ---- activity: debug flag, toasts, update check, referrer ----

TEST_F(DeviceTest, ActivityAnswersAsADesktopInstall) {
    JavaClass activity(Activity);
    activity.CallStatic("QroActivitySetDebugEnable", true);
    EXPECT_TRUE(device.Activity().IsDebugEnabled());

    std::vector<JavaString> shown;
    auto subscription =
        device.Activity().ToastShown().Subscribe([&](JavaString text) { shown.push_back(text); });
    activity.CallStatic("QroActivityShowToast", "Saved");
    EXPECT_EQ(shown, std::vector<JavaString>{"Saved"});
    EXPECT_EQ(device.Activity().Toasts(), std::vector<JavaString>{"Saved"});
    EXPECT_TRUE(log.Contains("Toast: \"Saved\""));

    EXPECT_FALSE(activity.CallStatic<bool>("QroActivityIsNeedToUpdate"));
    activity.CallStatic("QroActivityProcessReferrer");
    EXPECT_FALSE(activity.CallStatic<bool>("QroActivityGetIsReferrerInfoValid"));
    // The answers are empty texts and not null. JavaString is optional, so JavaString("") and
    // JavaString() compare as different.
    for (const char* method :
         {"QroActivityGetReferrerScheme", "QroActivityGetReferrerInfo", "QroActivityGetReferrerString"})
        EXPECT_EQ(activity.CallStatic<JavaString>(method), JavaString("")) << method;
}

// ---- activity: native pop-ups ----

class PopupTest : public DeviceTest {
  protected:
    // Shows a pop-up as the framework does: three label slots, one proxy per slot.
    int32_t Show(const JavaStringArray& labels, bool cancelable) {
        // Label slot i belongs to callbacks[i]. The trailing true comes back as isBoldAcceptButton
        // in the pop-up that is shown.
        JavaClass(Activity).CallStatic("QroActivityShowPopup", "Title", "Message", cancelable, labels,
                                       callbacks[0], callbacks[1], callbacks[2], true);
        // Relies on OpenPopups listing the newest pop-up last. Returns 0 when none is open.
        auto open = device.Activity().OpenPopups();
        return open.empty() ? 0 : open.back().id;
    }
    // Gives slot number and arguments of the callbacks made so far, such as "2()" for the third
    // slot called without arguments. The list is ordered by slot, not by time, and the recorders
    // are not cleared between calls.
    std::vector<std::string> Pressed() {
        device.Runtime().Thread().WaitUntilIdle();
        std::vector<std::string> pressed;
        for (size_t slot = 0; slot < 3; ++slot)
            for (const auto& call : callbacks[slot]->Calls()) {
                EXPECT_EQ(call.thread, JavaThread());
                pressed.push_back(std::to_string(slot) + call.arguments);
            }
        return pressed;
    }

    // One recorder per slot, so that a callback can be traced back to the button that caused it.
    std::shared_ptr<CallbackRecorder> callbacks[3] = {std::make_shared<CallbackRecorder>(),
                                                      std::make_shared<CallbackRecorder>(),
                                                      std::make_shared<CallbackRecorder>()};
};

TEST_F(PopupTest, APopupIsShownAndAPressedButtonCallsItsCallbackOnTheJavaThread) {
    std::vector<android::NativePopup> shown;
    std::vector<int32_t> closed;
    auto onShown =
        device.Activity().PopupShown().Subscribe([&](android::NativePopup p) { shown.push_back(p); });
    auto onClosed = device.Activity().PopupClosed().Subscribe([&](int32_t id) { closed.push_back(id); });

    // The null label leaves the middle slot without a button, while the third keeps its position
    // and does not move up.
    int32_t id = Show({"OK", std::nullopt, "Later"}, false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, id);
    EXPECT_EQ(shown[0].title, JavaString("Title"));
    EXPECT_EQ(shown[0].message, JavaString("Message"));
    EXPECT_FALSE(shown[0].isCancelable);
    EXPECT_TRUE(shown[0].isBoldAcceptButton);
    EXPECT_EQ(shown[0].labels[0], JavaString("OK"));
    EXPECT_EQ(shown[0].labels[1], std::nullopt);
    // A new device numbers its pop-ups from 1. The log writes the missing label as a bare null,
    // without quotes.
    EXPECT_TRUE(log.Contains("Pop-up 1: \"Title\" / \"Message\", buttons [\"OK\", null, \"Later\"]"));

    EXPECT_FALSE(device.Activity().PressPopupButton(id, PopupButton::Negative)) << "no button in that slot";
    EXPECT_FALSE(device.Activity().CancelPopup(id)) << "not cancelable";
    EXPECT_FALSE(device.Activity().PressPopupButton(id + 1, PopupButton::Positive)) << "no such pop-up";
    // Pressed waits for the Java thread first, so an empty result means that the three refused
    // attempts queued no callback, not that one is still on its way.
    EXPECT_TRUE(Pressed().empty());

    // Neutral is the third slot, so recorder 2 gets the call, through the overload without
    // arguments. The press also closes the pop-up, which is why a later press with the same id is
    // refused.
    EXPECT_TRUE(device.Activity().PressPopupButton(id, PopupButton::Neutral));
    EXPECT_EQ(Pressed(), std::vector<std::string>{"2()"});
    EXPECT_EQ(closed, std::vector<int32_t>{id});
    EXPECT_TRUE(device.Activity().OpenPopups().empty());
    EXPECT_FALSE(device.Activity().PressPopupButton(id, PopupButton::Positive)) << "closed already";
}

TEST_F(PopupTest, PopupsStackAndCancelableOnesCloseWithoutACallback) {
    int32_t first = Show({"OK", std::nullopt, std::nullopt}, true);
    int32_t second = Show({std::nullopt, std::nullopt, std::nullopt}, false);  // no buttons: stays open
    EXPECT_NE(first, second);
    auto open = device.Activity().OpenPopups();
    ASSERT_EQ(open.size(), 2u);
    // Newest last is the order that Show depends on to find the id.
    EXPECT_EQ(open.back().id, second);

    // Cancelling works on a pop-up that is not on top, and the one above it stays open.
    EXPECT_TRUE(device.Activity().CancelPopup(first));
    // With no labels there is no button to press, and the pop-up is not cancelable either, so none
    // of these attempts closes it.
    for (auto button : {PopupButton::Positive, PopupButton::Negative, PopupButton::Neutral})
        EXPECT_FALSE(device.Activity().PressPopupButton(second, button));
    EXPECT_FALSE(device.Activity().CancelPopup(second));
    EXPECT_TRUE(Pressed().empty());
    ASSERT_EQ(device.Activity().OpenPopups().size(), 1u);
    EXPECT_EQ(device.Activity().OpenPopups()[0].id, second);
}

TEST_F(PopupTest, ALabelsArrayOfTheWrongLengthFailsAsJavaWould) {
    struct Case {
        std::optional<JavaStringArray> labels;
        std::string error;
    };
    // The errors show that the three slots are read in order: two labels fail at index 2, the
    // first one missing, and an empty array fails already at index 0. A null array gives a
    // different exception.
    const std::vector<Case> cases = {
        {std::nullopt, "java.lang.NullPointerException: Attempt to read from null array"},
        {JavaStringArray{"OK", std::nullopt}, "java.lang.ArrayIndexOutOfBoundsException: length=2; index=2"},
        {JavaStringArray{}, "java.lang.ArrayIndexOutOfBoundsException: length=0; index=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        ExpectThrowMessage<android::JavaException>(
            [&] {
                JavaClass(Activity).CallStatic("QroActivityShowPopup", "T", "M", false, c.labels, nullptr,
                                               nullptr, nullptr, false);
            },
            c.error);
    }
    // The failed calls leave no half-made pop-up behind.
    EXPECT_TRUE(device.Activity().OpenPopups().empty());
}

// ---- network reachability ----

TEST(NetworkReachability, StatusFollowsTheInterfacesThatAreUp) {
    // The two flags after the name say whether the interface is up and whether it is loopback.
    const NetworkInterface lo{"lo", true, true};
    const NetworkInterface ethUp{"eth0", true, false};
    const NetworkInterface ethDown{"eth0", false, false};
    const NetworkInterface wlanUp{"wlan0", true, false};
    struct Case {
        const char* what;
        std::vector<NetworkInterface> interfaces;
        int32_t status;
    };
    // Status is 2 as soon as one interface that is not loopback is up, cable or wireless alike,
    // and 0 otherwise. An interface that is down counts for nothing: with lo and eth0 down the
    // result is 0, and adding wlan0 up makes it 2.
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"loopback only", {lo}, 0},
        {"loopback and a cable unplugged", {lo, ethDown}, 0},
        {"loopback and a cable", {lo, ethUp}, 2},
        {"wireless alone", {wlanUp}, 2},
        {"one of two up", {lo, ethDown, wlanUp}, 2},
    };
    Device device;
    JavaClass reachability(Reachability);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same list goes through the plain function and through the Java call, so the two have
        // to agree.
        EXPECT_EQ(android::QroNetworkReachability::StatusOf(c.interfaces), c.status);
        device.NetworkReachability().SetInterfaces(c.interfaces);
        EXPECT_EQ(reachability.CallStatic<int32_t>("QroNetworkReachabilityNetworkStatus"), c.status);
    }
}

TEST_F(DeviceTest, TheReachabilityListenerHearsEachChangeOnceOnTheJavaThread) {
    auto& reachability = device.NetworkReachability();
    // Scripted before the listener is registered, so the starting status is 0 whatever network the
    // test machine has.
    reachability.SetInterfaces({{"lo", true, true}});
    auto listener = std::make_shared<CallbackRecorder>();
    JavaClass(Reachability).CallStatic("QroNetworkReachabilityInit", listener);
    EXPECT_TRUE(reachability.HasListener());
    EXPECT_FALSE(reachability.IsWatchingMachine()) << "scripted interfaces are not watched";

    reachability.SetInterfaces({{"lo", true, true}, {"eth0", true, false}});
    reachability.SetInterfaces({{"lo", true, true}, {"wlan0", true, false}});  // still reachable: nothing new
    reachability.SetInterfaces({{"lo", true, true}, {"eth0", false, false}});
    reachability.SetStatusOverride(1);
    reachability.SetStatusOverride(7);  // any value the Java side might send
    reachability.SetStatusOverride(std::nullopt);
    // Traced through the steps: eth0 up gives 2, the switch to wlan0 gives 2 again and is not
    // reported, eth0 down gives 0, the overrides give 1 and 7, and lifting the override falls back
    // to the interfaces, which still say 0.
    EXPECT_EQ(Delivered(*listener), (std::vector<std::string>{"(2)", "(0)", "(1)", "(7)", "(0)"}));
    for (const auto& call : listener->Calls()) EXPECT_EQ(call.thread, JavaThread());
}

TEST_F(DeviceTest, AChangeBeforeAnyListenerIsOnlyTheNewStatus) {
    auto& reachability = device.NetworkReachability();
    reachability.SetInterfaces({{"eth0", true, false}});
    reachability.SetInterfaces({});
    auto listener = std::make_shared<CallbackRecorder>();
    JavaClass(Reachability).CallStatic("QroNetworkReachabilityInit", listener);
    EXPECT_EQ(JavaClass(Reachability).CallStatic<int32_t>("QroNetworkReachabilityNetworkStatus"), 0);
    // Registering replays nothing. The status went to 2 and back to 0 earlier, and the listener
    // hears neither change.
    EXPECT_TRUE(Delivered(*listener).empty());
}

TEST_F(DeviceTest, TheMachinesOwnInterfacesIncludeLoopbackAndAreWatchedWhileListenedTo) {
    auto interfaces = android::QroNetworkReachability::MachineInterfaces();
    bool loopback = false;
    for (const auto& i : interfaces) loopback = loopback || (i.isLoopback && i.name == "lo");
    EXPECT_TRUE(loopback);
    // With nothing scripted, the device works out its status from the machine's real interfaces.
    EXPECT_EQ(device.NetworkReachability().Status(), android::QroNetworkReachability::StatusOf(interfaces));

    EXPECT_FALSE(device.NetworkReachability().IsWatchingMachine()) << "nobody listens yet";
    JavaClass(Reachability).CallStatic("QroNetworkReachabilityInit", std::make_shared<CallbackRecorder>());
    // Where the sandbox forbids netlink sockets the cause is logged instead.
    EXPECT_TRUE(device.NetworkReachability().IsWatchingMachine() ||
                log.Contains("Network changes are not watched"));
    // Scripted interfaces take the place of the real ones, so even an empty list ends the watch on
    // the machine.
    device.NetworkReachability().SetInterfaces({});
    EXPECT_FALSE(device.NetworkReachability().IsWatchingMachine());
}

// ---- utilities and identifiers ----

TEST_F(DeviceTest, UtilitiesReadTheManifestAndTheAdvertisingIdentifier) {
    JavaClass utilities(Utilities);
    // The splash mode key has a default before anything is set, unlike other keys.
    EXPECT_EQ(utilities.CallStatic<int32_t>("UtilitiesGetMetaDataInt",
                                            std::string(android::Utilities::SplashModeKey)),
              android::Utilities::DefaultSplashMode);
    device.Utilities().SetMetaDataInt(std::string(android::Utilities::SplashModeKey), 2);
    EXPECT_EQ(utilities.CallStatic<int32_t>("UtilitiesGetMetaDataInt",
                                            std::string(android::Utilities::SplashModeKey)),
              2);
    // A missing key and a null key both give 0 instead of an exception.
    EXPECT_EQ(utilities.CallStatic<int32_t>("UtilitiesGetMetaDataInt", "absent"), 0);
    EXPECT_EQ(utilities.CallStatic<int32_t>("UtilitiesGetMetaDataInt", JavaString()), 0);

    auto id = device.AdvertisingIdSource().Id();
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->size(), 36u);
    EXPECT_EQ(utilities.CallStatic<JavaString>("UtilitiesGetAmazonAdvertisingId"), id);
    // A removed identifier reaches Java as null, not as an empty text.
    device.AdvertisingIdSource().SetId(std::nullopt);
    EXPECT_EQ(utilities.CallStatic<JavaString>("UtilitiesGetAmazonAdvertisingId"), std::nullopt);
}

TEST_F(DeviceTest, AdvertisingIdentifierRequestsAreAnsweredOnTheJavaThread) {
    struct Answer {
        std::string id;
        bool tracking;
        std::string error;
        std::thread::id thread;
    };
    // The callback below runs on the Java thread and captures these locals by reference, so it
    // locks while writing, and the test has to wait for that thread before it reads them or lets
    // them go out of scope.
    std::mutex mutex;
    std::vector<Answer> answers;
    // Returns whether the request was accepted. The answer itself comes later through the
    // callback.
    auto ask = [&] {
        return device.AdvertisingIdSource().Request(
            [&](const std::string& id, bool tracking, const std::string& error) {
                std::lock_guard lock(mutex);
                answers.push_back({id, tracking, error, std::this_thread::get_id()});
            });
    };
    const std::string id = *device.AdvertisingIdSource().Id();
    EXPECT_TRUE(ask());
    EXPECT_TRUE(ask());
    // The first two answers are still expected to carry the id, although it is removed here before
    // the test waits for them.
    device.AdvertisingIdSource().SetId(std::nullopt);
    EXPECT_TRUE(ask());
    device.AdvertisingIdSource().SetRequestsAccepted(false);
    // A refused request returns false and makes no callback, so four requests give three answers.
    EXPECT_FALSE(ask());
    device.Runtime().Thread().WaitUntilIdle();

    ASSERT_EQ(answers.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(answers[i].id, id) << "the same identifier every time";
        EXPECT_TRUE(answers[i].tracking);
        EXPECT_EQ(answers[i].error, "");
    }
    EXPECT_EQ(answers[2].id, "");
    EXPECT_FALSE(answers[2].tracking);
    // Without an identifier the request is still accepted. The failure comes in the answer, as an
    // empty id, tracking off and an error text.
    EXPECT_EQ(answers[2].error, android::AdvertisingIdSource::NoIdentifierError);
    for (const auto& a : answers) EXPECT_EQ(a.thread, JavaThread());
}

// ---- Android's own classes ----

TEST_F(DeviceTest, TheReleaseTextIsThisMachinesAndTestsMayChangeIt) {
    utsname name{};
    ASSERT_EQ(::uname(&name), 0);
    JavaClass version("android.os.Build$VERSION");
    EXPECT_EQ(version.GetStatic<std::string>("RELEASE"), name.release);
    // The changed text is seen through the JavaClass made earlier, so the field is read anew at
    // each GetStatic.
    device.BuildVersion().SetRelease("14");
    EXPECT_EQ(version.GetStatic<std::string>("RELEASE"), "14");
}

TEST(Locale, PosixNamesGiveLanguageAndCountry) {
    struct Case {
        const char* name;
        android::Locale::Tag tag;
    };
    // What follows a dot or an at sign is dropped and the country is put in upper case, so
    // "pt_br.utf8" gives pt and BR. A name without a country, such as "fr", leaves it empty, and
    // "C", "POSIX" and the empty name fall back to en.
    const std::vector<Case> cases = {
        {"en_US.UTF-8", {"en", "US"}}, {"de_DE", {"de", "DE"}},      {"fr", {"fr", ""}},
        {"sr_RS@latin", {"sr", "RS"}}, {"pt_br.utf8", {"pt", "BR"}}, {"C", {"en", ""}},
        {"C.UTF-8", {"en", ""}},       {"POSIX", {"en", ""}},        {"", {"en", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(android::Locale::FromPosixName(c.name), c.tag);
    }
}

TEST_F(DeviceTest, TheDefaultLocaleIsAnObjectWithLanguageAndCountry) {
    device.Locale().SetDefault({"de", "AT"});
    JavaClass locale("java.util.Locale");
    android::JavaObjectRef current = locale.CallStatic<android::JavaObjectRef>("getDefault");
    // Stops the test here, since the calls below go through this pointer.
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Call<std::string>("getLanguage"), "de");
    EXPECT_EQ(current->Call<std::string>("getCountry"), "AT");
}

// Does not use DeviceTest, because that fixture's own device would already be running and the
// first check needs none.
TEST(DeviceLifetime, OneDeviceRunsAtATimeAndIsCurrentWhileItLives) {
    EXPECT_EQ(Device::TryCurrent(), nullptr);
    {
        Device device;
        EXPECT_EQ(&Device::Current(), &device);
        EXPECT_EQ(&android::JavaRuntime::Current(), &device.Runtime());
        // The rejected construction must not disturb the running device, which the next line
        // confirms is still current.
        EXPECT_THROW(Device(), lang::InvalidOperationException);
        EXPECT_EQ(&Device::Current(), &device);
    }
    // Leaving the scope clears both the device and its Java runtime, so that the next test can
    // create its own.
    EXPECT_EQ(Device::TryCurrent(), nullptr);
    EXPECT_EQ(android::JavaRuntime::TryCurrent(), nullptr);
    // Current throws when nothing runs, while TryCurrent above returns a null pointer.
    ExpectThrowMessage<lang::InvalidOperationException>(
        [] { Device::Current(); },
        "No device is running; create an android::Device on the main thread first.");
}

}  // namespace
