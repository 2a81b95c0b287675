/*
 * Checks that build details are looked up by key in a JSON resource which is read once and then
 * kept. An absent or unreadable resource gives an empty dictionary, and an unknown key gives empty
 * text instead of an error. The tests write the resource before the first lookup, since later
 * changes are not seen.
 */
#include <gtest/gtest.h>

#include "framework/util/BuildInfo.h"
#include "platform/lang/Log.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework {
namespace {

class BuildInfoTest : public testing::EngineFrameworkTest {};

TEST_F(BuildInfoTest, WithoutTheResourceEveryKeyIsEmpty) {
    EXPECT_TRUE(BuildInfo::BuildInfoDictionary().empty());
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BranchKey), "");
}

TEST_F(BuildInfoTest, TheBuildDescriptionIsReadOnce) {
    Assets().Write("jenkins_build_info.json", R"({"BuildNumber": "412", "GitBranch": "main", "Extra": 5})");
    lang::LogCapture log;
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey), "412");
    EXPECT_EQ(BuildInfo::GetInfoByKey("GitBranch"), "main");
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::GitCommitHashKey), "");
    EXPECT_EQ(BuildInfo::GetInfoByKey("Extra"), "");  // not text: left out, with a warning
    EXPECT_EQ(log.Count("'Extra' is not text"), 1u);
    // Rewriting the resource after the first lookup must change nothing: the dictionary already
    // read still answers 412.
    Assets().Write("jenkins_build_info.json", R"({"BuildNumber": "413"})");
    EXPECT_EQ(BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey), "412");
}

TEST_F(BuildInfoTest, AnUnreadableDescriptionIsReportedAndIgnored) {
    Assets().Write("jenkins_build_info.txt", "BuildNumber=7");
    lang::LogCapture log;
    EXPECT_TRUE(BuildInfo::BuildInfoDictionary().empty());
    EXPECT_EQ(log.Count("jenkins_build_info: the build description is not a JSON object; it is ignored"), 1u);
}

}  // namespace
}  // namespace framework
