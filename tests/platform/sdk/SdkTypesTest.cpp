/*
 * Compares the registered description of each skeletal component with a table: full name, lookup
 * by that name, base type and declared fields in order. It then checks that the renderers can
 * reach the drawing-order fields and that an easing curve is found by name. Renaming, reordering
 * or adding a declared field therefore needs a matching change in the table.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Component.h"
#include "platform/lang/TypeRegistry.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonGraphic.h"
#include "platform/sdk/skeletal/SkeletonRenderSeparator.h"
#include "platform/sdk/skeletal/SkeletonRenderer.h"
#include "platform/sdk/tween/Ease.h"

namespace {

// Templates create these components by name and set their fields by name: the names are data's contract.
TEST(SdkTypes, ComponentsAreRegisteredWithTheirFieldNames) {
    struct Case {
        // Held by reference because the test compares its address with the one that Find returns;
        // a copy would never match.
        const lang::Type& type;
        const char* name;
        const char* base;
        std::vector<const char*> fields;
    };
    const std::vector<Case> cases = {
        {lang::TypeOf<sdk::SkeletonAnimation>(),
         "Sdk.SkeletonAnimation",
         "Engine.Behaviour",
         {"skeletonData", "initialSkinName", "animationName", "loop", "timeScale", "unscaledTime",
          "separatorSlotNames"}},
        {lang::TypeOf<sdk::SkeletonRenderer>(), "Sdk.SkeletonRenderer", "Engine.Renderer", {}},
        {lang::TypeOf<sdk::SkeletonPartsRenderer>(), "Sdk.SkeletonPartsRenderer", "Engine.Renderer", {}},
        {lang::TypeOf<sdk::SkeletonRenderSeparator>(), "Sdk.SkeletonRenderSeparator", "Engine.Behaviour", {}},
        {lang::TypeOf<sdk::SkeletonGraphic>(), "Sdk.SkeletonGraphic", "Engine.Graphic", {"referenceScale"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.type.FullName(), c.name);
        EXPECT_EQ(lang::TypeRegistry::Find(c.name), &c.type);
        ASSERT_NE(c.type.BaseType(), nullptr);
        EXPECT_EQ(c.type.BaseType()->FullName(), c.base);
        EXPECT_TRUE(c.type.IsAssignableTo(lang::TypeOf<engine::Component>()));
        // Stops before the loop could index past the end, and makes an extra field fail as well as
        // a missing one. The renderers' lists are empty because inherited fields don't count as
        // declared; FindField still reaches them below.
        ASSERT_EQ(c.type.DeclaredFields().size(), c.fields.size());
        for (size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(c.type.DeclaredFields()[i].Name(), c.fields[i]);
    }
    // The renderers take their place in the drawing order from the engine's renderer fields.
    for (const lang::Type* renderer :
         {&lang::TypeOf<sdk::SkeletonRenderer>(), &lang::TypeOf<sdk::SkeletonPartsRenderer>()}) {
        SCOPED_TRACE(renderer->FullName());
        for (const char* field : {"sortingLayerName", "sortingOrder", "material"})
            EXPECT_NE(renderer->FindField(field), nullptr) << field;
    }
    const lang::Type& ease = lang::TypeOf<sdk::Ease>();
    ASSERT_NE(ease.Enum(), nullptr);
    EXPECT_EQ(ease.Enum()->ValueOf("InOutCubic"), static_cast<int64_t>(sdk::Ease::InOutCubic));
}

}  // namespace
