#pragma once
// Hands out the game-services objects: on a Google Play build the ones over the makers' Java library
// (built with the QroGPGSSettings asset when there is one), on any other store target the do-nothing
// stand-ins. Built on first use, then the same objects for the whole process. Building calls no Java
// method; only the player's Java class is looked up. Main thread.
#include <memory>

#include "framework/social/ILocalUserGpgs.h"
#include "framework/social/ISavedGamesGpgs.h"
#include "framework/social/ISocialGpgs.h"
#include "host/PlatformInfo.h"

namespace framework {

class GpgsManager {
  public:
    /// A Google Play build whose QroGPGSSettings asset exists (no default one is made) and is switched on.
    static bool IsGpgsAvailable() { return IsGpgsAvailableFor(host::PlatformInfo::AndroidTarget()); }
    static std::shared_ptr<ISocialGpgs> SocialGpgs() { return Instance().socialGpgs_; }
    static std::shared_ptr<ILocalUserGpgs> LocalUserGpgs() { return Instance().localUserGpgs_; }
    static std::shared_ptr<ISavedGamesGpgs> SavedGamesGpgs() { return Instance().savedGamesGpgs_; }

    /// IsGpgsAvailable as a build for `target` answers it.
    static bool IsGpgsAvailableFor(host::AndroidTarget target);
    /// Builds the manager as a build for `target` does, replacing the one built (tests of other targets).
    static void BuildFor(host::AndroidTarget target);

  private:
    explicit GpgsManager(host::AndroidTarget target);
    static GpgsManager& Instance();
    static void ResetStatics();

    std::shared_ptr<ISocialGpgs> socialGpgs_;
    std::shared_ptr<ILocalUserGpgs> localUserGpgs_;
    std::shared_ptr<ISavedGamesGpgs> savedGamesGpgs_;
};

}  // namespace framework
