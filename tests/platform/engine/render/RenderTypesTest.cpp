/*
 * Checks the type information through which components are found and filled in by name instead of
 * through their C++ members. One test looks up types and fields in lang::TypeRegistry; the other
 * writes values through field pointers and reads the effect from a drawn pixel and from the typed
 * accessor. The names are plain strings, so renaming a registered type or field breaks these
 * lookups at run time, not at compile time.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/lang/Type.h"
#include "platform/lang/TypeRegistry.h"

using namespace engine;
using namespace enginetest;

namespace {

class RenderTypes : public ::testing::Test, protected RenderFixture {};

TEST_F(RenderTypes, TemplatesFindTheComponentsAndTheirFieldsByName) {
    struct Case {
        const char* type;
        const char* base;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"Engine.Camera",
         "Engine.Behaviour",
         {"orthographicSize", "depth", "cullingMask", "clearFlags", "backgroundColor", "rect"}},
        {"Engine.SpriteRenderer",
         "Engine.Renderer",
         {"sprite", "color", "flipX", "flipY", "drawMode", "size", "maskInteraction", "sortingLayerName",
          "sortingOrder", "material"}},
        {"Engine.SpriteMask", "Engine.Renderer", {"sprite", "alphaCutoff", "isCustomRangeActive"}},
        {"Engine.LineRenderer",
         "Engine.Renderer",
         {"positions", "useWorldSpace", "loop", "widthCurve", "widthMultiplier", "colorGradient"}},
        {"Engine.TrailRenderer",
         "Engine.Renderer",
         {"time", "minVertexDistance", "emitting", "widthCurve", "widthMultiplier", "colorGradient"}},
        {"Engine.MeshFilter", "Engine.Component", {"sharedMesh"}},
        {"Engine.MeshRenderer", "Engine.Renderer", {"sortingOrder", "material"}},
        {"Engine.ParticleSystem", "Engine.Renderer", {"main", "emission", "shape", "sprite", "randomSeed"}},
        {"Engine.TextMesh",
         "Engine.Renderer",
         {"text", "color", "fontSize", "characterSize", "anchor", "alignment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const lang::Type* t = lang::TypeRegistry::Find(c.type);
        ASSERT_NE(t, nullptr);
        const lang::Type* base = lang::TypeRegistry::Find(c.base);
        ASSERT_NE(base, nullptr);
        EXPECT_TRUE(t->IsAssignableTo(*base));
        EXPECT_TRUE(t->IsAssignableTo(*lang::TypeRegistry::Find("Engine.Component")));
        EXPECT_NE(t->DefaultConstructor(), nullptr);
        // A missing field is named in the message, and the loop goes on to the next.
        for (const char* f : c.fields) EXPECT_NE(t->FindField(f), nullptr) << f;
    }
}

TEST_F(RenderTypes, FieldsSetByNameTakeEffect) {
    MakeCamera();
    // Both share place, layer and order, so Over, made later, would cover Under; red at the end
    // shows that the layer written by name was used.
    auto* under = MakeSprite("Under", Solid(kWhite), {0, 0, 0}, "Default", 0);
    auto* over = MakeSprite("Over", Solid(kWhite), {0, 0, 0}, "Default", 0);
    // Get returns an untyped pointer into the object, so each cast below must name the field's
    // exact type. No setter runs, so the renderer has to pick up the fields themselves when
    // drawing.
    const lang::Type& type = *lang::TypeRegistry::Find("Engine.SpriteRenderer");
    // As a template would: the colour of one, the layer of the other.
    *static_cast<Color*>(type.FindField("color")->Get(under)) = Color::red;
    *static_cast<std::string*>(type.FindField("sortingLayerName")->Get(under)) = "Foreground";
    *static_cast<Color*>(type.FindField("color")->Get(over)) = Color::blue;
    Draw();
    EXPECT_TRUE(Near(PixelAt(0, 0), kRed));

    // A module record inside a component.
    auto* ps = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
    const lang::Type& psType = *lang::TypeRegistry::Find("Engine.ParticleSystem");
    // Two steps: this pointer leads to the module inside ps, and the next lookup, in the module's
    // own type, to a field inside that.
    void* main = psType.FindField("main")->Get(ps);
    const lang::Type& mainType = psType.FindField("main")->FieldType();
    *static_cast<int*>(mainType.FindField("maxParticles")->Get(main)) = 3;
    EXPECT_EQ(ps->Main().maxParticles, 3);
    const lang::Type& space = mainType.FindField("simulationSpace")->FieldType();
    ASSERT_NE(space.Enum(), nullptr);
    EXPECT_EQ(space.Enum()->ValueOf("World"), 1);
}

}  // namespace
