/*
 * Guards a user's name and id with one mutex. The getters return copies made under the lock, so a
 * text already handed out survives a later SetNameAndId.
 */
#include "framework/social/UserProfileGpgs.h"

namespace framework {

UserProfileGpgs::UserProfileGpgs(const NativeUserProfile& profile)
    : userName_(profile.displayName), id_(profile.id) {}

std::string UserProfileGpgs::userName() const {
    std::lock_guard lock(mutex_);
    return userName_;
}

std::string UserProfileGpgs::id() const {
    std::lock_guard lock(mutex_);
    return id_;
}

void UserProfileGpgs::SetNameAndId(std::string userName, std::string id) {
    std::lock_guard lock(mutex_);
    userName_ = std::move(userName);
    id_ = std::move(id);
}

}  // namespace framework
