/*
 * Checks that the logging helpers write the expected level, text and category when
 * CustomDebug::Enable() is true, and write nothing when it is false. Each test captures the log
 * and then branches on that switch at run time, so one source serves both builds.
 */
#include <gtest/gtest.h>

#include "framework/util/CustomDebug.h"
#include "platform/lang/Exceptions.h"

// Built twice: as part of the debug test build, and as a separate program with the debug switch off,
// where nothing may reach the log.
TEST(CustomDebug, WritesOnlyInDebugBuilds) {
    lang::LogCapture capture;
    framework::CustomDebug::Log("plain");
    framework::CustomDebug::LogWarning(std::string("warned"));
    framework::CustomDebug::LogError(42);
    framework::CustomDebug::LogFormat("{0} of {1:F1}", 3, 2.25);
    framework::CustomDebug::LogErrorFormat("with context", 1);
    framework::CustomDebug::Log(1.5f, "context object");
    auto records = capture.Records();
    if (!framework::CustomDebug::Enable()) {
        EXPECT_TRUE(records.empty());
        return;
    }
    // ASSERT, because the loop below indexes `records` by the length of `expected`.
    ASSERT_EQ(records.size(), 6u);
    // 2.25 is exact in binary, so F1 meets a true tie and must round it up to 2.3. An argument
    // without a placeholder, or a context object, leaves no trace in the message.
    std::vector<std::pair<lang::LogLevel, std::string>> expected{
        {lang::LogLevel::Info, "plain"},         {lang::LogLevel::Warning, "warned"},
        {lang::LogLevel::Error, "42"},           {lang::LogLevel::Info, "3 of 2.3"},
        {lang::LogLevel::Error, "with context"}, {lang::LogLevel::Info, "1.5"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].level, expected[i].first);
        EXPECT_EQ(records[i].message, expected[i].second);
        EXPECT_EQ(records[i].category, "CustomDebug");
    }
}

// Index 1 is past the only argument, which has index 0. With the switch off the same call must not
// throw.
TEST(CustomDebug, BadFormatThrowsInDebugBuilds) {
    lang::LogCapture capture;
    if (framework::CustomDebug::Enable())
        EXPECT_THROW(framework::CustomDebug::LogFormat("{1}", 1), lang::FormatException);
    else
        EXPECT_NO_THROW(framework::CustomDebug::LogFormat("{1}", 1));
}
