/*
 * Connects the background event to Save and handles a remote progress record handed to StartWork.
 * StartWork either offers the remote record in a dialog or falls through to Save, and Save stops
 * at the login check before any record is built. Initialize and ResetStatics form a pair around
 * one atomic flag, which keeps the background handler subscribed at most once.
 */
#include "game/shell/cloud/CloudProgress.h"

#include <atomic>

#include "framework/android/QroApplicationStateRegister.h"
#include "framework/android/ReachabilityHandler.h"
#include "framework/json/JsonConvert.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "game/shell/screens/UILoader.h"
#include "game/shell/screens/UIProgressDialog.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"

namespace game {

bool CloudProgress::IsBlockedByInterstitial = false;
bool CloudProgress::IsLoginInProcess = false;

namespace {

std::atomic<bool> g_initialized{false};

}  // namespace

bool CloudProgress::IsSynchronizeEnabled() {
    return framework::CustomPlayerPrefs::GetBool(IS_SYNCHRONIZE_ENABLED, true);
}

void CloudProgress::SetIsSynchronizeEnabled(bool value) {
    framework::CustomPlayerPrefs::SetBool(IS_SYNCHRONIZE_ENABLED, value);
}

void CloudProgress::Initialize() {
    // The exchange tests and sets in one step, so of two calls only the first subscribes. After
    // ResetStatics a new call subscribes again.
    if (g_initialized.exchange(true)) return;
    framework::StaticState::Register(&CloudProgress::ResetStatics);
    framework::QroApplicationStateRegister::AddOnApplicationEnteredBackground(
        &CloudProgress::OnApplicationEnteredBackground);
}

void CloudProgress::ResetStatics() {
    // The handler is removed only if Initialize had added it; the two status flags are cleared
    // either way.
    if (g_initialized.exchange(false))
        framework::QroApplicationStateRegister::RemoveOnApplicationEnteredBackground(
            &CloudProgress::OnApplicationEnteredBackground);
    IsBlockedByInterstitial = false;
    IsLoginInProcess = false;
}

void CloudProgress::OnApplicationEnteredBackground(bool enteredBackground) {
    // Leaving the background also arrives here, with false, and saves nothing.
    if (enteredBackground) Save();
}

void CloudProgress::TryShowRestoreProgress() {
    if (!IsUserLoggedIn()) {
        (void)IsSynchronizeEnabled();
        return;
    }
}

void CloudProgress::LoginFacebook(std::function<void()> callback) {
    // Set before the callback runs, so the callback already sees the login as running. Nothing in
    // this function clears it.
    IsLoginInProcess = true;
    if (UILoader* loader = UILoader::Template.Instance()) loader->Show();
    if (callback) callback();
}

void CloudProgress::Save() {
    (void)framework::ReachabilityHandler::Instance().GetNetworkStatus();
    if (!IsUserLoggedIn()) return;
    services::FirebaseAnalyticsServiceImplementor::SetUserData(
        framework::Tarnel::JsonConvert::SerializeObject(BuildRecord(nullptr)), nullptr);
}

void CloudProgress::StartWork(const std::string& remoteData) {
    if (!remoteData.empty()) {
        Data remote;
        try {
            // Parsing throws on unreadable text; the handler logs it and treats the record as
            // absent by going to Save.
            remote = framework::Tarnel::JsonConvert::DeserializeObject<Data>(remoteData);
        } catch (const std::exception& error) {
            framework::CustomDebug::LogError(
                std::string("Cloud progress: the remote record is unreadable: ") + error.what());
            Save();
            return;
        }
        if (Player::IsBetterCurrent(remote.Player)) {
            if (IsSynchronizeEnabled())
                if (UILoadProgress* dialog = UILoadProgress::Template.Instance()) dialog->Show(remote);
            // Returns without Save even when synchronisation is off or there is no dialog, so a
            // better remote record is not answered with a save of the local one.
            return;
        }
    }
    Save();
}

CloudProgress::Data CloudProgress::BuildRecord(const Data* remote) {
    Data record;
    record.Player = Player::GetPrefs();
    record.Tutorial = TutorialManager::GetPrefs();
    // Save passes null, so its record would carry an empty IDFA list.
    if (remote) record.IDFA = remote->IDFA;
    return record;
}

void DescribeType(lang::TypeBuilder<CloudProgress::Data>& t) {
    using D = CloudProgress::Data;
    // These strings are the record's JSON member names, so changing one or their order changes the
    // stored format.
    t.Named("Game.CloudProgress+Data")
        .Field("Player", &D::Player)
        .Field("Tutorial", &D::Tutorial)
        .Field("IDFA", &D::IDFA);
}

}  // namespace game
