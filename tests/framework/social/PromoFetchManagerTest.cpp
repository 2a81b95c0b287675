/*
 * Checks how QroPromoFetchManager picks the next promo link for a placement and remembers which
 * links were opened. Units come from a JSON asset read by Initialize(), and the opened flags live
 * in the player prefs under the link itself. Asking for the active unit gives the first unopened
 * link of the placement; visiting it as opened moves on to the next. When all are opened, the
 * flags of that placement are cleared and the round starts again. A last test runs the project's
 * own asset through the same steps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/social/QroPromoFetchManager.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework {
namespace {

// The links double as prefs keys, so they must match the addresses in the JSON texts below
// character for character.
constexpr const char* A = "https://social.example/a";
constexpr const char* B = "https://social.example/b";
constexpr const char* C = "https://social.example/c";
constexpr const char* D = "https://social.example/d";

// Gives each test its own prefs store and helpers to set up units and act as the player.
class PromoFetchManagerTest : public testing::EngineFrameworkTest {
  protected:
    // The prefs must be open before any flag is read or written. They sit under the test's own
    // asset folder, and the destructor closes them again.
    PromoFetchManagerTest() { engine::PlayerPrefs::Open(Assets().Root() / "prefs"); }
    ~PromoFetchManagerTest() override { engine::PlayerPrefs::Close(); }

    /// The settings asset with these units, then the manager over it.
    void Configure(const std::string& unitsJson) {
        // The asset has to be in place before Initialize(), which reads the units from it.
        Assets().Write("Settings/PromoFetchUnits.json", R"({"promoUnits": )" + unitsJson + "}");
        QroPromoFetchManager::Initialize();
    }
    /// Offers a link for the placement and, when `open`, the player opens it.
    static std::string Offer(std::string_view placement, bool open) {
        // The link is copied before the visit, because opening it changes which unit comes next.
        std::string link = QroPromoFetchManager::PromoFetcherActiveUnit(placement).promoURL;
        QroPromoFetchManager::VisitActiveUnit(open ? QroPromoVisitType::Opened : QroPromoVisitType::Skipped,
                                              placement);
        return link;
    }
};

// The JSON mixes enum names and numbers on purpose, since both forms are accepted. The units of
// the other placement are listed in between, and the order within a placement must still hold.
TEST_F(PromoFetchManagerTest, LinksAreOfferedInOrderUntilOpenedAndStartOverOnceAllAre) {
    Configure(
        R"([{"promoURL": "https://social.example/a", "promoType": "Like", "placement": "PeriodicalShow"},
                  {"promoURL": "https://social.example/d", "promoType": 2, "placement": "ElementOpen"},
                  {"promoURL": "https://social.example/b", "promoType": "Comment", "placement": 0},
                  {"promoURL": "https://social.example/c", "promoType": "Subscription", "placement": "PeriodicalShow"}])");
    // A and D start as opened, so the first offer for periodical_show has to pass over A and give
    // B.
    CustomPlayerPrefs::SetBool(A, true);
    CustomPlayerPrefs::SetBool(D, true);

    QroPromoFetcherUnit unit = QroPromoFetchManager::PromoFetcherActiveUnit("periodical_show");
    EXPECT_EQ(unit.promoURL, B);
    EXPECT_EQ(unit.promoType, QroPromoType::Comment);
    EXPECT_EQ(Offer("periodical_show", false), B) << "skipping keeps the link";
    EXPECT_EQ(Offer("periodical_show", true), B);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(B), 1) << "the flag is a boolean under the link itself";
    EXPECT_EQ(Offer("periodical_show", true), C);

    // Every link of the placement is opened: its flags are cleared and the first comes again.
    unit = QroPromoFetchManager::PromoFetcherActiveUnit("periodical_show");
    // With A, B and C all opened, this request clears their flags and returns A, so a placement
    // that has links never runs dry.
    EXPECT_EQ(unit.promoURL, A);
    // ActivePromo() gives the unit that was offered last.
    EXPECT_EQ(QroPromoFetchManager::ActivePromo().promoURL, A);
    EXPECT_FALSE(CustomPlayerPrefs::GetBool(B));
    EXPECT_FALSE(CustomPlayerPrefs::GetBool(C));
    EXPECT_TRUE(CustomPlayerPrefs::GetBool(D)) << "the other placement keeps its flags";
}

TEST_F(PromoFetchManagerTest, AnUnknownPlacementNameCountsAsPeriodicalShow) {
    // The ElementOpen unit is listed first, so getting A for "banner" proves a fallback to the
    // PeriodicalShow placement, not to the first unit in the list.
    Configure(R"([{"promoURL": "https://social.example/d", "placement": "ElementOpen"},
                  {"promoURL": "https://social.example/a", "placement": "PeriodicalShow"}])");
    lang::LogCapture log;
    EXPECT_EQ(QroPromoFetchManager::GetPlacementType("banner"), QroPromoPlacementType::PeriodicalShow);
    EXPECT_TRUE(log.Contains("Wrong placement name banner"));
    EXPECT_EQ(QroPromoFetchManager::GetPlacementType("element_open"), QroPromoPlacementType::ElementOpen);
    EXPECT_EQ(Offer("banner", true), A);
    // The fallback applies to visits too: opening under the unknown name marks the PeriodicalShow
    // link.
    EXPECT_TRUE(CustomPlayerPrefs::GetBool(A));
    EXPECT_EQ(Offer("element_open", false), D);
}

// The flag belongs to the link and not to the unit. Opening A in one placement makes the other
// skip its own unit for A and offer B.
TEST_F(PromoFetchManagerTest, UnitsWithTheSameLinkShareOneFlag) {
    Configure(R"([{"promoURL": "https://social.example/a", "placement": "PeriodicalShow"},
                  {"promoURL": "https://social.example/a", "placement": "ElementOpen"},
                  {"promoURL": "https://social.example/b", "placement": "ElementOpen"}])");
    EXPECT_EQ(Offer("periodical_show", true), A);
    EXPECT_EQ(Offer("element_open", false), B);
}

// The unit returned here holds only default values. Its placement reads PeriodicalShow although
// element_open was asked for, so callers should tell by the empty link that there is nothing to
// offer.
TEST_F(PromoFetchManagerTest, APlacementWithoutLinksGivesAnEmptyUnitAndOpeningItMarksNothing) {
    Configure(R"([{"promoURL": "https://social.example/a", "placement": "PeriodicalShow"}])");
    QroPromoFetcherUnit unit = QroPromoFetchManager::PromoFetcherActiveUnit("element_open");
    EXPECT_EQ(unit.promoURL, "");
    EXPECT_EQ(unit.promoType, QroPromoType::Like);
    EXPECT_EQ(unit.placement, QroPromoPlacementType::PeriodicalShow);
    QroPromoFetchManager::VisitActiveUnit(QroPromoVisitType::Opened, "element_open");
    // Opening the empty unit writes no flag, neither under its own link nor under that of the
    // other placement.
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(""));
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(A));
}

// The fixture opens the prefs but doesn't call Initialize(), so the missing units alone cause both
// exceptions.
TEST_F(PromoFetchManagerTest, AskingBeforeInitializeIsAProgrammingError) {
    EXPECT_THROW(QroPromoFetchManager::PromoFetcherActiveUnit(), lang::InvalidOperationException);
    EXPECT_THROW(QroPromoFetchManager::VisitActiveUnit(QroPromoVisitType::Opened),
                 lang::InvalidOperationException);
}

// The shipped links: every placement the game names has one, each an https address the link opener takes.
TEST_F(PromoFetchManagerTest, TheShippedLinksCoverBothPlacements) {
    // Reads from the project's assets folder, not the test's. The text is then copied into the
    // test's assets, where Initialize() looks for it.
    std::ifstream file(std::string(GAME_PROJECT_ASSETS) + "/Settings/PromoFetchUnits.json", std::ios::binary);
    ASSERT_TRUE(file) << "no shipped PromoFetchUnits.json";
    std::stringstream text;
    text << file.rdbuf();
    Assets().Write("Settings/PromoFetchUnits.json", text.str());
    QroPromoFetchManager::Initialize();
    for (std::string_view placement :
         {QroPromoFetchManager::PLACEMENT_PERIODICAL_SHOW, QroPromoFetchManager::PLACEMENT_ELEMENT_OPEN}) {
        SCOPED_TRACE(std::string(placement));
        std::string link = Offer(placement, true);
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // that the link starts with https.
        EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
        // Asked after the first link was opened: a placement with just one link has to clear its
        // flag and offer it again.
        EXPECT_NE(Offer(placement, false), "");
    }
}

}  // namespace
}  // namespace framework
