/*
 * Gives an achievement received from Java its date and its text form, and lists its fields so that
 * the JSON reader can fill them by name.
 */
#include "framework/social/NativeAchievement.h"

#include "platform/lang/StringFormat.h"

namespace framework {

namespace {

// Looks the value's name up in the enum's type description, so E needs a DescribeType of its own;
// the state then prints as a word such as Hidden, not as a number.
template <class E>
std::string EnumName(E value) {
    return lang::TypeOf<E>().Enum()->Format(static_cast<int64_t>(value));
}

}  // namespace

lang::DateTime NativeAchievement::LastReportedDate() const {
    return lang::DateTime::FromUnixTimeMilliseconds(lastUpdatedTimestamp);
}

std::string NativeAchievement::ToString() const {
    return "LNativeAchievement] id=" + id + ", name=" + name + ", description=" + description + ", " +
           lang::Format("{0}={1}, {2}={3}, {4}={5}, ", "xpValue", xpValue, "state", EnumName(state), "type",
                        EnumName(type)) +
           lang::Format("{0}={1}, steps={2}/{3}, ", "lastUpdatedTimestamp", lastUpdatedTimestamp,
                        currentSteps, totalSteps) +
           "revealedImageUri=" + revealedImageUri + ", unlockedImageUri=" + unlockedImageUri + ".";
}

// The quoted names are the keys looked for in the JSON. Renaming a C++ member is harmless as long
// as its string stays the same.
void DescribeType(lang::TypeBuilder<NativeAchievement>& t) {
    using T = NativeAchievement;
    t.Named("Modules.Social.NativeAchievement")
        .Field("id", &T::id)
        .Field("name", &T::name)
        .Field("description", &T::description)
        .Field("xpValue", &T::xpValue)
        .Field("state", &T::state)
        .Field("type", &T::type)
        .Field("lastUpdatedTimestamp", &T::lastUpdatedTimestamp)
        .Field("currentSteps", &T::currentSteps)
        .Field("totalSteps", &T::totalSteps)
        .Field("revealedImageUri", &T::revealedImageUri)
        .Field("unlockedImageUri", &T::unlockedImageUri);
}

}  // namespace framework
