/*
 * Gives a player profile received from Java its text form and lists its fields for the JSON
 * reader; LocalUserGpgs parses the sign-in profile through this description.
 */
#include "framework/social/NativeUserProfile.h"

namespace framework {

std::string NativeUserProfile::ToString() const {
    return "[NativeUserProfile] id = " + id + ", name = " + name + ", displayName = " + displayName +
           ", title = " + title + ", iconImageUri = " + iconImageUri + ", hiResImageUri = " + hiResImageUri +
           ".";
}

// A field left out here would not be filled from the JSON.
void DescribeType(lang::TypeBuilder<NativeUserProfile>& t) {
    using T = NativeUserProfile;
    t.Named("Modules.Social.NativeUserProfile")
        .Field("id", &T::id)
        .Field("name", &T::name)
        .Field("displayName", &T::displayName)
        .Field("title", &T::title)
        .Field("iconImageUri", &T::iconImageUri)
        .Field("hiResImageUri", &T::hiResImageUri);
}

}  // namespace framework
