/*
 * Tests score loading at two levels: the social object's LoadScores, which gives a list, and the
 * LeaderboardGpgs object, which keeps results and reports only success. Java answers are scripted
 * by request type and delivered through Idle(), so a test can tell a request for the player's own
 * score from one for the rows. A Top board needs both requests in turn, and several tests check
 * what the board holds before, between and after them. The last fixture test submits and loads
 * through the desktop service instead.
 */
#include <gtest/gtest.h>

#include "framework/social/LeaderboardGpgs.h"
#include "framework/social/ScoreGpgs.h"
#include "tests/framework/social/SocialFixture.h"

namespace framework {
namespace {

using android::JavaValue;

// Load works on a board object and returns its reports, while LoadFull calls the social object and
// returns the scores themselves.
class LeaderboardTest : public testing::SocialTest {
  protected:
    // Boards and loads below share this one social_, so it is made before any test body runs.
    LeaderboardTest() { MakeSocial(); }

    /// Answers score loads by type: the text for CurrentPlayer requests and the text for the others.
    void AnswerScores(std::optional<std::string> own, std::optional<std::string> rows) {
        Runtime().Script(SocialClass, "QroSocialGPGSLoadScores",
                         [this, own, rows](const android::JavaArgs& args) {
                             // Argument 1 of the Java call is the request type, and 0 asks for the
                             // current player's own score. Argument 4 is the proxy that takes the
                             // answer.
                             const bool currentPlayer = args.at(1).AsInt() == 0;
                             // The answer is posted and not returned, so it arrives only once
                             // Idle() runs, after the Java call itself has ended.
                             Runtime().PostProxyCall(args.at(4).AsProxy(), "OnCallback",
                                                     {JavaValue(currentPlayer ? own : rows)});
                             return JavaValue();
                         });
    }
    // Returns every report made, so comparing with a list of one also proves that the board
    // reported only once.
    std::vector<bool> Load(const std::shared_ptr<LeaderboardGpgs>& board) {
        testing::Reports<bool> reports;
        board->LoadScores(reports.Callback());
        Idle();
        return reports.Values();
    }
    std::optional<ScoreList> LoadFull(LeaderboardType type, ScoreTimeScope scope = ScoreTimeScope::AllTime) {
        std::optional<ScoreList> got;
        bool called = false;
        social_->LoadScores("board", type, scope, 10, [&](const std::optional<ScoreList>& scores) {
            got = scores;
            called = true;
        });
        // The callback writes to got and called by reference, so it has to run before this
        // function returns.
        Idle();
        // Tells a load that answered with no list from one that never answered.
        EXPECT_TRUE(called);
        return got;
    }
    std::shared_ptr<LeaderboardGpgs> Board(LeaderboardType type) {
        // The scope is Week, not the AllTime that LoadFull uses, so Java receives 1 as the time
        // span for these boards.
        auto board = std::make_shared<LeaderboardGpgs>(type, ScoreTimeScope::Week, social_);
        board->SetId("board");
        return board;
    }

    // An array, the form a Top or Centered request expects. The second row is the player's own.
    static constexpr const char* Rows =
        R"([{"score": 900, "timestampMillis": 0, "displayScore": "900", "playerId": "a", "rank": 1},
            {"score": 500, "timestampMillis": 0, "displayScore": "500", "playerId": "me", "rank": 2}])";
    // A single object, the form a CurrentPlayer request expects. Its display text, "500 pts",
    // differs from the "500" in Rows, so a test can tell which answer a score came from.
    static constexpr const char* Own =
        R"({"score": 500, "timestampMillis": 1000, "displayScore": "500 pts", "playerId": "me", "rank": 2})";
};

TEST_F(LeaderboardTest, TheFullLoadWithoutACallbackAsksNothing) {
    social_->LoadScores("board", LeaderboardType::Top, ScoreTimeScope::AllTime, 5, nullptr);
    EXPECT_EQ(CallCount("QroSocialGPGSLoadScores"), 0u);
}

// Scopes 0, 1 and 2 pass through unchanged, and any other value tried, such as 7 or -1, becomes 2.
// The remaining arguments are the board id, the type (1 for Centered) and the row count.
TEST_F(LeaderboardTest, TimeScopesMapToJavaTimeSpans) {
    AnswerScores(std::nullopt, std::nullopt);
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
    for (auto [scope, span] : cases) {
        SCOPED_TRACE(scope);
        // Forgets the previous scope's request, so that exactly one call is left to inspect in
        // each round.
        Runtime().ClearCalls();
        LoadFull(LeaderboardType::Centered, static_cast<ScoreTimeScope>(scope));
        auto calls = Runtime().CallsTo("QroSocialGPGSLoadScores");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args.at(0), JavaValue("board"));
        EXPECT_EQ(calls[0].args.at(1), JavaValue(int32_t{1}));
        EXPECT_EQ(calls[0].args.at(2), JavaValue(span));
        EXPECT_EQ(calls[0].args.at(3), JavaValue(int32_t{10}));
    }
}

TEST_F(LeaderboardTest, ScoreRecordsBecomeScores) {
    AnswerScores(
        R"({"score": 12, "timestampMillis": 0, "displayScore": "12", "playerId": "me", "rank": 4294967301})",
        Rows);
    // A current-player answer is one object, and it comes back as a list of one so that callers
    // handle both types alike.
    auto own = LoadFull(LeaderboardType::CurrentPlayer);
    ASSERT_TRUE(own);
    ASSERT_EQ(own->size(), 1u);
    const IScoreGpgs& score = *own->at(0);
    EXPECT_EQ(score.rank(), 5);  // only the low 32 bits of 2^32 + 5
    EXPECT_EQ(score.date(), lang::DateTime(1970, 1, 1, lang::DateTimeKind::Utc));
    EXPECT_EQ(score.date().Kind(), lang::DateTimeKind::Utc);
    // The record carries no board id; the score takes it from the request.
    EXPECT_EQ(score.leaderboardID(), "board");
    EXPECT_EQ(score.value(), 12);
    EXPECT_EQ(score.userID(), "me");
    auto rows = LoadFull(LeaderboardType::Top);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(rows->at(0)->userID(), "a");
    EXPECT_EQ(rows->at(1)->formattedValue(), "500");
}

// Besides missing and broken texts, the shape has to fit the type: the single object Own fails for
// a Top request, and the array Rows fails for CurrentPlayer.
TEST_F(LeaderboardTest, TextsThatGiveNoList) {
    struct Case {
        std::optional<std::string> text;
        LeaderboardType type;
    };
    const Case cases[] = {
        {std::nullopt, LeaderboardType::Top},   {"", LeaderboardType::Top},
        {"null", LeaderboardType::Top},         {"null", LeaderboardType::CurrentPlayer},
        {"{broken", LeaderboardType::Top},      {Own, LeaderboardType::Top},
        {Rows, LeaderboardType::CurrentPlayer}, {R"([{"score": "high"}])", LeaderboardType::Top}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(null)"));
        AnswerScores(c.text, c.text);
        EXPECT_FALSE(LoadFull(c.type).has_value());
    }
    // A well-formed empty array is a valid answer and gives an empty list, not a missing one.
    AnswerScores("[]", "[]");
    auto empty = LoadFull(LeaderboardType::Top);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(LeaderboardTest, ATopBoardReportsOnlyAfterItsSecondRequest) {
    // The Java side answers only when told, so the test sees the state between the two requests.
    std::vector<android::JavaArgs> pending;
    Runtime().Script(SocialClass, "QroSocialGPGSLoadScores", [&](const android::JavaArgs& args) {
        // Keeps the arguments, with the callback proxy among them, so the test can answer each
        // request when it chooses.
        pending.push_back(args);
        return JavaValue();
    });
    auto answer = [&](size_t index, const char* text) {
        Runtime().PostProxyCall(pending.at(index).at(4).AsProxy(), "OnCallback", {JavaValue(text)});
        Idle();
    };
    auto board = Board(LeaderboardType::Top);
    testing::Reports<bool> reports;
    board->LoadScores(reports.Callback());
    ASSERT_EQ(pending.size(), 1u);
    // The first request asks for the rows: type 2 is Top, time span 1 is Week, and the board
    // passes -1 as the row count.
    EXPECT_EQ(pending[0].at(1), JavaValue(int32_t{2}));
    EXPECT_EQ(pending[0].at(2), JavaValue(int32_t{1}));
    EXPECT_EQ(pending[0].at(3), JavaValue(int32_t{-1}));
    EXPECT_TRUE(board->loading());
    answer(0, Rows);
    // The rows alone don't finish the load. The board stays in loading and has sent a second
    // request, type 0, for the player's own score.
    EXPECT_TRUE(reports.Values().empty());
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].at(1), JavaValue(int32_t{0}));
    EXPECT_EQ(pending[1].at(3), JavaValue(int32_t{-1}));
    EXPECT_TRUE(board->loading());
    answer(1, Own);
    EXPECT_EQ(reports.Values(), (std::vector<bool>{true}));
    EXPECT_FALSE(board->loading());
    ASSERT_TRUE(board->scores());
    EXPECT_EQ(board->scores()->size(), 2u);
    EXPECT_EQ(board->scores()->at(0)->userID(), "a");
    // The two answers are kept apart: rows in scores(), the second answer in localUserScore().
    ASSERT_TRUE(board->localUserScore());
    EXPECT_EQ(board->localUserScore()->formattedValue(), "500 pts");
}

// The own score is already the result here, so no second request follows. It sits in scores(), and
// localUserScore() stays null.
TEST_F(LeaderboardTest, ACurrentPlayerBoardMakesOneRequest) {
    AnswerScores(Own, Rows);
    auto board = Board(LeaderboardType::CurrentPlayer);
    EXPECT_EQ(Load(board), (std::vector<bool>{true}));
    EXPECT_EQ(CallCount("QroSocialGPGSLoadScores"), 1u);
    ASSERT_TRUE(board->scores());
    ASSERT_EQ(board->scores()->size(), 1u);
    EXPECT_EQ(board->scores()->at(0)->formattedValue(), "500 pts");
    EXPECT_EQ(board->localUserScore(), nullptr);
}

// An empty list, an empty text and a broken text each report false and end the loading, but the
// board keeps what it had.
TEST_F(LeaderboardTest, AnEmptyResultKeepsTheEarlierScores) {
    AnswerScores(Own, Rows);
    auto board = Board(LeaderboardType::Top);
    ASSERT_EQ(Load(board), (std::vector<bool>{true}));
    // Held for comparison. The check below compares pointers, so the board must still have the
    // same score object and not just an equal one.
    const auto earlier = board->scores();
    for (const char* text : {"[]", "", "not json"}) {
        SCOPED_TRACE(text);
        AnswerScores(Own, std::string(text));
        EXPECT_EQ(Load(board), (std::vector<bool>{false}));
        EXPECT_FALSE(board->loading());
        ASSERT_TRUE(board->scores());
        EXPECT_EQ(board->scores()->at(0), earlier->at(0));
    }
}

// The scripted answers are good, so the false answer comes from the board having no scores yet.
// Callers have to run LoadScores first.
TEST_F(LeaderboardTest, TheOwnScoreNeedsTheBoardsScoresFirst) {
    AnswerScores(Own, Rows);
    auto board = Board(LeaderboardType::Top);
    testing::Reports<bool> reports;
    board->LoadLocalUserScore(reports.Callback());
    Idle();
    EXPECT_EQ(reports.Values(), (std::vector<bool>{false}));
    EXPECT_EQ(board->localUserScore(), nullptr);
    EXPECT_FALSE(board->loading());
}

// The first half shows the defaults a created board starts with; the second shows that a changed
// configuration applies to boards created afterwards.
TEST_F(LeaderboardTest, NewBoardsTakeTheConfiguration) {
    auto board = social_->CreateLeaderboard();
    EXPECT_EQ(board->GetLeaderboardType(), LeaderboardType::CurrentPlayer);
    EXPECT_EQ(board->timeScope(), ScoreTimeScope::Today);
    EXPECT_EQ(board->title(), "Default");
    EXPECT_EQ(board->maxRange(), 25u);
    EXPECT_EQ(board->id(), "");
    social_->SetLeaderboardConfiguration({LeaderboardType::Top, ScoreTimeScope::Week, 3});
    board = social_->CreateLeaderboard();
    EXPECT_EQ(board->GetLeaderboardType(), LeaderboardType::Top);
    EXPECT_EQ(board->timeScope(), ScoreTimeScope::Week);
    AnswerScores(std::nullopt, std::nullopt);
    // The short overload takes type, scope and count from the configuration, here Top, Week and 3,
    // which reach Java as 2, 1 and 3.
    social_->LoadScores("short", [](const std::optional<ScoreList>&) {});
    auto call = Runtime().CallsTo("QroSocialGPGSLoadScores").at(0);
    EXPECT_EQ(call.args.at(1), JavaValue(int32_t{2}));
    EXPECT_EQ(call.args.at(2), JavaValue(int32_t{1}));
    EXPECT_EQ(call.args.at(3), JavaValue(int32_t{3}));
    // These three members throw instead of ignoring the call, so a caller can't believe that a
    // range or filter took effect.
    EXPECT_THROW(board->userScope(), lang::NotImplementedException);
    EXPECT_THROW(board->SetRange({1, 10}), lang::NotImplementedException);
    EXPECT_THROW(board->SetUserFilter({"a"}), lang::NotImplementedException);
}

// Without a social object, each of the three calls still answers its callback with false and logs
// one message of its own. A caller waiting for an answer is never left without one.
TEST_F(LeaderboardTest, BoardsAndScoresWithoutASocialObjectFail) {
    LeaderboardGpgs board(nullptr);
    testing::Reports<bool> reports;
    lang::LogCapture log;
    board.LoadScores(reports.Callback());
    board.LoadLocalUserScore(reports.Callback());
    ScoreGpgs score("board", NativeScore{}, nullptr);
    score.ReportScore(reports.Callback());
    EXPECT_EQ(reports.Values(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(log.Count("Error: can't load scores!"), 1u);
    EXPECT_EQ(log.Count("Error: can't load local user scores!"), 1u);
    EXPECT_EQ(log.Count("Can't report score!!!"), 1u);
}

// Nothing is scripted: a score of 400 is submitted and then read back. It lands between the
// entries of 700 and 100, so it is row index 1 and rank 2 of 3.
TEST_F(LeaderboardTest, ScoresReachTheDesktopsBoards) {
    SignIn();
    Device().SocialGPGS().SetBoardEntries("board", {{"rival", 700, 0}, {"low", 100, 0}});
    auto board = Board(LeaderboardType::Top);
    // Replaces the Week scope that Board() gives, and has to come before the load that sends it.
    board->SetTimeScope(ScoreTimeScope::AllTime);
    testing::Reports<bool> submitted;
    ScoreGpgs mine("board", NativeScore{}, social_);
    mine.SetValue(400);
    mine.ReportScore(submitted.Callback());
    Idle();
    EXPECT_EQ(submitted.Values(), (std::vector<bool>{true}));
    auto call = Runtime().CallsTo("QroSocialGPGSSubmitScore").at(0);
    // The value travels as a 64-bit integer and comes first, ahead of the board id.
    EXPECT_EQ(call.args.at(0), JavaValue(int64_t{400}));
    EXPECT_EQ(call.args.at(1), JavaValue("board"));
    EXPECT_EQ(Load(board), (std::vector<bool>{true}));
    ASSERT_TRUE(board->scores());
    ASSERT_EQ(board->scores()->size(), 3u);
    EXPECT_EQ(board->scores()->at(1)->userID(), "desktop-player");
    ASSERT_TRUE(board->localUserScore());
    EXPECT_EQ(board->localUserScore()->rank(), 2);
    EXPECT_EQ(board->localUserScore()->value(), 400);
}

TEST(NativeScoreTest, TextForm) {
    // The values follow the order of the fields: score, timestampMillis, displayScore, playerId
    // and rank. All differ, so a swapped pair would show in the text.
    NativeScore s{5, 7, "five", "p", 2};
    EXPECT_EQ(s.ToString(),
              "[NativeScore] score=5, timestampMillis=7, displayScore=five, playerId=p, rank=2.");
}

}  // namespace
}  // namespace framework
