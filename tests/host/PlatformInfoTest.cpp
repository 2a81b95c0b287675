#include "host/PlatformInfo.h"

#include <gtest/gtest.h>

namespace {

// The store target reaches the code from the configure step; the test build uses the default one.
TEST(PlatformInfoTest, TheBuildTargetsGooglePlay) {
    EXPECT_EQ(host::PlatformInfo::AndroidTarget(), host::AndroidTarget::GooglePlay);
    const lang::EnumInfo& names = *lang::TypeOf<host::AndroidTarget>().Enum();
    EXPECT_EQ(names.Format(static_cast<int64_t>(host::PlatformInfo::AndroidTarget())), "GooglePlay");
    EXPECT_EQ(names.Members().size(), 5U);
}

}  // namespace
