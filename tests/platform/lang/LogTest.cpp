/*
 * Checks that a capture keeps records in logging order and that a category's level drops lesser
 * ones; the level belongs to Log, not the capture, so the test lowers it again.
 */
#include <gtest/gtest.h>

#include "platform/lang/Log.h"

TEST(Log, CaptureSeesRecordsAndLevelsFilter) {
    lang::LogCapture capture;
    lang::Log::Warning("test", "first");
    lang::Log::SetCategoryLevel("quiet", lang::LogLevel::Error);
    lang::Log::Info("quiet", "dropped");
    lang::Log::Error("quiet", "kept");
    auto records = capture.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].level, lang::LogLevel::Warning);
    EXPECT_EQ(records[0].category, "test");
    EXPECT_EQ(records[1].message, "kept");
    EXPECT_FALSE(capture.Contains("dropped"));
    lang::Log::SetCategoryLevel("quiet", lang::LogLevel::Debug);
}
