#pragma once
// The hook for keeping the player's progress in the cloud under a social login. No user is ever logged in
// here, so saving (on entering the background) and the offer of a better remote record reduce to reading
// the network state and the synchronisation setting: no progress leaves the device and none is loaded. What
// the game relies on is the setting "is_synchronize_enabled" (true when absent), two status flags, the login
// step of the settings dialog and the progress record, which the load-progress dialog receives. A team that
// adds the cloud service keeps the record's format and the dialogs.
//
// Main thread, except the background handler, which runs on the thread that delivers the background event
// (the Java thread on leaving) and only reads the network state there.

#include <functional>
#include <string>
#include <vector>

#include "game/core/profile/Player.h"
#include "game/core/tutorial/TutorialManager.h"
#include "platform/lang/Type.h"

namespace game {

class CloudProgress {
  public:
    static constexpr const char* IS_SYNCHRONIZE_ENABLED = "is_synchronize_enabled";

    /// The progress record, as JSON with its members in this order.
    struct Data {
        game::Player::Data Player;
        game::TutorialManager::Data Tutorial;
        std::vector<std::string> IDFA;
    };

    static bool IsSynchronizeEnabled();
    /// Stores the setting without forcing a save.
    static void SetIsSynchronizeEnabled(bool value);
    /// Always false: there is no login here.
    static bool IsUserLoggedIn() { return false; }
    /// Set by the game root while a full-screen interstitial plays; nothing reads it.
    static bool IsBlockedByInterstitial;
    /// Set by LoginFacebook, cleared when the load-progress dialog has gone.
    static bool IsLoginInProcess;

    /// Listens to the background event: entering it saves. Once per process; the root calls it at start.
    static void Initialize();
    /// After the start dialogs and every interstitial: with no logged-in user only reads the setting.
    static void TryShowRestoreProgress();
    /// The settings dialog's login step: marks the login as running, shows the loader, calls `callback` at
    /// once.
    static void LoginFacebook(std::function<void()> callback);
    /// With no logged-in user only reads the network state.
    static void Save();
    /// A downloaded record (nothing downloads one here): a better one is offered for loading while
    /// synchronisation is on; an empty, unreadable or not better one leads to Save.
    static void StartWork(const std::string& remoteData);

    /// The record a logged-in save would send: the current player and tutorial records with the remote
    /// record's IDFA list (empty without one).
    static Data BuildRecord(const Data* remote);

  private:
    static void OnApplicationEnteredBackground(bool enteredBackground);
    static void ResetStatics();
};

/// "Game.CloudProgress+Data": Player, Tutorial, IDFA.
void DescribeType(lang::TypeBuilder<CloudProgress::Data>& t);

}  // namespace game
