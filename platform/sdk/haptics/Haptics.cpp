/*
 * Stands in for the motor by writing a log line per request, with the name lookup also deciding
 * which values count as known.
 */
#include "platform/sdk/haptics/Haptics.h"

#include <string>

#include "platform/lang/Log.h"

namespace sdk {

const char* HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::None:
            return "None";
    }
    // Reached only by a number outside 0 to 7 cast to the enum. With no default label, compilers
    // can warn when a new kind lacks a case.
    return "Unknown";
}

void Haptics::Play(HapticType type) {
    // The string_view makes this a comparison of text; two const char pointers would compare
    // addresses.
    if (type == HapticType::None || std::string_view(HapticTypeName(type)) == "Unknown") return;
    lang::Log::Info("haptics", std::string("Haptic: ") + HapticTypeName(type));
}

void Haptics::Vibrate() {
    lang::Log::Info("haptics", "Vibrate");
}

// Repeats the names HapticTypeName gives, so a new kind needs an entry in both.
void DescribeType(lang::TypeBuilder<HapticType>& t) {
    t.Named("Sdk.HapticType")
        .Value("Selection", HapticType::Selection)
        .Value("Success", HapticType::Success)
        .Value("Warning", HapticType::Warning)
        .Value("Failure", HapticType::Failure)
        .Value("LightImpact", HapticType::LightImpact)
        .Value("MediumImpact", HapticType::MediumImpact)
        .Value("HeavyImpact", HapticType::HeavyImpact)
        .Value("None", HapticType::None);
}

}  // namespace sdk
