#pragma once
// The game's own A/B record and the two game-side settings read from it. Start-up stores the record and marks
// the tests initialised; before that every read gets a fresh record with the defaults (and a debug error).
// SendTestRemote reports the two settings once per install to the Firebase analytics back-end. Main thread.

#include <memory>

#include "game/core/abtest/InGameAbTestData.h"

namespace game {

class ABTest {
  public:
    static constexpr const char* NameAutotap = "autotap";
    static constexpr const char* NameAutotapTrue = "true";
    static constexpr const char* NameAutotapFalse = "false";
    static constexpr const char* NameDifficulty = "difficulty";
    static constexpr const char* NameDifficultyNormal = "normal";
    static constexpr const char* NameDifficultyEasy = "easy";
    static constexpr const char* EventTestRemote = "ab_test_remote";
    static constexpr const char* PrefsSendTestRemote = "ABTestSendTestRemote";

    /// The game's record once the tests are initialised; before, a new default record on every call.
    static std::shared_ptr<game::InGameAbTestData> GetInGameAbTestData();
    static void SetInGameAbTestData(std::shared_ptr<game::InGameAbTestData> data);
    static bool IsAbTestsInitialized();
    static void SetIsAbTestsInitialized(bool value);

    /// `autotap` is "true": every weapon fires automatically.
    static bool AutotapTrue();
    /// `difficulty` is "easy": the easy level table.
    static bool DifficultyEasy();

    /// Sends "ab_test_remote" with "autotap" and "difficulty" to the Firebase back-end through the analytics
    /// manager's typed send, once per install (the flag "ABTestSendTestRemote"). While the analytics manager
    /// or the Firebase back-end's type is not there, nothing is sent and the flag stays unset, so a later
    /// menu sends it.
    static void SendTestRemote();

  private:
    static void ResetStatics();
};

}  // namespace game
