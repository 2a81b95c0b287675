#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/util/Assert.h"

// Built twice: in the debug test build, and as a separate program with the debug switch off, where no
// assertion may fail.
namespace framework {

// The caller's frame must be a real, exported one for its name to show.
[[gnu::noinline]] void CheckerThatAsserts(volatile int* after);
void CheckerThatAsserts(volatile int* after) {
    HOST_ASSERT(IsTrue(false));
    *after = 1;  // keeps the call from becoming a jump
}

namespace {

struct Named {
    std::string ToString() const { return "named object"; }
};

struct FailCase {
    const char* name;
    std::function<void()> call;
    const char* message;  ///< in a debug build
};

TEST(AssertTest, FailuresThrowTheirTextInDebugBuildsOnly) {
    auto object = std::make_shared<Named>();
    int value = 3;
    const FailCase cases[] = {
        {"IsTrue", [] { HOST_ASSERT(IsTrue(false)); },
         "Assertion exception.\nExpected: 'true'\nBut was: 'false'"},
        {"IsTrue with message", [] { HOST_ASSERT(IsTrue(false, "custom")); }, "custom"},
        {"IsNull", [&] { HOST_ASSERT(IsNull(object)); },
         "Assertion exception.\nExpected: 'null'\nBut was: 'named object'"},
        {"IsNull raw", [&] { HOST_ASSERT(IsNull(&value)); },
         "Assertion exception.\nExpected: 'null'\nBut was: 'int'"},
        {"IsNotNull", [] { HOST_ASSERT(IsNotNull(std::shared_ptr<Named>())); },
         "Assertion exception.\nExpected: 'not null'\nBut was: 'null'"},
        {"AreEquals", [] { HOST_ASSERT(AreEquals(3, 4)); },
         "Assertion exception.\nExpected: '4'\nBut was: '3'"},
        {"Throw", [] { HOST_ASSERT(Throw()); }, "Assertion exception was thrown explicitly."},
        {"Throw with message", [] { HOST_ASSERT(Throw("stop")); }, "stop"},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.name);
        if constexpr (Assert::Enabled) {
            try {
                c.call();
                ADD_FAILURE() << "no error";
            } catch (const AssertionException& e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        } else {
            EXPECT_NO_THROW(c.call());
        }
    }
}

// Regression: outside debug builds the calls did nothing, but their arguments were still evaluated.
TEST(AssertTest, ArgumentsRunInDebugBuildsOnly) {
    int evaluated = 0;
    auto counted = [&](int value) {
        ++evaluated;
        return value;
    };
    HOST_ASSERT(IsTrue(counted(1) == 1));
    HOST_ASSERT(AreEquals(counted(3), 3, "three"));
    HOST_ASSERT(IsNotNull((counted(0), &evaluated)));
    EXPECT_EQ(evaluated, Assert::Enabled ? 3 : 0);
}

TEST(AssertTest, PassingChecksDoNothing) {
    int value = 0;
    EXPECT_NO_THROW(Assert::IsTrue(true));
    EXPECT_NO_THROW(Assert::IsNull(std::shared_ptr<int>()));
    EXPECT_NO_THROW(Assert::IsNull(static_cast<int*>(nullptr)));
    EXPECT_NO_THROW(Assert::IsNotNull(&value));
    EXPECT_NO_THROW(Assert::AreEquals(3, 3));
}

TEST(AssertTest, TheStackTraceStartsAtTheCallerOfTheAssertion) {
    if constexpr (Assert::Enabled) {
        volatile int after = 0;
        try {
            CheckerThatAsserts(&after);
            ADD_FAILURE() << "no error";
        } catch (const AssertionException& e) {
            const std::string& trace = e.StackTrace();
            std::string first = trace.substr(0, trace.find('\n'));
            EXPECT_NE(first.find("CheckerThatAsserts"), std::string::npos) << trace;
            EXPECT_EQ(trace.find("Assert::"), std::string::npos) << trace;
            EXPECT_EQ(&e.StackTrace(), &trace);  // computed once, then kept
        }
    }
}

}  // namespace
}  // namespace framework
