/*
 * Plays each haptic kind by number and reads back the one log record it leaves, then checks that
 * values without a haptic of their own leave none. The last test ties the same numbers to their
 * names through the type registry, in both directions. Each LogCapture is created before the calls
 * it observes, and the first test makes a fresh one per kind so that the record count starts at
 * zero.
 */
#include <gtest/gtest.h>

#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"
#include "platform/sdk/haptics/Haptics.h"

namespace {

TEST(Haptics, EachKindIsRecordedToThePlatformLog) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "Haptic: Selection"},   {1, "Haptic: Success"},     {2, "Haptic: Warning"},
        {3, "Haptic: Failure"},     {4, "Haptic: LightImpact"}, {5, "Haptic: MediumImpact"},
        {6, "Haptic: HeavyImpact"},
    };
    for (const auto& [value, message] : cases) {
        SCOPED_TRACE(message);
        lang::LogCapture log;
        sdk::Haptics::Play(static_cast<sdk::HapticType>(value));
        ASSERT_EQ(log.Records().size(), 1u);
        EXPECT_EQ(log.Records()[0].message, message);
        EXPECT_EQ(log.Records()[0].category, "haptics");
        EXPECT_EQ(log.Records()[0].level, lang::LogLevel::Info);
    }
}

TEST(Haptics, NoneAndUnknownKindsPlayNothing) {
    lang::LogCapture log;
    sdk::Haptics::Play(sdk::HapticType::None);
    // None is 7 in the name table below and Selection is 0, so 8 and -1 lie just past either end
    // of the enum.
    sdk::Haptics::Play(static_cast<sdk::HapticType>(8));
    sdk::Haptics::Play(static_cast<sdk::HapticType>(-1));
    EXPECT_TRUE(log.Records().empty());
    // A recorded vibration shows that the capture was working, so the empty result above really
    // means silence.
    sdk::Haptics::Vibrate();
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Vibrate"});
}

// Designer data stores haptic kinds by number and by name: both must read back as the same kind.
TEST(Haptics, KindsAreKnownToTheTypeRegistryByNameAndNumber) {
    const lang::Type& type = lang::TypeOf<sdk::HapticType>();
    ASSERT_NE(type.Enum(), nullptr);
    EXPECT_EQ(type.FullName(), "Sdk.HapticType");
    const char* names[] = {"Selection",   "Success",      "Warning",     "Failure",
                           "LightImpact", "MediumImpact", "HeavyImpact", "None"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(type.Enum()->Format(i), names[i]);
        EXPECT_EQ(type.Enum()->ValueOf(names[i]), i);
        EXPECT_STREQ(sdk::HapticTypeName(static_cast<sdk::HapticType>(i)), names[i]);
    }
}

}  // namespace
