#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/android/JavaException.h"
#include "platform/android/JavaProxy.h"
#include "tests/platform/lang/ExpectThrowMessage.h"

namespace {

using android::JavaArgs;
using android::JavaProxy;
using android::JavaString;
using android::JavaStringArray;
using android::JavaValue;

// The nineteen OnCallback overloads of the makers' callback interface, as the bridge's proxy defines
// them; each notes its row number and what it received.
class AllOverloads : public JavaProxy {
  public:
    AllOverloads() : JavaProxy("com.kendral.QroActivity.IKendralCallback") {
        using S = JavaString;
        Define<>(1);
        Define<S>(2);
        Define<S, bool>(3);
        Define<S, int32_t>(4);
        Define<S, S>(5);
        Define<S, S, bool, bool>(6);
        Define<bool>(7);
        Define<int32_t>(8);
        Define<S, S, S, int32_t>(9);
        Define<S, S, int32_t>(10);
        Define<S, S, int32_t, int32_t>(11);
        Define<int32_t, bool>(12);
        Define<JavaStringArray>(13);
        Define<int32_t, S, S>(14);
        Define<int32_t, S>(15);
        Define<int32_t, int32_t, S>(16);
        Define<int32_t, int32_t, S, S>(17);
        Define<int32_t, int32_t, int32_t, S>(18);
        Define<int32_t, int32_t, int32_t, S, S>(19);
    }

    int row = 0;
    std::string received;

  private:
    template <class... P>
    void Define(int number) {
        DefineMethod<P...>("OnCallback", [this, number](P... args) {
            row = number;
            received = android::ToString(JavaArgs{JavaValue(args)...});
        });
    }
};

TEST(JavaProxy, TheJavaSideReachesTheOverloadOfItsArgumentTypes) {
    const JavaString null;
    struct Case {
        JavaArgs args;
        int row;
        std::string received;
    };
    const std::vector<Case> cases = {
        {{}, 1, "()"},
        {{"a"}, 2, "(\"a\")"},
        {{null}, 2, "(null)"},
        {{"a", true}, 3, "(\"a\", true)"},
        {{"a", -4}, 4, "(\"a\", -4)"},
        {{"a", null}, 5, "(\"a\", null)"},
        {{"a", "b", true, false}, 6, "(\"a\", \"b\", true, false)"},
        {{false}, 7, "(false)"},
        {{2147483647}, 8, "(2147483647)"},
        {{"a", "b", "c", 1}, 9, "(\"a\", \"b\", \"c\", 1)"},
        {{"a", "b", 1}, 10, "(\"a\", \"b\", 1)"},
        {{"a", "b", 1, 2}, 11, "(\"a\", \"b\", 1, 2)"},
        {{1, true}, 12, "(1, true)"},
        {{JavaStringArray{"x", std::nullopt}}, 13, "([\"x\", null])"},
        {{1, "a", "b"}, 14, "(1, \"a\", \"b\")"},
        {{1, "a"}, 15, "(1, \"a\")"},
        {{1, 2, "a"}, 16, "(1, 2, \"a\")"},
        {{1, 2, "a", "b"}, 17, "(1, 2, \"a\", \"b\")"},
        {{1, 2, 3, "a"}, 18, "(1, 2, 3, \"a\")"},
        {{1, 2, 3, "a", null}, 19, "(1, 2, 3, \"a\", null)"},
    };
    AllOverloads proxy;
    for (const auto& c : cases) {
        SCOPED_TRACE(android::ToString(c.args));
        proxy.row = 0;
        proxy.Invoke("OnCallback", c.args);
        EXPECT_EQ(proxy.row, c.row);
        EXPECT_EQ(proxy.received, c.received);
    }
}

TEST(JavaProxy, NoOverloadOfThoseTypesIsJavasNoSuchMethodError) {
    AllOverloads proxy;
    struct Case {
        const char* method;
        JavaArgs args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"OnCallback", {int64_t{1}}, "(J)V"},  // a long is not an int
        {"OnCallback", {true, 1}, "(ZI)V"},    // the order matters
        {"OnCallback", {1, 2}, "(II)V"},
        {"OnCallback", {"a", "b", "c"}, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"OnResult", {}, "()V"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ExpectThrowMessage<android::JavaException>(
            [&] { proxy.Invoke(c.method, c.args); },
            std::string("java.lang.NoSuchMethodError: no proxy method "
                        "\"Lcom/kendral/QroActivity/IKendralCallback;.") +
                c.method + c.message + "\"");
    }
}

TEST(JavaProxy, TextParametersMayTakeStdStringAndOverloadsAreUnique) {
    JavaProxy proxy("com.example.Listener");
    std::vector<std::string> got;
    proxy.DefineMethod<const std::string&, int32_t>(
        "OnCallback", [&](const std::string& s, int32_t i) { got.push_back(s + "#" + std::to_string(i)); });
    proxy.Invoke("OnCallback", {"a", 1});
    proxy.Invoke("OnCallback", {nullptr, 2});  // null reads as empty text through std::string
    EXPECT_EQ(got, (std::vector<std::string>{"a#1", "#2"}));
    EXPECT_EQ(proxy.MethodDescriptors("OnCallback"), std::vector<std::string>{"(Ljava/lang/String;I)V"});

    // JavaString and std::string are the same Java type, so this is the same overload again.
    ExpectThrowMessage<lang::ArgumentException>(
        [&] { proxy.DefineMethod<JavaString, int32_t>("OnCallback", [](JavaString, int32_t) {}); },
        "The proxy method OnCallback(Ljava/lang/String;I)V is defined already. (Parameter 'name')");
    EXPECT_THROW(proxy.DefineMethod<>("OnCallback", nullptr), lang::ArgumentNullException);
}

}  // namespace
