// Callbacks as native code and the Java side call them.

#include <gtest/gtest.h>

#include "host/interop/JavaCallbacks.h"
#include "host/interop/JsonCallbackWrapper.h"
#include "host/interop/NativeCallbacks.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace host_test {

struct Reward {
    std::string item;
    int32_t count = 0;
};
// Names the fields for the JSON wrappers, which fill a Reward by these keys; a renamed key would
// no longer match the texts used in the tests.
inline void DescribeType(lang::TypeBuilder<Reward>& t) {
    t.Named("Tests.Host.Reward").Field("item", &Reward::item).Field("count", &Reward::count);
}

namespace {

using namespace host::pinvoke;

// Counts registered wrappers before and after each test. The count is shared by the whole process,
// so it is compared with its value at the start and not with zero.
class NativeCallbackTest : public ::testing::Test {
  protected:
    ~NativeCallbackTest() override {
        EXPECT_EQ(CallbackWrapper::RegisteredCount(), registeredBefore_) << "a wrapper leaked";
    }

    const size_t registeredBefore_ = CallbackWrapper::RegisteredCount();
    std::vector<std::string> calls_;
};

TEST_F(NativeCallbackTest, TransientWrapperRunsOnceAndKeepsItselfAliveUntilThen) {
    BooleanCallback pair;
    {
        auto wrapper = std::make_shared<BooleanCallbackWrapper>(
            [this](bool v) { calls_.push_back(v ? "true" : "false"); });
        // Registering makes the handle table an owner of the wrapper, which is why the pair stays
        // usable after the local pointer is gone.
        pair = wrapper->GetCallback();
        EXPECT_EQ(wrapper->GetCallback().ptr, pair.ptr) << "one registration";
    }  // only the handle table holds it now
    // The flag arrives as an integer and anything but zero counts as true. This first call also
    // releases the wrapper, so the next one must find no target and do nothing.
    pair.callback(pair.ptr, 2);
    pair.callback(pair.ptr, 0);
    EXPECT_EQ(calls_, (std::vector<std::string>{"true"})) << "2 means true; the second call finds nothing";
    EXPECT_EQ(CallbackWrapper::FromIntPtr<BooleanCallbackWrapperBase>(pair.ptr), nullptr);
}

TEST_F(NativeCallbackTest, KeptWrapperRunsUntilDisposed) {
    // With the option None a call does not release the wrapper, so it can run many times but has
    // to be disposed by its owner.
    auto wrapper = std::make_shared<Int32CallbackWrapper>(
        [this](int32_t v) { calls_.push_back(std::to_string(v)); }, CallbackWrapperOptions::None);
    Int32Callback pair = Int32CallbackWrapperBase::ToCallback(wrapper);
    pair.callback(pair.ptr, 1);
    pair.callback(pair.ptr, -7);
    wrapper->Dispose();
    // The handle is no longer registered after Dispose, so a late native call is ignored and "3"
    // never appears.
    pair.callback(pair.ptr, 3);
    EXPECT_EQ(calls_, (std::vector<std::string>{"1", "-7"}));
}

// Regression: a call through the entry of another kind released the wrapper, so its real callback was lost.
TEST_F(NativeCallbackTest, CallOfTheWrongKindReleasesNothing) {
    auto wrapper = std::make_shared<StringCallbackWrapper>(
        [this](const std::optional<std::string>& v) { calls_.push_back(v.value_or("<null>")); });
    StringCallback pair = wrapper->GetCallback();
    // These entries expect an integer and a void wrapper, but the handle belongs to a string one.
    // The kind has to be checked before the one-shot release, or the proper call below would find
    // nothing.
    Int32CallbackWrapperBase::Invoke(pair.ptr, 5);
    VoidCallbackWrapperBase::Invoke(pair.ptr);
    EXPECT_TRUE(calls_.empty());
    pair.callback(pair.ptr, "hello");
    EXPECT_EQ(calls_, (std::vector<std::string>{"hello"}));
}

TEST_F(NativeCallbackTest, HandlesAreNeverReused) {
    auto first = std::make_shared<VoidCallbackWrapper>([this] { calls_.push_back("first"); });
    VoidCallback stale = first->GetCallback();
    stale.callback(stale.ptr);
    auto second = std::make_shared<VoidCallbackWrapper>([this] { calls_.push_back("second"); });
    VoidCallback fresh = second->GetCallback();
    // Native code may keep a handle after its wrapper has gone. If numbers were reused, the stale
    // call below would run the second callback.
    EXPECT_NE(fresh.ptr, stale.ptr);
    stale.callback(stale.ptr);
    EXPECT_EQ(calls_, (std::vector<std::string>{"first"})) << "the old context never reaches the new wrapper";
    second->Dispose();
}

TEST_F(NativeCallbackTest, NothingThrownCrossesTheNativeEntry) {
    auto failing =
        std::make_shared<VoidCallbackWrapper>([] { throw lang::InvalidOperationException("boom"); });
    auto rewards = std::make_shared<JsonCallbackWrapper<Reward>>(
        [this](std::shared_ptr<Reward> r) { calls_.push_back(r->item + " x" + std::to_string(r->count)); },
        CallbackWrapperOptions::None);
    lang::LogCapture log;
    VoidCallback v = failing->GetCallback();
    // A C++ exception must not travel through native or Java frames, so the entry catches it and
    // writes it to the log.
    EXPECT_NO_THROW(v.callback(v.ptr));
    StringCallback s = rewards->GetCallback();
    s.callback(s.ptr, "{not json");
    s.callback(s.ptr, nullptr);
    // Two failed calls came before this one, yet the kept wrapper still works: item "coin" and
    // count 3 give "coin x3".
    s.callback(s.ptr, R"({"item": "coin", "count": 3})");
    EXPECT_EQ(calls_, (std::vector<std::string>{"coin x3"}));
    // One failure each for the throwing callback, the broken JSON and the null text.
    EXPECT_EQ(log.Count("the callback failed"), 3u);
    EXPECT_TRUE(log.Contains("boom"));
    // This wrapper is of the kept sort, so without Dispose the fixture's leak check would fail.
    rewards->Dispose();
}

TEST_F(NativeCallbackTest, NullCallbackDoesNothingAndDecodesNothing) {
    // The one-shot wrapper has no function to call, but the call must still release it, or the
    // leak check would fail.
    auto json = std::make_shared<JsonCallbackWrapper<Reward>>(nullptr);
    lang::LogCapture log;
    StringCallback pair = json->GetCallback();
    pair.callback(pair.ptr, "{not json");
    EXPECT_FALSE(log.Contains("the callback failed")) << "the text is not even decoded";
    EXPECT_THROW(BooleanCallbackWrapperBase::ToCallback(nullptr), lang::ArgumentNullException);
    auto statics = BooleanCallback::ForStaticMethod(&BooleanCallbackWrapperBase::Invoke);
    // A static method has no wrapper behind it, so its context is 0, and calling the entry with 0
    // must be harmless.
    EXPECT_EQ(statics.ptr, 0);
    EXPECT_NO_THROW(statics.callback(statics.ptr, 1));
}

// ============================================================================================ Java

TEST(JavaCallbackTest, ProxiesImplementTheDefaultInterfacesAndCatchFailures) {
    std::vector<std::string> calls;
    auto boolean = std::make_shared<host::jni::BooleanCallbackWrapper>(
        [&](bool v) { calls.push_back(v ? "yes" : "no"); });
    auto number = std::make_shared<host::jni::Int32CallbackWrapper>(
        [&](int32_t v) { calls.push_back(std::to_string(v)); });
    auto text = std::make_shared<host::jni::StringCallbackWrapper>(
        [&](const std::optional<std::string>& v) { calls.push_back(v.value_or("<null>")); });
    auto done = std::make_shared<host::jni::VoidCallbackWrapper>(
        [&] { throw lang::InvalidOperationException("late"); });
    auto reward = std::make_shared<host::jni::JsonCallbackWrapper<Reward>>(
        [&](std::shared_ptr<Reward> r) { calls.push_back(r->item); });
    // An interface name given first replaces the default one. The callback is null, so the later
    // Invoke must add nothing to the list.
    auto custom = std::make_shared<host::jni::BooleanCallbackWrapper>("com.example.OnDone", nullptr);

    EXPECT_EQ(boolean->InterfaceName(), "org.brakken.foundation.callbacks.ManagedBooleanCallback");
    EXPECT_EQ(number->InterfaceName(), "org.brakken.foundation.callbacks.ManagedInt32Callback");
    EXPECT_EQ(text->InterfaceName(), "org.brakken.foundation.callbacks.ManagedStringCallback");
    EXPECT_EQ(done->InterfaceName(), "org.brakken.foundation.callbacks.ManagedVoidCallback");
    EXPECT_EQ(reward->InterfaceName(), "org.brakken.foundation.callbacks.ManagedJsonCallback");
    EXPECT_EQ(custom->InterfaceName(), "com.example.OnDone");
    // In JNI notation this is a method that takes a java.lang.String and returns void.
    EXPECT_EQ(text->MethodDescriptors("onComplete"), (std::vector<std::string>{"(Ljava/lang/String;)V"}));

    lang::LogCapture log;
    boolean->Invoke("onComplete", {android::JavaValue(true)});
    number->Invoke("onComplete", {android::JavaValue(int32_t{42})});
    text->Invoke("onComplete", {android::JavaValue(nullptr)});
    EXPECT_NO_THROW(done->Invoke("onComplete", {}));
    // An array is valid JSON but not a Reward object, so decoding fails and is logged. The next
    // line shows that the same proxy still accepts a good text afterwards.
    EXPECT_NO_THROW(reward->Invoke("onComplete", {android::JavaValue("[1, 2]")}));
    reward->Invoke("onComplete", {android::JavaValue(R"({"item": "gem"})")});
    custom->Invoke("onComplete", {android::JavaValue(false)});
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "42", "<null>", "gem"}));
    // The two failures are the exception "late" and the array given to the reward proxy; the null
    // callback logs none.
    EXPECT_EQ(log.Count("the callback failed"), 2u);
}

}  // namespace
}  // namespace host_test
