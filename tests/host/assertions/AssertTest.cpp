/*
 * Makes assertions fail on purpose and checks the error that comes out: its message, and a stack
 * trace that begins at the code which broke the rule. Small helper functions stand between a test
 * and the assertion, so that the first line of the trace has a known name to match. One test also
 * compares the trace with the raw frames the exception recorded, to show that hidden functions
 * account for the difference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/assertions/Assert.h"
#include "host/assertions/ExceptionExtensions.h"

namespace host {

// Exported, not inlined callers, so the traces can name them.
[[gnu::noinline]] void ValidateShip(const void* ship, volatile int* after);
void ValidateShip(const void* ship, volatile int* after) {
    Assert::IsNotNull(ship, "no ship");
    *after = 1;  // keeps the call from becoming a jump
}

// A guard of the caller's own, marked hidden: the trace starts at whoever called it.
HOST_HIDDEN_FROM_STACK_TRACE void RequirePositive(int value) {
    Assert::IsTrue(value > 0, "not positive");
}

[[gnu::noinline]] void ConfigureShip(int speed, volatile int* after);
void ConfigureShip(int speed, volatile int* after) {
    RequirePositive(speed);
    *after = 1;
}

// Inlined into the test body, this function would have no frame of its own for the trace to start
// from.
[[gnu::noinline]] AssertionException MakeShipWarning();
AssertionException MakeShipWarning() {
    return AssertionException("made here");
}

namespace {

// Gives the default message a text to show: the result of ToString is expected there, not a
// pointer value.
struct Labelled {
    std::string ToString() const { return "ship #7"; }
};

// Text without a newline comes back whole, since find then gives npos and substr takes everything.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(HostAssert, DefaultTextsShowTheValues) {
    if constexpr (!Assert::Enabled) GTEST_SKIP() << "assertions run in debug builds only";
    auto labelled = std::make_shared<Labelled>();
    try {
        Assert::IsNull(labelled);
        // Reached when the assertion lets the value through; without it a missing throw would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const AssertionException& e) {
        EXPECT_EQ(std::string(e.what()), "Assertion exception.\nExpected: 'null'\nBut was: 'ship #7'");
    }
    try {
        Assert::AreEquals(3, 4);
        ADD_FAILURE() << "no error";
    } catch (const AssertionException& e) {
        // The first argument is the actual value and the second the expected one, so AreEquals(3,
        // 4) reports 4 as expected and 3 as found.
        EXPECT_EQ(std::string(e.what()), "Assertion exception.\nExpected: '4'\nBut was: '3'");
    }
    EXPECT_NO_THROW(Assert::AreEquals(3, 3));
}

TEST(HostAssert, TheTraceStartsAtTheCodeThatCalledTheAssertion) {
    if constexpr (!Assert::Enabled) GTEST_SKIP() << "assertions run in debug builds only";
    volatile int after = 0;
    try {
        ValidateShip(nullptr, &after);
        ADD_FAILURE() << "no error";
    } catch (const AssertionException& e) {
        EXPECT_EQ(std::string(e.what()), "no ship");
        const std::string& trace = e.StackTrace();
        EXPECT_NE(FirstLine(trace).find("ValidateShip"), std::string::npos) << trace;
        EXPECT_EQ(trace.find("Assert"), std::string::npos)
            << trace;  // no Assert:: nor AssertionException frame
        EXPECT_EQ(trace.back(), '\n');
        EXPECT_EQ(&e.StackTrace(), &trace);  // computed once, then kept
    }
}

TEST(HostAssert, FunctionsMarkedHiddenAreLeftOut) {
    if constexpr (!Assert::Enabled) GTEST_SKIP() << "assertions run in debug builds only";
    volatile int after = 0;
    try {
        ConfigureShip(0, &after);
        ADD_FAILURE() << "no error";
    } catch (const AssertionException& e) {
        const std::string& trace = e.StackTrace();
        EXPECT_NE(FirstLine(trace).find("ConfigureShip"), std::string::npos) << trace;
        EXPECT_EQ(trace.find("RequirePositive"), std::string::npos) << trace;
        // Every recorded frame is there but the hidden ones: the ones kept are the trace's lines.
        size_t hidden = 0;
        for (void* frame : e.Frames()) hidden += ExceptionExtensions::IsHiddenFrame(frame) ? 1 : 0;
        size_t lines = 0;
        for (char c : trace) lines += c == '\n' ? 1 : 0;
        EXPECT_GE(hidden, 3u);  // the exception's constructor, the failing core and RequirePositive
        // With 10 recorded frames of which 3 are hidden, the trace must have 7 newlines; a lost or
        // doubled line breaks the sum.
        EXPECT_EQ(lines + hidden, e.Frames().size());
    }
}

TEST(HostAssert, AnExceptionMadeDirectlyTracesFromItsMaker) {
    AssertionException e = MakeShipWarning();
    EXPECT_EQ(std::string(e.what()), "made here");
    EXPECT_NE(FirstLine(e.StackTrace()).find("MakeShipWarning"), std::string::npos) << e.StackTrace();
}

}  // namespace
}  // namespace host
