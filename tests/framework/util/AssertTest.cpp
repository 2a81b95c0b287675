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
    Assert::IsTrue(false);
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
        {"IsTrue", [] { Assert::IsTrue(false); }, "Assertion exception.\nExpected: 'true'\nBut was: 'false'"},
        {"IsTrue with message", [] { Assert::IsTrue(false, "custom"); }, "custom"},
        {"IsNull", [&] { Assert::IsNull(object); },
         "Assertion exception.\nExpected: 'null'\nBut was: 'named object'"},
        {"IsNull raw", [&] { Assert::IsNull(&value); },
         "Assertion exception.\nExpected: 'null'\nBut was: 'int'"},
        {"IsNotNull", [] { Assert::IsNotNull(std::shared_ptr<Named>()); },
         "Assertion exception.\nExpected: 'not null'\nBut was: 'null'"},
        {"AreEquals", [] { Assert::AreEquals(3, 4); }, "Assertion exception.\nExpected: '4'\nBut was: '3'"},
        {"Throw", [] { Assert::Throw(); }, "Assertion exception was thrown explicitly."},
        {"Throw with message", [] { Assert::Throw("stop"); }, "stop"},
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
