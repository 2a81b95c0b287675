#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/lang/TypeRegistry.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonRenderSeparator.h"
#include "platform/sdk/tween/Ease.h"

namespace {

// Templates create these components by name and set their fields by name: the names are data's contract.
TEST(SdkTypes, ComponentsAreRegisteredWithTheirFieldNames) {
    struct Case {
        const lang::Type& type;
        const char* name;
        std::vector<const char*> fields;
    };
    const std::vector<Case> cases = {
        {lang::TypeOf<sdk::SkeletonAnimation>(), "Sdk.SkeletonAnimation",
         {"skeletonData", "initialSkinName", "animationName", "loop", "timeScale", "unscaledTime", "separatorSlotNames"}},
        {lang::TypeOf<sdk::SkeletonPartsRenderer>(), "Sdk.SkeletonPartsRenderer", {"sortingOrder", "sortingLayerName"}},
        {lang::TypeOf<sdk::SkeletonRenderSeparator>(), "Sdk.SkeletonRenderSeparator", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.type.FullName(), c.name);
        EXPECT_EQ(lang::TypeRegistry::Find(c.name), &c.type);
        EXPECT_TRUE(c.type.IsAssignableTo(lang::TypeOf<engine::Component>()));
        ASSERT_EQ(c.type.DeclaredFields().size(), c.fields.size());
        for (size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(c.type.DeclaredFields()[i].Name(), c.fields[i]);
    }
    const lang::Type& ease = lang::TypeOf<sdk::Ease>();
    ASSERT_NE(ease.Enum(), nullptr);
    EXPECT_EQ(ease.Enum()->ValueOf("InOutCubic"), static_cast<int64_t>(sdk::Ease::InOutCubic));
}

}  // namespace
