// A plain player's headless session from an empty data directory (--autoplay --levels 10): through the
// consent window, the story and ten level results. What the session left is then read back as the next start
// reads it: the player's record from the preference store and the vendors' outboxes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "framework/util/StaticState.h"
#include "game/core/profile/Player.h"
#include "platform/engine/storage/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty text, so a missing outbox shows up as a count of
// zero and not as an error of its own.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lines holding every one of `parts` (plain text: GCC 12 warns inside std::regex when optimising).
int Count(const std::string& text, std::initializer_list<std::string_view> parts) {
    // Counts lines, not occurrences: a line that holds a part twice adds one. The parts may stand
    // in any order within the line.
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        bool all = true;
        for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
        count += all ? 1 : 0;
    }
    return count;
}

fs::path Data() {
    return fs::path(GAME_TEST_OUTPUT_DIR) / "autoplay-data";
}
fs::path Log() {
    return fs::path(GAME_TEST_OUTPUT_DIR) / "autoplay.log";
}
// Each outbox is read as one event per line, which is what lets Count serve as an event counter.
std::string Outbox(const std::string& vendor) {
    return ReadFile(Data() / "outbox" / (vendor + ".jsonl"));
}

// One session serves every check (it takes a while), so this is one case in three parts.
TEST(AutoplaySessionTest, TenLevelsFromAFreshInstallation) {
    // Leftovers of an earlier run would make this a returning player, without the consent window
    // and the story checked below. A directory that does not exist is no error here.
    fs::remove_all(Data());
    // The seed and the clock are fixed to keep runs comparable. Paths are quoted in case they
    // contain spaces, and the error stream joins the log so that both can be searched together.
    const std::string command = std::string("\"") + GAME_APP +
                                "\" --headless --autoplay --levels 10 --seed 5" +
                                " --now 2026-03-01T09:00:00Z --assets \"" + GAME_PROJECT_ASSETS +
                                "\" --data-dir \"" + Data().string() + "\" > \"" + Log().string() + "\" 2>&1";
    // A non-zero exit code is turned into an empty log. The assertion then ends the test before
    // the later parts run, and prints whatever the session managed to write.
    const std::string log = (std::system(command.c_str()) == 0) ? ReadFile(Log()) : std::string();
    ASSERT_FALSE(log.empty()) << "the session failed:\n" << ReadFile(Log());

    const std::string metrica = Outbox("appmetrica");
    // Both parts must be on the same line, so a result is counted only within its own level_finish
    // event. These two totals are used again for the saved record and the event checks.
    const int wins = Count(metrica, {"\"level_finish\"", "\"result\":\"win\""});
    const int losses = Count(metrica, {"\"level_finish\"", "\"result\":\"lose\""});
    {
        SCOPED_TRACE("the log: consent, story, results and the menu after each");
        EXPECT_EQ(Count(log, {"Showing the consent window"}), 1);
        EXPECT_EQ(Count(log, {"screen: Game.Story shown"}), 1) << "the story of a first start";
        EXPECT_TRUE(log.find("autoplay: Done after 10 level results") != std::string::npos);
        EXPECT_GE(Count(log, {"screen: Game.UIPlayerMenu shown"}), 10) << "every result leads to the menu";
        EXPECT_EQ(Count(log, {"[Error] app:"}), 0);
    }
    {
        SCOPED_TRACE("the saved record, read back as the next start reads it");
        // The session ran as a separate process, so its record is reached only through the data
        // directory. State held by this process is cleared first, then the preferences are opened
        // there before any Player call reads them.
        framework::StaticState::ResetAll();
        engine::PlayerPrefs::Open(Data());
        EXPECT_GE(wins, 1) << "levels were won";
        EXPECT_GE(losses, 1) << "levels were lost (the first boss outlasts a plain player's ammunition)";
        // Ties two independent outputs together: with 7 wins and 3 losses in the outbox, the saved
        // level must be 7.
        EXPECT_EQ(game::Player::Level(), static_cast<uint32_t>(wins))
            << "each win, and only a win, is a level up";
        // Any one sign of spending is enough: a current weapon other than index 0, or a damage or
        // ammunition level above 0 on some weapon.
        bool spent = game::Player::CurrentWeapon() != 0;
        for (int weapon = 0; weapon < game::Player::GetWeaponsCount(); ++weapon)
            spent =
                spent || game::Player::GetDamageLevel(weapon) > 0 || game::Player::GetAmmoLevel(weapon) > 0;
        EXPECT_TRUE(spent) << "coins bought an upgrade or a weapon";
        EXPECT_GT(game::Player::Coins(), 0.0f) << "coins were earned";
        // Closed before the reset, so that tests which follow in this process do not start with
        // this session's preferences open.
        engine::PlayerPrefs::Close();
        framework::StaticState::ResetAll();
    }
    {
        SCOPED_TRACE("the outboxes: the session's events");
        EXPECT_GE(Count(metrica, {"\"level_start\""}), 10);
        EXPECT_GE(wins + losses, 10) << "every level ends in a win or a loss";
        const std::string engine = Outbox("engineanalytics");
        // The two events are alternatives, so their sum must be exactly 1. The check holds whether
        // or not the machine running the test is online.
        EXPECT_EQ(
            Count(engine, {"\"session_start_internet\""}) + Count(engine, {"\"session_start_nointernet\""}),
            1);
        EXPECT_GE(Count(engine, {"\"match_finish\""}), 9);
        EXPECT_GE(Count(engine, {"\"spend_ingame_currency\""}), 1);
        const std::string firebase = Outbox("firebase");
        // An exact count, unlike the lower bounds around it: a second fetch event in the session
        // would fail here.
        EXPECT_EQ(Count(firebase, {"\"appsflyer_id_did_fetch\""}), 1);
        EXPECT_GE(Count(firebase, {"\"total_spend_coins\""}), 1);
    }
}

}  // namespace
