#pragma once
// A user known by name and id. The fields are guarded: a sign-in completion writes them on the Java thread
// while other threads read them.
#include <mutex>
#include <string>

#include "framework/social/IUserProfileGpgs.h"
#include "framework/social/NativeUserProfile.h"

namespace framework {

class UserProfileGpgs : public virtual IUserProfileGpgs {
  public:
    UserProfileGpgs() = default;
    /// `userName` from the profile's display name, `id` from its id.
    explicit UserProfileGpgs(const NativeUserProfile& profile);

    std::string userName() const override;
    std::string id() const override;
    /// False.
    bool isFriend() const override { return false; }
    /// Online.
    UserPresence state() const override { return UserPresence::Online; }
    /// None.
    std::shared_ptr<engine::Texture2D> image() const override { return nullptr; }

  protected:
    /// Sets both fields together, so a reader never sees one without the other.
    void SetNameAndId(std::string userName, std::string id);

  private:
    mutable std::mutex mutex_;
    std::string userName_;
    std::string id_;
};

}  // namespace framework
