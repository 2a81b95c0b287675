/*
 * Chooses the game-services objects by store target and keeps them in one static manager. The
 * header's getters reach it through Instance, which builds it on first use; BuildFor replaces it,
 * and a static reset drops it so that the next getter builds a new one.
 */
#include "framework/social/GpgsManager.h"

#include "framework/social/LocalUserGpgs.h"
#include "framework/social/LocalUserGpgsDummy.h"
#include "framework/social/QroGPGSSettings.h"
#include "framework/social/SavedGamesGpgs.h"
#include "framework/social/SavedGamesGpgsDummy.h"
#include "framework/social/SocialGpgs.h"
#include "framework/social/SocialGpgsDummy.h"
#include "framework/util/StaticState.h"

namespace framework {

namespace {

std::unique_ptr<GpgsManager>& Stored() {
    static std::unique_ptr<GpgsManager> instance;
    return instance;
}

}  // namespace

GpgsManager::GpgsManager(host::AndroidTarget target) {
    // The target alone decides here: with the settings asset absent or switched off, Google Play
    // still gets these objects, with null settings in the first case.
    if (target == host::AndroidTarget::GooglePlay) {
        std::shared_ptr<QroGPGSSettings> settings =
            QroGPGSSettings::DoesInstanceExist() ? QroGPGSSettings::Instance() : nullptr;
        auto localUser = std::make_shared<framework::LocalUserGpgs>();
        // The order matters: the social object takes the local user, and the saved games take the
        // social object.
        auto social = std::make_shared<framework::SocialGpgs>(localUser, settings);
        localUserGpgs_ = localUser;
        socialGpgs_ = social;
        savedGamesGpgs_ = std::make_shared<framework::SavedGamesGpgs>(social);
    } else {
        localUserGpgs_ = std::make_shared<LocalUserGpgsDummy>();
        socialGpgs_ = std::make_shared<SocialGpgsDummy>();
        savedGamesGpgs_ = std::make_shared<SavedGamesGpgsDummy>();
    }
}

bool GpgsManager::IsGpgsAvailableFor(host::AndroidTarget target) {
    // Evaluated left to right, so Instance() is asked only once the asset is known to exist.
    return target == host::AndroidTarget::GooglePlay && QroGPGSSettings::DoesInstanceExist() &&
           QroGPGSSettings::Instance()->isGpgsEnabled;
}

void GpgsManager::BuildFor(host::AndroidTarget target) {
    StaticState::Register(&ResetStatics);
    // The new manager is complete before the old one is destroyed; objects handed out earlier live
    // on through their callers' shared pointers.
    Stored().reset(new GpgsManager(target));
}

GpgsManager& GpgsManager::Instance() {
    if (!Stored()) BuildFor(host::PlatformInfo::AndroidTarget());
    return *Stored();
}

void GpgsManager::ResetStatics() {
    Stored().reset();
}

}  // namespace framework
