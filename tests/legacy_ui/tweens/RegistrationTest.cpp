// Scene data finds the components by name: each is registered with its full name, its place in the
// hierarchy and its fields under the names the data uses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_ui/Registration.h"
#include "platform/lang/TypeRegistry.h"

namespace legacy_ui {
namespace {

struct TypeCase {
    // Nested types are written with a plus sign between the outer and the inner name, and that
    // spelling is part of the lookup key.
    const char* fullName;
    // This is the direct base only; bases further up are covered by the cases of the types in
    // between.
    const char* baseName;
    std::vector<std::string> fields;  ///< a selection, each of which must be there
};

// The names are a contract with the data. Renaming a field or type in the registration, or
// changing a base, fails here before it shows up as data that no longer loads.
TEST(RegistrationTest, ComponentsAreFoundByNameWithTheirBasesAndFields) {
    // Every test in this suite registers the types itself, so each can run alone and RegisterTypes
    // has to tolerate repeated calls in one process.
    RegisterTypes();
    const TypeCase cases[] = {
        {"LegacyUI.TweenScale",
         "LegacyUI.Tweener",
         {"beginScale", "endScale", "targetTransform", "duration", "style", "method"}},
        {"LegacyUI.TweenPosition",
         "LegacyUI.Tweener",
         {"beginPosition", "endPosition", "useAbsolutePosValues", "needRecalculatePositions", "delay"}},
        {"LegacyUI.TweenRotation", "LegacyUI.Tweener", {"beginRotation", "endRotation"}},
        {"LegacyUI.TweenColor",
         "LegacyUI.Tweener",
         {"beginColor", "endColor", "target", "objectColor", "ignoreTimeScale"}},
        {"LegacyUI.TweenTransform",
         "LegacyUI.Tweener",
         {"ignoreZ", "ignoreRotation", "beginTransform", "endTransform"}},
        {"LegacyUI.TweenFOV", "LegacyUI.Tweener", {"beginFOV", "endFOV", "targetCamera"}},
        {"LegacyUI.TweenCameraSize", "LegacyUI.Tweener", {"beginSize", "endSize"}},
        {"LegacyUI.TweenCameraHeight", "LegacyUI.Tweener", {"beginHeight", "endHeight"}},
        {"LegacyUI.TweenAmbientLight", "LegacyUI.Tweener", {"beginColor", "endColor"}},
        {"LegacyUI.TweenGUICellSize", "LegacyUI.Tweener", {"beginSize", "endSize"}},
        {"LegacyUI.TweenMaterialTransparency",
         "LegacyUI.Tweener",
         {"shaderTransparencyId", "endTransparency"}},
        {"LegacyUI.TweenParticleSystemStartSize", "LegacyUI.Tweener", {"beginSize", "endSize"}},
        {"LegacyUI.TweenTextureOffset", "LegacyUI.Tweener", {"beginOffset", "endOffset"}},
        {"LegacyUI.TweenZindleSpriteScale", "LegacyUI.Tweener", {"beginScale", "endScale"}},
        {"LegacyUI.Tweener",
         "LegacyUI.IgnoreTimeScale",
         {"scaleDuration", "steeperCurves", "useCurve", "invokeWhenFinished", "shouldSetBeginStateAtStart",
          "notUsedForScreenAnimatingCondition", "isReversed"}},
        {"LegacyUI.IgnoreTimeScale", "Engine.Behaviour", {}},
        {"LegacyUI.GUIControl",
         "Engine.Behaviour",
         {"tweensData", "controlsData", "notUsedForScreenAnimatingCondition", "isAnimatingIgnoreTimeScale",
          "deactivateOnHideObjects"}},
        {"LegacyUI.GUIBounceControl",
         "LegacyUI.GUIControl",
         {"loopBounce", "startDelay", "middleDelay", "randomMiddleDelay", "randomMiddleDelayPercent",
          "duration", "bounceSessionTime", "bounceSessionDelay", "tweensData"}},
        {"LegacyUI.GUIControl+TweenData",
         "LegacyUI.GUIControl+ShowableObject",
         {"showDelay", "showDelayVariance", "hideDelay", "hideDelayVariance", "showDurationScale",
          "hideDurationScale", "tween"}},
        {"LegacyUI.GUIControl+ControlData", "LegacyUI.GUIControl+ShowableObject", {"showDelay", "control"}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.fullName);
        const lang::Type* type = lang::TypeRegistry::Find(c.fullName);
        // These two checks are assertions because the pointers are dereferenced below. A failure
        // ends the whole test, so the cases after it are not examined.
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->BaseType(), nullptr);
        EXPECT_EQ(type->BaseType()->FullName(), c.baseName);
        // Inherited fields have to be found through the derived type as well: style is looked up
        // on LegacyUI.TweenScale here and on LegacyUI.Tweener in the last test. An empty list
        // checks only the type and its base.
        for (const std::string& field : c.fields) EXPECT_NE(type->FindField(field), nullptr) << field;
    }
}

// A reference in data may ask for a tween by an interface or by a distant base, so assignability
// has to cover both and not only the direct base that the table checks.
TEST(RegistrationTest, TweensCanBeSeenAsTheirInterfacesAndComponents) {
    RegisterTypes();
    const lang::Type* scale = lang::TypeRegistry::Find("LegacyUI.TweenScale");
    ASSERT_NE(scale, nullptr);
    for (const char* name : {"LegacyUI.ITweener", "LegacyUI.ITweenerMini", "Engine.Component"}) {
        SCOPED_TRACE(name);
        const lang::Type* target = lang::TypeRegistry::Find(name);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(scale->IsAssignableTo(*target));
    }
    // The concrete tween can be created from data, whereas the shared base must be marked abstract
    // so that it is not treated as a component to create.
    EXPECT_FALSE(scale->IsAbstract());
    EXPECT_TRUE(lang::TypeRegistry::Find("LegacyUI.Tweener")->IsAbstract());
}

TEST(RegistrationTest, RepeatStyleIsReadByItsNames) {
    RegisterTypes();
    const lang::Field* style = lang::TypeRegistry::Find("LegacyUI.Tweener")->FindField("style");
    ASSERT_NE(style, nullptr);
    // The field's type has to carry its enum members, since data gives the style as text, such as
    // "Once", which must be turned into a number.
    const lang::EnumInfo* members = style->FieldType().Enum();
    ASSERT_NE(members, nullptr);
    // The numbers are pinned along with the names, so reordering the members fails here even when
    // each name is still known.
    EXPECT_EQ(members->ValueOf("Once"), 0);
    EXPECT_EQ(members->ValueOf("Loop"), 1);
    EXPECT_EQ(members->ValueOf("PingPong"), 2);
    EXPECT_EQ(style->FieldType().FullName(), "LegacyUI.Style");
}

}  // namespace
}  // namespace legacy_ui
