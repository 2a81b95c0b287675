/*
 * Builds splash descriptions and renders them as text. The shorter constructor delegates to the
 * full one, and ToString assembles its parts from the fields those constructors set.
 */
#include "host/PlatformSplash.h"

#include "platform/lang/StringFormat.h"

namespace host {

void DescribeType(lang::TypeBuilder<PlatformSplashOrientation>& t) {
    using O = PlatformSplashOrientation;
    t.Named("Modules.Brakken.Utilities.PlatformSplashOrientation")
        .Value("Universal", O::Universal)
        .Value("Portrait", O::Portrait)
        .Value("Landscape", O::Landscape);
}

PlatformSplash::PlatformSplash(std::string serializedPropertyName, std::string description, int32_t width,
                               int32_t height, int32_t targetDevice, PlatformSplashOrientation orientation)
    : serializedPropertyName_(std::move(serializedPropertyName)),
      description_(std::move(description)),
      width_(width),
      height_(height),
      targetDevice_(targetDevice),
      orientation_(orientation) {}

// Passing 0 for both sides makes HasFixedSize false, so ToString leaves the size out.
PlatformSplash::PlatformSplash(std::string serializedPropertyName, std::string description,
                               int32_t targetDevice, PlatformSplashOrientation orientation)
    : PlatformSplash(std::move(serializedPropertyName), std::move(description), 0, 0, targetDevice,
                     orientation) {}

std::string PlatformSplash::ToString() const {
    std::string text;
    // Blank whatever the process locale is.
    const bool blank = description_.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    // An empty description counts as blank too, since the search finds no character. Otherwise the
    // text is used untrimmed.
    if (!blank) text = description_ + " ";
    // True once the parenthesis has been opened; it decides between "(" and ", " for the
    // orientation and whether to close. Without a size, "Phone" in Landscape gives "Phone
    // (Landscape)".
    bool open = false;
    if (HasFixedSize()) {
        text += "(" + lang::Format("{0}x{1}", width_, height_);
        open = true;
    }
    if (orientation_ != PlatformSplashOrientation::Universal) {
        text += open ? ", " : "(";
        text += lang::TypeOf<PlatformSplashOrientation>().Enum()->Format(static_cast<int64_t>(orientation_));
        open = true;
    }
    if (open) text += ")";
    return text;
}

}  // namespace host
