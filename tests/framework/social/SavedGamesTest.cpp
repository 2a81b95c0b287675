/*
 * Drives SavedGamesGpgs against the test Java runtime and checks which calls reach the Java side,
 * what the load and save handlers hear, and what the local map holds afterwards. Setters and
 * getters work on that map at once and need no sign-in. Saves and loads need a signed-in player
 * and a finished Initialize, and their answers come back on the Java thread, so the tests call
 * Idle before they look at the reports. DeliverLoad leaves the device out and feeds the load
 * listener a text of the test's choice.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/social/SavedGamesGpgs.h"
#include "tests/framework/social/SocialFixture.h"

namespace framework {
namespace {

using android::JavaValue;

// The registered handlers hold the addresses of loads_ and saves_, so no callback may run once the
// fixture's members are gone.
class SavedGamesTest : public testing::SocialTest {
  protected:
    SavedGamesTest() {
        MakeSocial();
        // SavedGamesGpgs is built over social_, so MakeSocial has to come first. The handlers go
        // in before Initialize, so they are in place for the first outcome.
        saved_ = std::make_shared<SavedGamesGpgs>(social_);
        saved_->AddOnProgressLoad(ISavedGamesGpgs::ProgressHandler(loads_.Callback()));
        saved_->AddOnProgressSaved(ISavedGamesGpgs::ProgressHandler(saves_.Callback()));
    }
    /// Outcomes still queued on the Java thread reach the reports before they go.
    ~SavedGamesTest() override { Idle(); }
    /// Signed in with the permissions, initialised.
    void Ready() {
        SignInForSavedGames();
        // The player is already signed in here, so Initialize finishes before it returns and needs
        // no Idle. A failed ASSERT ends Ready but not the test that called it.
        saved_->Initialize();
        ASSERT_TRUE(saved_->IsAuthenticated());
    }
    /// The loaded listener the saved games gave the Java side, called with `text` on the Java thread.
    void DeliverLoad(android::JavaString text) {
        // The listener is dug out of the recorded registration call, so this works after
        // Initialize and before a ClearCalls. Argument 1 of the latest registration is the proxy
        // that takes loaded texts.
        auto calls = Runtime().CallsTo("QroSavedGamesGPGSSetCallbacks");
        ASSERT_FALSE(calls.empty());
        Runtime().PostProxyCall(calls.back().args.at(1).AsProxy(), "OnCallback",
                                {JavaValue(std::move(text))});
        Idle();
    }
    /// The texts sent to be saved, in order.
    std::vector<std::string> Sent() {
        std::vector<std::string> texts;
        // A null text shows up as (null), which keeps it apart from an empty one.
        for (const auto& call : Runtime().CallsTo("QroSavedGamesGPGSSaveGameProgress"))
            texts.push_back(call.args.at(0).AsString().value_or("(null)"));
        return texts;
    }
    void SaveAndReload() {
        saved_->Save();
        // The save has to be answered before the load is asked for, or the load could run before
        // the text is stored.
        Idle();
        saved_->LoadGameProgress();
        Idle();
    }

    std::shared_ptr<SavedGamesGpgs> saved_;
    testing::Reports<bool> loads_;
    testing::Reports<bool> saves_;
};

// The player is signed in with the permission, so the missing Initialize is the one thing that
// holds the calls back.
TEST_F(SavedGamesTest, NothingIsSentBeforeInitialize) {
    SignInForSavedGames();
    saved_->SetInt("level", 3);
    saved_->Save();
    saved_->LoadGameProgress();
    saved_->DeleteGameProgress();
    saved_->SetString("name", "x", true);
    Idle();
    EXPECT_FALSE(saved_->IsAuthenticated());
    EXPECT_EQ(saved_->GetInt("level"), 3);  // the local map works
    EXPECT_EQ(saved_->GetString("name"), "x");
    // Looks at the class and not at method names, so a call to the saved-games class fails the
    // test whatever its name, while the sign-in's calls to other classes are let through.
    for (const auto& call : Runtime().Calls()) EXPECT_NE(call.className, SavedGamesClass) << call.name;
    EXPECT_TRUE(loads_.Values().empty());
    EXPECT_TRUE(saves_.Values().empty());
}

TEST_F(SavedGamesTest, NothingIsSentWhenSignedOut) {
    Ready();
    social_->SignOut();
    // Drops the calls Ready made, so the counts below cover the signed-out part alone.
    Runtime().ClearCalls();
    saved_->SetInt("level", 3, true);
    saved_->LoadGameProgress();
    saved_->DeleteGameProgress();
    Idle();
    EXPECT_EQ(CallCount("QroSavedGamesGPGSSaveGameProgress") +
                  CallCount("QroSavedGamesGPGSLoadGameProgress") +
                  CallCount("QroSavedGamesGPGSDeleteGameProgress"),
              0u);
    // A save that is held back reports nothing at all, not even false.
    EXPECT_TRUE(saves_.Values().empty());
}

// The device would accept a sign-in, but nobody has signed in yet. Initialize tries Init, finds no
// player, authenticates, and runs Init again once the answer is in; the listeners are registered
// after that second Init.
TEST_F(SavedGamesTest, InitializeSignsInFirstWhenNeeded) {
    Device().LocalUserGPGS().SetSignInAnswer(true);
    lang::LogCapture log;
    saved_->Initialize();
    Idle();
    EXPECT_EQ(CallCount("QroSavedGamesGPGSInit"), 2u);  // once before the sign-in, once after
    EXPECT_EQ(CallCount("QroLocalUserGPGSAuthenticate"), 1u);
    EXPECT_EQ(CallCount("QroSavedGamesGPGSSetCallbacks"), 1u);
    EXPECT_TRUE(log.Contains("Try authenticate for initialize SavedGamesGpgs"));
    EXPECT_TRUE(log.Contains("SavedGamesGpgs initialized."));
    // A repeated Initialize makes no further Init call, so the count stays at 2.
    saved_->Initialize();
    EXPECT_EQ(CallCount("QroSavedGamesGPGSInit"), 2u);
}

// No sign-in answer is set, so the device refuses. A later sign-in by another route does not
// finish the initialisation: IsAuthenticated stays false until Initialize is called again.
TEST_F(SavedGamesTest, AFailedSignInLeavesItUninitialised) {
    saved_->Initialize();
    Idle();
    EXPECT_EQ(CallCount("QroSavedGamesGPGSInit"), 1u);
    EXPECT_EQ(CallCount("QroSavedGamesGPGSSetCallbacks"), 0u);
    SignInForSavedGames();
    EXPECT_FALSE(saved_->IsAuthenticated());
}

// Keys come out in the order they were first set. A whole float keeps its ".0", so 1.0f is written
// as 1.0 and not as 1, and 0.1f is written in its short float form rather than as the longer
// double 0.10000000149.
TEST_F(SavedGamesTest, TheDocumentWritesEachKind) {
    saved_->SetBool("b", true);
    saved_->SetInt("i", 5);
    saved_->SetFloat("f", 1.5f);
    saved_->SetFloat("whole", 1.0f);
    saved_->SetFloat("tenth", 0.1f);
    saved_->SetDouble("d", 2.25);
    saved_->SetDateTime("t", lang::DateTime(2024, 3, 4, 5, 6, 7, lang::DateTimeKind::Utc));
    saved_->SetString("s", "text");
    saved_->SetInt("i", 6);  // replacing keeps the first place
    EXPECT_EQ(
        saved_->DocumentText(),
        R"({"b":true,"i":6,"f":1.5,"whole":1.0,"tenth":0.1,"d":2.25,"t":"2024-03-04T05:06:07Z","s":"text"})");
}

TEST_F(SavedGamesTest, NumbersAndStringsRoundTrip) {
    Ready();
    saved_->SetInt("int", 5);
    saved_->SetFloat("float", 1.5f);
    saved_->SetFloat("even", 2.5f);
    saved_->SetDouble("double", 0.1);
    saved_->SetBool("bool", true);
    saved_->SetString("date-like", "2024-01-02T03:04:05Z");
    saved_->SetString("digits", "007");
    saved_->SetString("empty", "");
    saved_->SetDateTime("when", lang::DateTime(2020, 5, 6, 7, 8, 9, lang::DateTimeKind::Utc));
    // After this the reads below see values that went out as JSON text and were parsed again.
    SaveAndReload();
    EXPECT_EQ(saves_.Values(), (std::vector<bool>{true}));
    EXPECT_EQ(loads_.Values(), (std::vector<bool>{true}));
    EXPECT_TRUE(saved_->IsLoaded());
    EXPECT_EQ(saved_->GetInt("int"), 5);
    EXPECT_EQ(saved_->GetFloat("int"), 5.0f);
    EXPECT_EQ(saved_->GetFloat("float"), 1.5f);
    // 1.5 lies halfway between 1 and 2 and becomes 2, while 2.5 on the next line also becomes 2.
    // Cutting off the fraction would give 1 here, and rounding halves up would give 3 there.
    EXPECT_EQ(saved_->GetInt("float"), 2);
    EXPECT_EQ(saved_->GetInt("even"), 2);  // ties to even
    EXPECT_EQ(saved_->GetDouble("double"), 0.1);
    EXPECT_TRUE(saved_->GetBool("bool"));
    EXPECT_EQ(saved_->GetInt("bool"), 1);
    EXPECT_EQ(saved_->GetString("int"), "5");
    EXPECT_EQ(saved_->GetString("date-like"), "2024-01-02T03:04:05Z");  // a text stays a text
    EXPECT_EQ(saved_->GetString("digits"), "007");
    // Text is not parsed as a number, even if it is all digits, so the default -1 comes back and
    // not 7.
    EXPECT_EQ(saved_->GetInt("digits", -1), -1);
    // A stored empty text is a value, so the default is not used.
    EXPECT_EQ(saved_->GetString("empty", "default"), "");
    EXPECT_EQ(saved_->GetDateTime("when"), lang::DateTime(2020, 5, 6, 7, 8, 9, lang::DateTimeKind::Utc));
    EXPECT_EQ(saved_->GetDateTime("digits", lang::DateTime(2001, 1, 1)), lang::DateTime(2001, 1, 1));
    EXPECT_EQ(saved_->GetString("missing", "fallback"), "fallback");
    // The file in the data directory holds what was sent.
    EXPECT_EQ(Device().SavedGamesGPGS().SavedText(), Sent().at(0));
}

// A date read as a number, or a number read as a date, throws, whereas a text read as either gives
// the default. These reads need no sign-in, because they touch the local map alone.
TEST_F(SavedGamesTest, ReadsThatCannotConvert) {
    saved_->SetDateTime("when", lang::DateTime(2020, 5, 6));
    saved_->SetInt("big", 0);
    EXPECT_THROW(saved_->GetInt("when"), lang::InvalidCastException);
    EXPECT_THROW(saved_->GetDateTime("big"), lang::InvalidCastException);
    EXPECT_EQ(saved_->GetString("when"), lang::DateTime(2020, 5, 6).ToString());
    saved_->SetDouble("huge", 1e20);
    // 1e20 lies beyond even a 64-bit integer, whose maximum is about 9.2e18, so the read throws
    // instead of returning a cut-off number.
    EXPECT_THROW(saved_->GetInt("huge"), lang::OverflowException);
}

TEST_F(SavedGamesTest, NestedValuesReadAsTheDefaultAndAreSavedBack) {
    Ready();
    DeliverLoad(R"({"nested": {"a": 1}, "list": [1, 2], "none": null, "n": 3})");
    EXPECT_EQ(loads_.Values(), (std::vector<bool>{true}));
    // Asked with both defaults, because a fixed answer of false or true would pass one of the two
    // checks.
    EXPECT_FALSE(saved_->GetBool("nested", false));
    EXPECT_TRUE(saved_->GetBool("nested", true));
    EXPECT_EQ(saved_->GetInt("list", 9), 9);
    EXPECT_EQ(saved_->GetString("none", "d"), "d");
    // A null entry still counts as a key, although reading it gives the default.
    EXPECT_TRUE(saved_->HasKey("none"));
    EXPECT_EQ(saved_->DocumentText(), R"({"nested":{"a":1},"list":[1,2],"none":null,"n":3})");
}

// The loaded flag turns true after the handlers have run. A handler has to take the outcome from
// its argument, since IsLoaded still says false inside it.
TEST_F(SavedGamesTest, HandlersOfASuccessfulLoadStillSeeItUnloaded) {
    Ready();
    std::vector<bool> seen;
    saved_->AddOnProgressLoad(
        ISavedGamesGpgs::ProgressHandler([&](bool) { seen.push_back(saved_->IsLoaded()); }));
    DeliverLoad(R"({"a": 1})");
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_TRUE(saved_->IsLoaded());
}

TEST_F(SavedGamesTest, AFailedSaveKeepsTheLocalMapAndReportsIt) {
    Ready();
    saved_->SetInt("coins", 10);
    saved_->Save();
    Idle();
    saved_->LoadGameProgress();
    Idle();
    ASSERT_TRUE(saved_->IsLoaded());
    // Leaves the load made above out of the count further down.
    Runtime().ClearCalls();
    Device().SavedGamesGPGS().SetWriteFails(true);
    saved_->SetInt("coins", 25, true);
    Idle();
    // The first true comes from the save that set the test up, the false from the write that
    // failed.
    EXPECT_EQ(saves_.Values(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(saved_->IsLoaded());
    EXPECT_EQ(CallCount("QroSavedGamesGPGSLoadGameProgress"), 0u);  // no reload over the local changes
    EXPECT_EQ(saved_->GetInt("coins"), 25);
    Device().SavedGamesGPGS().SetWriteFails(false);
    saved_->Save();
    Idle();
    // The next save sends the whole map again, so the change from the failed save reaches the
    // device.
    EXPECT_EQ(Sent().back(), R"({"coins":25})");
    EXPECT_EQ(Device().SavedGamesGPGS().SavedText(), R"({"coins":25})");
}

TEST_F(SavedGamesTest, AFailedOrEmptyLoadKeepsTheLocalMap) {
    Ready();
    saved_->SetInt("coins", 10);
    saved_->SetString("name", "Ann");
    DeliverLoad(R"({"coins": 4})");
    ASSERT_TRUE(saved_->IsLoaded());
    // The map now reads {"coins":4,"name":"Ann"}: the loaded 4 has replaced the local 10. Each bad
    // text below must leave exactly this behind.
    saved_->SetString("name", "Ann");
    const std::string before = saved_->DocumentText();
    // Null, empty text, JSON null, a list, a bare text, a cut-off object and a number. A load
    // succeeds with a JSON object; these seven all report false and clear the loaded flag.
    for (android::JavaString text :
         {android::JavaString(), android::JavaString(""), android::JavaString("null"),
          android::JavaString("[1, 2]"), android::JavaString("\"text\""), android::JavaString("{\"coins\": "),
          android::JavaString("17")}) {
        SCOPED_TRACE(text.value_or("(null)"));
        DeliverLoad(text);
        EXPECT_EQ(loads_.Values().back(), false);
        EXPECT_FALSE(saved_->IsLoaded());
        EXPECT_EQ(saved_->DocumentText(), before);
    }
    // Must come after the last DeliverLoad, which finds its listener among the recorded calls.
    Runtime().ClearCalls();
    saved_->Save();
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"coins":4,"name":"Ann"})"}));
}

// Nothing has been saved on this device, so the load reports false and the local coins stay at 1.
TEST_F(SavedGamesTest, TheDesktopsFirstLoadHasNoDocument) {
    Ready();
    saved_->SetInt("coins", 1);
    saved_->LoadGameProgress();
    Idle();
    EXPECT_EQ(loads_.Values(), (std::vector<bool>{false}));
    EXPECT_EQ(saved_->GetInt("coins"), 1);
}

// Deleting a missing key or emptying an empty map sends nothing. With a and b set, DeleteKey sends
// {"b":2} and DeleteAll sends {}, both without a call to Save.
TEST_F(SavedGamesTest, DeletingSavesOnlyWhenSomethingWentAway) {
    Ready();
    saved_->DeleteKey("missing");
    saved_->DeleteAll();
    EXPECT_TRUE(Sent().empty());
    saved_->SetInt("a", 1);
    saved_->SetInt("b", 2);
    saved_->DeleteKey("a");
    EXPECT_FALSE(saved_->HasKey("a"));
    saved_->DeleteAll();
    EXPECT_FALSE(saved_->HasKey("b"));
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"b":2})", "{}"}));
}

TEST_F(SavedGamesTest, DeletingTheCloudCopyKeepsTheLocalMap) {
    Ready();
    saved_->SetInt("a", 1, true);
    Idle();
    ASSERT_TRUE(Device().SavedGamesGPGS().SavedText());
    saved_->DeleteGameProgress();
    // The device's copy is gone as soon as the call returns, so no Idle is needed here.
    EXPECT_FALSE(Device().SavedGamesGPGS().SavedText());
    EXPECT_EQ(saved_->GetInt("a"), 1);
}

// The same handler object is given to add and remove. The fixture's own handler still hears the
// save, so the removal took out just the one named.
TEST_F(SavedGamesTest, RemovedHandlersHearNothing) {
    Ready();
    testing::Reports<bool> extra;
    ISavedGamesGpgs::ProgressHandler handler(extra.Callback());
    saved_->AddOnProgressSaved(handler);
    saved_->RemoveOnProgressSaved(handler);
    saved_->Save();
    Idle();
    EXPECT_TRUE(extra.Values().empty());
    EXPECT_EQ(saves_.Values(), (std::vector<bool>{true}));
}

}  // namespace
}  // namespace framework
