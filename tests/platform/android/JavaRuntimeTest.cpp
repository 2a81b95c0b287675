#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaObject.h"
#include "platform/android/JavaProxy.h"
#include "platform/android/JavaRuntime.h"
#include "tests/platform/lang/ExpectThrowMessage.h"

namespace {

using android::JavaArgs;
using android::JavaClass;
using android::JavaException;
using android::JavaObject;
using android::JavaRuntime;
using android::JavaString;
using android::JavaStringArray;
using android::JavaValue;

constexpr const char* Sample = "com.example.Sample.Sample";

class Counter final : public JavaObject {
  public:
    explicit Counter(int32_t start) : JavaObject("com.example.Sample.Counter"), value(start) {}
    int32_t value;
};

// A small class with one overload per argument type, each answering with what it received, so a
// mix-up of types or overloads shows in the result.
class JavaRuntimeTest : public ::testing::Test {
  protected:
    JavaRuntimeTest() {
        auto echo = [](const JavaArgs& args) { return args[0]; };
        runtime.DefineClass(Sample)
            .DefineStatic("Echo", "(Z)Z", echo)
            .DefineStatic("Echo", "(I)I", echo)
            .DefineStatic("Echo", "(J)J", echo)
            .DefineStatic("Echo", "(F)F", echo)
            .DefineStatic("Echo", "(Ljava/lang/String;)Ljava/lang/String;", echo)
            .DefineStatic("Echo", "([Ljava/lang/String;)[Ljava/lang/String;", echo)
            .DefineStatic("Kind", "(Ljava/lang/Object;)Ljava/lang/String;",
                          [](const JavaArgs& args) { return JavaValue(args[0].Descriptor()); })
            .DefineStatic("Join", "(Ljava/lang/String;IZ)Ljava/lang/String;",
                          [](const JavaArgs& args) {
                              return JavaValue(args[0].AsString().value_or("null") + "/" +
                                               std::to_string(args[1].AsInt()) + "/" +
                                               (args[2].AsBool() ? "yes" : "no"));
                          })
            .DefineStatic("Nothing", "()V", [](const JavaArgs&) { return JavaValue(); })
            .DefineStatic("Bad", "()I", [](const JavaArgs&) { return JavaValue("not an int"); })
            .DefineStatic(
                "NewCounter", "(I)Lcom/example/Sample/Counter;",
                [](const JavaArgs& args) { return JavaValue(std::make_shared<Counter>(args[0].AsInt())); })
            .DefineStaticField("NAME", "Ljava/lang/String;", [] { return JavaValue("sample"); });
        runtime.DefineClass("com.example.Sample.Counter")
            .DefineMethod("add", "(I)I", [](JavaObject& self, const JavaArgs& args) {
                auto& counter = static_cast<Counter&>(self);
                counter.value += args[0].AsInt();
                return JavaValue(counter.value);
            });
    }

    JavaRuntime runtime;
};

TEST_F(JavaRuntimeTest, UnknownNamesAndMismatchedTypesFailWithJavasError) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"unknown class", [] { JavaClass("com.example.Missing.Missing"); },
         "java.lang.ClassNotFoundException: com.example.Missing.Missing"},
        {"unknown method", [] { JavaClass(Sample).CallStatic("Missing", 1); },
         "java.lang.NoSuchMethodError: no static method \"Lcom/example/Sample/Sample;.Missing(I)V\""},
        {"argument of another type", [] { JavaClass(Sample).CallStatic<int32_t>("Join", 1, 1, true); },
         "java.lang.NoSuchMethodError: no static method \"Lcom/example/Sample/Sample;.Join(IIZ)I\""},
        {"arguments in another order", [] { JavaClass(Sample).CallStatic<JavaString>("Join", 1, "a", true); },
         "java.lang.NoSuchMethodError: no static method "
         "\"Lcom/example/Sample/Sample;.Join(ILjava/lang/String;Z)Ljava/lang/String;\""},
        {"an argument too few", [] { JavaClass(Sample).CallStatic<JavaString>("Join", "a", 1); },
         "java.lang.NoSuchMethodError: no static method "
         "\"Lcom/example/Sample/Sample;.Join(Ljava/lang/String;I)Ljava/lang/String;\""},
        {"result of another type", [] { JavaClass(Sample).CallStatic<bool>("Echo", 5); },
         "java.lang.NoSuchMethodError: no static method \"Lcom/example/Sample/Sample;.Echo(I)Z\""},
        {"no widening of int to long", [] { JavaClass(Sample).CallStatic<int64_t>("Echo", 5); },
         "java.lang.NoSuchMethodError: no static method \"Lcom/example/Sample/Sample;.Echo(I)J\""},
        {"a null for a primitive", [] { JavaClass(Sample).CallStatic<int32_t>("Echo", nullptr); },
         "java.lang.NoSuchMethodError: no static method "
         "\"Lcom/example/Sample/Sample;.Echo(Ljava/lang/Object;)I\""},
        {"instance method called statically",
         [] { JavaClass("com.example.Sample.Counter").CallStatic<int32_t>("add", 1); },
         "java.lang.NoSuchMethodError: no static method \"Lcom/example/Sample/Counter;.add(I)I\""},
        {"static method called on an object", [] { Counter(0).Call<int32_t>("Echo", 1); },
         "java.lang.NoSuchMethodError: no non-static method \"Lcom/example/Sample/Counter;.Echo(I)I\""},
        {"unknown field", [] { JavaClass(Sample).GetStatic<JavaString>("RELEASE"); },
         "java.lang.NoSuchFieldError: no \"Ljava/lang/String;\" field \"RELEASE\" in class "
         "\"Lcom/example/Sample/Sample;\" or its superclasses"},
        {"field of another type", [] { JavaClass(Sample).GetStatic<int32_t>("NAME"); },
         "java.lang.NoSuchFieldError: no \"I\" field \"NAME\" in class \"Lcom/example/Sample/Sample;\" or "
         "its superclasses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectThrowMessage<JavaException>(c.call, c.message);
    }
    try {
        JavaClass("com.example.Missing.Missing");
    } catch (const JavaException& e) {
        EXPECT_EQ(e.JavaClassName(), "java.lang.ClassNotFoundException");
        EXPECT_EQ(e.Detail(), "com.example.Missing.Missing");
    }
}

TEST_F(JavaRuntimeTest, EachArgumentTypeReachesItsOverloadAndComesBack) {
    struct Case {
        JavaValue argument;
        const char* result;     // the result type asked for
        const char* signature;  // the call as recorded
    };
    const std::vector<Case> cases = {
        {JavaValue(true), "Z", "(Z)Z"},
        {JavaValue(int32_t{-7}), "I", "(I)I"},
        {JavaValue(int64_t{1} << 40), "J", "(J)J"},
        {JavaValue(2.5f), "F", "(F)F"},
        {JavaValue("text"), "Ljava/lang/String;", "(Ljava/lang/String;)Ljava/lang/String;"},
        {JavaValue(""), "Ljava/lang/String;", "(Ljava/lang/String;)Ljava/lang/String;"},
        {JavaValue(JavaString()), "Ljava/lang/String;", "(Ljava/lang/Object;)Ljava/lang/String;"},
        {JavaValue(JavaStringArray{"a", std::nullopt, ""}), "[Ljava/lang/String;",
         "([Ljava/lang/String;)[Ljava/lang/String;"},
        {JavaValue(std::vector<std::string>{}), "[Ljava/lang/String;",
         "([Ljava/lang/String;)[Ljava/lang/String;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.ToString());
        runtime.ClearCalls();
        EXPECT_EQ(runtime.CallStatic(Sample, "Echo", {c.argument}, c.result), c.argument);
        auto calls = runtime.CallsTo("Echo");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].signature, c.signature);
        EXPECT_EQ(calls[0].args, JavaArgs{c.argument});
    }
}

TEST_F(JavaRuntimeTest, TypedCallsConvertArgumentsAndResults) {
    JavaClass sample(Sample);
    EXPECT_EQ(sample.Name(), Sample);
    EXPECT_EQ(sample.CallStatic<std::string>("Join", "a", 3, false), "a/3/no");
    EXPECT_EQ(sample.CallStatic<std::string>("Join", std::string("b"), int32_t{-1}, true), "b/-1/yes");
    EXPECT_EQ(sample.CallStatic<std::string>("Join", JavaString(), 0, true), "null/0/yes");
    // A null String result: JavaString keeps it apart from empty text, std::string reads it as empty.
    EXPECT_EQ(sample.CallStatic<JavaString>("Echo", JavaString()), std::nullopt);
    EXPECT_EQ(sample.CallStatic<JavaString>("Echo", ""), JavaString(""));
    EXPECT_EQ(sample.CallStatic<std::string>("Echo", JavaString()), "");
    EXPECT_EQ(sample.CallStatic<int64_t>("Echo", int64_t{5}), 5);
    EXPECT_EQ(sample.CallStatic<float>("Echo", 0.25f), 0.25f);
    EXPECT_TRUE(sample.CallStatic<bool>("Echo", true));
    EXPECT_EQ(sample.CallStatic<JavaStringArray>("Echo", JavaStringArray{"x", std::nullopt}),
              (JavaStringArray{"x", std::nullopt}));
    EXPECT_EQ(sample.CallStatic<std::optional<JavaStringArray>>("Echo", std::optional<JavaStringArray>()),
              std::nullopt);
    EXPECT_NO_THROW(sample.CallStatic("Nothing"));
    EXPECT_EQ(sample.GetStatic<std::string>("NAME"), "sample");

    // java.lang.Object takes every reference type, with its own class.
    auto proxy = std::make_shared<android::JavaProxy>("com.example.Listener");
    EXPECT_EQ(sample.CallStatic<std::string>("Kind", "s"), "Ljava/lang/String;");
    EXPECT_EQ(sample.CallStatic<std::string>("Kind", JavaStringArray{}), "[Ljava/lang/String;");
    EXPECT_EQ(sample.CallStatic<std::string>("Kind", proxy), "Lcom/example/Listener;");
    EXPECT_EQ(sample.CallStatic<std::string>("Kind", nullptr), "Ljava/lang/Object;");
}

TEST_F(JavaRuntimeTest, ObjectsComeBackAsHandlesWithTheirOwnMethods) {
    JavaClass sample(Sample);
    android::JavaObjectRef counter = sample.CallStatic<android::JavaObjectRef>("NewCounter", 10);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->ClassName(), "com.example.Sample.Counter");
    EXPECT_EQ(counter->Call<int32_t>("add", 5), 15);
    EXPECT_EQ(counter->Call<int32_t>("add", -20), -5);
    auto calls = runtime.CallsTo("add");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].kind, android::JavaCallKind::Method);
    EXPECT_EQ(calls[1].className, "com.example.Sample.Counter");
    EXPECT_EQ(calls[1].signature, "(I)I");
}

TEST_F(JavaRuntimeTest, ABodyGivingAValueOfAnotherTypeIsAProgrammingError) {
    ExpectThrowMessage<lang::InvalidOperationException>(
        [] { JavaClass(Sample).CallStatic<int32_t>("Bad"); },
        "The Java method com.example.Sample.Sample.Bad()I gave \"not an int\", which is not of its result "
        "type.");
}

TEST_F(JavaRuntimeTest, EveryUseIsRecordedWithItsThreadAndAttachment) {
    JavaClass sample(Sample);
    sample.CallStatic<std::string>("Join", "a", 1, true);
    sample.GetStatic<std::string>("NAME");
    auto calls = runtime.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, android::JavaCallKind::FindClass);
    EXPECT_EQ(calls[0].className, Sample);
    EXPECT_EQ(calls[1].kind, android::JavaCallKind::StaticMethod);
    EXPECT_EQ(calls[1].className, Sample);
    EXPECT_EQ(calls[1].name, "Join");
    EXPECT_EQ(calls[1].signature, "(Ljava/lang/String;IZ)Ljava/lang/String;");
    EXPECT_EQ(calls[1].args, (JavaArgs{"a", 1, true}));
    EXPECT_EQ(calls[1].thread, std::this_thread::get_id());
    EXPECT_TRUE(calls[1].attached);
    EXPECT_EQ(calls[2].kind, android::JavaCallKind::StaticField);
    EXPECT_EQ(calls[2].name, "NAME");
    EXPECT_EQ(calls[2].signature, "Ljava/lang/String;");

    // A failed call is recorded too: the test sees what was sent.
    EXPECT_THROW(sample.CallStatic("Missing", "x"), JavaException);
    ASSERT_EQ(runtime.CallsTo("Missing").size(), 1u);
    EXPECT_EQ(runtime.CallsTo("Missing")[0].signature, "(Ljava/lang/String;)V");

    runtime.ClearCalls();
    EXPECT_TRUE(runtime.Calls().empty());
}

TEST_F(JavaRuntimeTest, ScriptsAnswerInPlaceOfTheBodyUntilCleared) {
    JavaClass sample(Sample);
    JavaArgs seen;
    runtime.Script(Sample, "Join", [&](const JavaArgs& args) {
        seen = args;
        return JavaValue("scripted");
    });
    EXPECT_EQ(sample.CallStatic<std::string>("Join", "a", 2, false), "scripted");
    EXPECT_EQ(seen, (JavaArgs{"a", 2, false}));
    // The call's types are still checked: a script does not hide a wrong call.
    EXPECT_THROW(sample.CallStatic<std::string>("Join", 2, "a", false), JavaException);

    // A script throwing as Java would reaches the caller unchanged.
    runtime.Script(Sample, "Nothing", [](const JavaArgs&) -> JavaValue {
        throw JavaException("java.lang.IllegalStateException", "not now");
    });
    ExpectThrowMessage<JavaException>([&] { sample.CallStatic("Nothing"); },
                                      "java.lang.IllegalStateException: not now");

    // Every overload of the name is scripted; each result must still fit its overload.
    runtime.Script(Sample, "Echo", [](const JavaArgs&) { return JavaValue(int32_t{42}); });
    EXPECT_EQ(sample.CallStatic<int32_t>("Echo", 1), 42);
    EXPECT_THROW(sample.CallStatic<bool>("Echo", true), lang::InvalidOperationException);

    runtime.ClearScript(Sample, "Join");
    EXPECT_EQ(sample.CallStatic<std::string>("Join", "a", 2, false), "a/2/no");

    ExpectThrowMessage<lang::ArgumentException>(
        [&] { runtime.Script("com.example.Nope.Nope", "Join", [](const JavaArgs&) { return JavaValue(); }); },
        "No Java class com.example.Nope.Nope to script. (Parameter 'className')");
    ExpectThrowMessage<lang::ArgumentException>(
        [&] { runtime.Script(Sample, "Jion", [](const JavaArgs&) { return JavaValue(); }); },
        "No Java method Jion in class com.example.Sample.Sample to script. (Parameter 'method')");
}

TEST_F(JavaRuntimeTest, DefinitionMistakesAreRefused) {
    auto& cls = runtime.DefineClass("com.example.Other.Other");
    auto body = [](const JavaArgs&) { return JavaValue(); };
    for (const char* descriptor :
         {"", "V", "()", "(V)V", "(I", "(Q)V", "()L;", "(Ljava/lang/String)V", "()[V", "()II"}) {
        SCOPED_TRACE(descriptor);
        EXPECT_THROW(cls.DefineStatic("M", descriptor, body), lang::ArgumentException);
    }
    cls.DefineStatic("M", "(I)V", body);
    ExpectThrowMessage<lang::ArgumentException>(
        [&] { cls.DefineStatic("M", "(I)V", body); },
        "com.example.Other.Other.M(I)V is defined already. (Parameter 'name')");
    EXPECT_NO_THROW(cls.DefineStatic("M", "(J)V", body));
    EXPECT_THROW(cls.DefineStaticField("F", "V", [] { return JavaValue(); }), lang::ArgumentException);
    ExpectThrowMessage<lang::ArgumentException>(
        [&] { runtime.DefineClass(Sample); },
        "The Java class com.example.Sample.Sample is defined already. (Parameter 'fullName')");
}

TEST(JavaRuntime, OneRunsAtATimeAndIsCurrentWhileItLives) {
    ExpectThrowMessage<lang::InvalidOperationException>(
        [] { JavaRuntime::Current(); },
        "No Java runtime is running; create an android::Device (or a JavaRuntime) on the main thread first.");
    {
        JavaRuntime runtime;
        EXPECT_EQ(&JavaRuntime::Current(), &runtime);
        ExpectThrowMessage<lang::InvalidOperationException>(
            [] { JavaRuntime second; }, "A Java runtime is running already; only one may run at a time.");
        EXPECT_EQ(JavaRuntime::TryCurrent(), &runtime);
    }
    EXPECT_EQ(JavaRuntime::TryCurrent(), nullptr);
    // A handle keeps only the name, so one kept for the process reaches whichever runtime runs now.
    std::optional<JavaClass> handle;
    {
        JavaRuntime first;
        first.DefineClass("com.example.A.A").DefineStatic("V", "()I", [](const JavaArgs&) {
            return JavaValue(1);
        });
        handle.emplace("com.example.A.A");
        EXPECT_EQ(handle->CallStatic<int32_t>("V"), 1);
    }
    JavaRuntime second;
    second.DefineClass("com.example.A.A").DefineStatic("V", "()I", [](const JavaArgs&) {
        return JavaValue(2);
    });
    EXPECT_EQ(handle->CallStatic<int32_t>("V"), 2);
}

TEST(JavaValue, TextForLogsAndIdentityOfReferences) {
    auto proxy = std::make_shared<android::JavaProxy>("com.example.L");
    auto other = std::make_shared<android::JavaProxy>("com.example.L");
    EXPECT_EQ(android::ToString(JavaArgs{nullptr, true, 3, int64_t{4}, 1.5f, "a",
                                         JavaStringArray{"b", std::nullopt}, proxy}),
              "(null, true, 3, 4L, 1.5f, \"a\", [\"b\", null], proxy(com.example.L))");
    EXPECT_EQ(JavaValue(proxy), JavaValue(proxy));
    EXPECT_NE(JavaValue(proxy), JavaValue(other));
    EXPECT_EQ(JavaValue(android::JavaProxyRef()), JavaValue());
    EXPECT_EQ(JavaValue(static_cast<const char*>(nullptr)), JavaValue());
    EXPECT_NE(JavaValue(""), JavaValue());
    ExpectThrowMessage<lang::InvalidCastException>([] { JavaValue(3).AsBool(); },
                                                   "A Java int value cannot be read as boolean.");
    EXPECT_EQ(JavaValue().AsString(), std::nullopt);
}

}  // namespace
