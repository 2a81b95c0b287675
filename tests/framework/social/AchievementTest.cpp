/*
 * Drives achievement loading, unlocking and text output through the social object, checking both
 * what the callback receives and which Java calls were made. Most tests first script the Java
 * side's answer with AnswerWith, then call social_, then run Idle() so the answer reaches the
 * callback before values are compared. One test scripts nothing and works against the desktop
 * service behind Device() instead. The scripted answers are raw JSON texts, so the parsing of
 * records is covered along with the calls.
 */
#include <gtest/gtest.h>

#include "framework/social/AchievementGpgs.h"
#include "tests/framework/social/SocialFixture.h"

namespace framework {
namespace {

using android::JavaValue;

// Shared setup for these tests. LoadWith turns one scripted Java text into the list that the
// caller of LoadAchievements would see.
class AchievementTest : public testing::SocialTest {
  protected:
    // social_ has to exist before a test body or LoadWith runs, since both use it without a check.
    AchievementTest() { MakeSocial(); }

    // Scripts the text as Java's answer, loads once and returns what the callback got. An empty
    // optional as input stands for a null Java string, and an empty optional as result means that
    // no list was given.
    std::optional<AchievementList> LoadWith(std::optional<std::string> text) {
        AnswerWith(SocialClass, "QroSocialGPGSLoadAchievements", 0, JavaValue(std::move(text)));
        std::optional<AchievementList> got;
        int calls = 0;
        social_->LoadAchievements([&](const std::optional<AchievementList>& list) {
            got = list;
            ++calls;
        });
        // The lambda holds references to got and calls, so the answer has to arrive here, before
        // these locals go out of scope.
        Idle();
        // A load must answer exactly once, on failure too. Without this count, a callback that
        // never ran would look the same as one that got no list.
        EXPECT_EQ(calls, 1);
        return got;
    }
};

// Progress is not rounded: 99.99 is answered false without a Java call, and 100.0 goes to Java and
// gives its answer.
TEST_F(AchievementTest, OnlyAFullHundredUnlocks) {
    AnswerWith(SocialClass, "QroSocialGPGSUnlockAchievement", 1, JavaValue(true));
    testing::Reports<bool> reports;
    social_->ReportProgress("ach-1", 99.99, reports.Callback());
    EXPECT_EQ(reports.Values(), (std::vector<bool>{false}));  // at once, with no Java call
    EXPECT_EQ(CallCount("QroSocialGPGSUnlockAchievement"), 0u);
    // The same reports object collects both answers, so the expected {false, true} also proves
    // their order.
    social_->ReportProgress("ach-1", 100.0, reports.Callback());
    Idle();
    EXPECT_EQ(reports.Values(), (std::vector<bool>{false, true}));
    auto calls = Runtime().CallsTo("QroSocialGPGSUnlockAchievement");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0), JavaValue("ach-1"));
}

// Type 1 records take their percentage from the steps, 3 of 4 giving 75, and a total of 0 or below
// gives 0 rather than a division. Type 0 records take it from the state: 100 for state 0,
// otherwise 0. completed and hidden depend on the state alone, which is why the third case is
// completed at 0 percent.
TEST_F(AchievementTest, RecordsGiveTheirPercentages) {
    struct Case {
        const char* record;
        double percent;
        bool completed;
        bool hidden;
    };
    const Case cases[] = {
        {R"({"type": 1, "state": 1, "currentSteps": 3, "totalSteps": 4})", 75.0, false, false},
        {R"({"type": 1, "state": 1, "currentSteps": 3, "totalSteps": 0})", 0.0, false, false},
        {R"({"type": 1, "state": 0, "currentSteps": 9, "totalSteps": -2})", 0.0, true, false},
        {R"({"type": 0, "state": 1})", 0.0, false, false},
        {R"({"type": 0, "state": 0})", 100.0, true, false},
        {R"({"type": 0, "state": 2})", 0.0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // The loader accepts only an array, so each record is wrapped in brackets to make a list
        // of one.
        auto list = LoadWith(std::string("[") + c.record + "]");
        ASSERT_TRUE(list);
        ASSERT_EQ(list->size(), 1u);
        EXPECT_DOUBLE_EQ(list->at(0)->percentCompleted(), c.percent);
        EXPECT_EQ(list->at(0)->completed(), c.completed);
        EXPECT_EQ(list->at(0)->hidden(), c.hidden);
    }
}

// The timestamp is in milliseconds: 86400000 is one day, so the date is 2 January 1970 in UTC. The
// single description of a record serves as both the achieved and the unachieved text.
TEST_F(AchievementTest, RecordFieldsAreCopied) {
    auto list = LoadWith(R"([{"id": "a", "name": "First", "description": "Win once", "xpValue": 4294967396,
                              "state": 0, "type": 0, "lastUpdatedTimestamp": 86400000},
                             {"id": "b", "type": 1, "state": 2, "currentSteps": 1, "totalSteps": 2}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    const IAchievementGpgs& a = *list->at(0);
    EXPECT_EQ(a.id(), "a");
    EXPECT_EQ(a.title(), "First");
    EXPECT_EQ(a.achievedDescription(), "Win once");
    EXPECT_EQ(a.unachievedDescription(), "Win once");
    EXPECT_EQ(a.points(), 100);  // the low 32 bits of 2^32 + 100
    EXPECT_EQ(a.lastReportedDate(), lang::DateTime(1970, 1, 2, lang::DateTimeKind::Utc));
    EXPECT_FALSE(a.IsIncremental());
    EXPECT_TRUE(list->at(1)->IsIncremental());
    EXPECT_EQ(list->at(1)->id(), "b");
}

// In order: a null string, an empty text, an empty array, a JSON null, a cut-off text, an object
// in place of the array, and a state that can't be read. An empty array counts as no list here,
// whereas a score load for a Top board gives an empty list for the same text.
TEST_F(AchievementTest, TextsThatGiveNoList) {
    for (std::optional<std::string> text :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("[]"),
          std::optional<std::string>("null"), std::optional<std::string>("[{"),
          std::optional<std::string>(R"({"id": "a"})"),
          std::optional<std::string>(R"([{"state": "nope"}])")}) {
        SCOPED_TRACE(text.value_or("(null)"));
        EXPECT_FALSE(LoadWith(text).has_value());
    }
}

TEST_F(AchievementTest, DescriptionsAreTheSameLoad) {
    AnswerWith(SocialClass, "QroSocialGPGSLoadAchievements", 0, JavaValue(R"([{"id": "a"}])"));
    std::optional<AchievementList> got;
    social_->LoadAchievementDescriptions([&](const std::optional<AchievementList>& list) { got = list; });
    social_->LoadAchievements(nullptr);  // no callback: nothing asked
    Idle();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->at(0)->id(), "a");
    // One call in total shows that the descriptions come from the same Java method as the
    // achievements, and that the null callback added no call.
    EXPECT_EQ(CallCount("QroSocialGPGSLoadAchievements"), 1u);
}

TEST_F(AchievementTest, ACreatedAchievementUnlocksOnlyAtAHundred) {
    AnswerWith(SocialClass, "QroSocialGPGSUnlockAchievement", 1, JavaValue(true));
    auto achievement = social_->CreateAchievement();
    // A fresh achievement reads as completed while its percentage is 0, so completed() says
    // nothing about progress that was set on the object.
    EXPECT_TRUE(achievement->completed());
    EXPECT_FALSE(achievement->hidden());
    EXPECT_EQ(achievement->percentCompleted(), 0.0);
    achievement->SetId("made");
    testing::Reports<bool> reports;
    achievement->ReportProgress(reports.Callback());
    EXPECT_EQ(CallCount("QroSocialGPGSUnlockAchievement"), 0u);
    // Reporting goes by the percentage set on the object: the first report, at 0, was refused
    // without Java, and this one gets through.
    achievement->SetPercentCompleted(100.0);
    achievement->ReportProgress(reports.Callback());
    Idle();
    EXPECT_EQ(reports.Values(), (std::vector<bool>{false, true}));
    EXPECT_EQ(Runtime().CallsTo("QroSocialGPGSUnlockAchievement").at(0).args.at(0), JavaValue("made"));
}

// An incremental achievement throws whether or not it has a social object, so the type is what
// decides. A standard one without a social object doesn't throw: it answers false and logs once.
TEST_F(AchievementTest, IncrementalProgressIsNotReported) {
    NativeAchievement record;
    record.type = AchievementType::Incremental;
    AchievementGpgs withSocial(record, social_);
    AchievementGpgs alone(record, nullptr);
    EXPECT_THROW(withSocial.ReportProgress(nullptr), lang::NotImplementedException);
    EXPECT_THROW(alone.ReportProgress(nullptr), lang::NotImplementedException);
    AchievementGpgs standard(nullptr);
    testing::Reports<bool> reports;
    lang::LogCapture log;
    standard.ReportProgress(reports.Callback());
    EXPECT_EQ(reports.Values(), (std::vector<bool>{false}));
    EXPECT_EQ(log.Count("Can't report progress for achievement!"), 1u);
}

// No answer is scripted, so the reports reach the desktop service and its own rules decide: false
// while signed out, true for a known id once signed in, false for an unknown id.
TEST_F(AchievementTest, TheDesktopUnlocksItsOwnAchievements) {
    android::QroSocialGPGS::Achievement first;
    first.id = "first";
    first.state = 1;
    Device().SocialGPGS().SetAchievements({first});
    testing::Reports<bool> reports;
    social_->ReportProgress("first", 100.0, reports.Callback());  // signed out
    // Settles the first report while the player is still signed out, so that the sign-in below
    // can't affect its answer.
    Idle();
    SignIn();
    social_->ReportProgress("first", 100.0, reports.Callback());
    social_->ReportProgress("missing", 100.0, reports.Callback());
    Idle();
    EXPECT_EQ(reports.Values(), (std::vector<bool>{false, true, false}));
    std::optional<AchievementList> got;
    social_->LoadAchievements([&](const std::optional<AchievementList>& list) { got = list; });
    Idle();
    ASSERT_TRUE(got);
    // A new load shows that the unlock changed the stored record: it was set up with state 1,
    // which is not completed, and now reads as completed at 100 percent.
    EXPECT_TRUE(got->at(0)->completed());
    EXPECT_EQ(got->at(0)->percentCompleted(), 100.0);
}

// The whole text is compared, so field order and punctuation count. Enums appear by name and the
// two step counts are joined as 1/4.
TEST(NativeAchievementTest, TextForm) {
    NativeAchievement a;
    a.id = "i";
    a.name = "n";
    a.description = "d";
    a.xpValue = 5;
    a.state = AchievementState::Hidden;
    a.type = AchievementType::Incremental;
    a.lastUpdatedTimestamp = 9;
    a.currentSteps = 1;
    a.totalSteps = 4;
    a.revealedImageUri = "r";
    a.unlockedImageUri = "u";
    EXPECT_EQ(a.ToString(),
              "LNativeAchievement] id=i, name=n, description=d, xpValue=5, state=Hidden, type=Incremental, "
              "lastUpdatedTimestamp=9, steps=1/4, revealedImageUri=r, unlockedImageUri=u.");
}

}  // namespace
}  // namespace framework
