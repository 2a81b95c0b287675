// The tween components: what each writes to its target, the starters, the conversions when they wake, the
// colour targets and their order, and tweens whose target is missing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "legacy_ui/tweens/TweenAmbientLight.h"
#include "legacy_ui/tweens/TweenCameraHeight.h"
#include "legacy_ui/tweens/TweenCameraSize.h"
#include "legacy_ui/tweens/TweenColor.h"
#include "legacy_ui/tweens/TweenFOV.h"
#include "legacy_ui/tweens/TweenGUICellSize.h"
#include "legacy_ui/tweens/TweenMaterialTransparency.h"
#include "legacy_ui/tweens/TweenParticleSystemStartSize.h"
#include "legacy_ui/tweens/TweenPosition.h"
#include "legacy_ui/tweens/TweenRotation.h"
#include "legacy_ui/tweens/TweenScale.h"
#include "legacy_ui/tweens/TweenTextureOffset.h"
#include "legacy_ui/tweens/TweenTransform.h"
#include "legacy_ui/tweens/TweenZindleSpriteScale.h"
#include "platform/engine/core/Object.h"
#include "platform/lang/Log.h"
#include "tests/legacy_ui/tweens/TweenTesting.h"

namespace legacy_ui::testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Runs tween components against real transforms and fake targets, then checks the values that
// reach those targets. A test builds a GameObject, adds targets and a tween, and either advances
// the clock with StepFrames or writes a state directly through Sample, SetCurrentColor or the
// SetBeginState and SetEndState calls. Frame times are 0.125 or 0.25 seconds, which floats hold
// exactly, so many results are compared with plain equality; colours go through this helper with a
// tolerance of 1e-5 per channel. Set-up order matters: colour targets are added before their
// TweenColor, and values that a tween reads on waking are set while its object is inactive. The
// display scaler, the retina source and the ambient light source are installed through static
// setters, not on a single tween.
void ExpectColorNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// ================================================================================================
// Transforms
// ================================================================================================

TEST_F(TweenTest, SetScaleRunsFromTheCurrentScaleAndStopsOnlyPastTheEnd) {
    GameObject* object = GameObject::Create("Figure");
    // The starter takes the object's present scale, 1, as the beginning. Two frames of 0.125 out
    // of 0.5 seconds give factor 0.5, hence 1 + 0.5 * (2 - 1) = 1.5.
    TweenScale* tween = TweenScale::SetScale(object, Vector3(2.0f, 2.0f, 2.0f), 0.5f);
    StepFrames(2, 0.125f);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    StepFrames(2, 0.125f);
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    // Four frames add up to exactly 0.5 seconds, so the end value is already written while the
    // tween still counts as running. It takes one more frame, which carries the factor past 1, to
    // stop it. Code that waits for IsRun to turn false therefore sees the end value one frame
    // earlier.
    EXPECT_TRUE(tween->IsRun());
    StepFrame(0.125f);
    EXPECT_FALSE(tween->IsRun());
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));

    // A second call reuses the component and starts again from where the object stands.
    EXPECT_EQ(TweenScale::SetScale(object, Vector3::one, 0.5f), tween);
    // The beginning is read anew from the transform, which now stands at 2, and the factor left
    // over from the finished run is reset. Without that reset the reused component would start out
    // at its end.
    EXPECT_EQ(tween->beginScale, Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FLOAT_EQ(tween->Factor(), 0.0f);
}

TEST_F(TweenTest, ScaleTweenFallsBackToItsOwnTransformWhenTheTargetIsGone) {
    GameObject* own = GameObject::Create("Own");
    GameObject* other = GameObject::Create("Other");
    auto* tween = own->AddComponent<TweenScale>();
    tween->SetTargetTransform(other->GetTransform());
    // A TweenScale with untouched fields goes from zero to one. The other object already has scale
    // one, so this check alone proves little; the zero written next shows that the chosen target
    // really receives the values.
    tween->SetEndStateImmediately();
    EXPECT_EQ(other->GetTransform()->LocalScale(), Vector3::one);
    tween->SetBeginStateImmediately();
    EXPECT_EQ(other->GetTransform()->LocalScale(), Vector3::zero);

    // DestroyImmediate removes the target at once, leaving the tween with a reference to a dead
    // transform. The next write has to notice this and go to the transform of the tween's own
    // object, whose scale drops to zero.
    engine::Object::DestroyImmediate(other);
    tween->SetBeginStateImmediately();
    EXPECT_EQ(own->GetTransform()->LocalScale(), Vector3::zero);
}

TEST_F(TweenTest, SetRotationAndSetPositionRunFromTheCurrentValues) {
    GameObject* object = GameObject::Create("Figure");
    object->GetTransform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    object->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    // Two tweens share one object and one clock without disturbing each other. After 0.5 of 1
    // second, x is halfway from 1 to 5, which is 3, y is halfway from 2 to 6, which is 4, and the
    // angle is halfway from 30 to 90, which is 60.
    TweenPosition::SetPosition(object, {5.0f, 6.0f, 3.0f}, 1.0f);
    TweenRotation::SetRotation(object, {0.0f, 0.0f, 90.0f}, 1.0f);
    StepFrames(2, 0.25f);
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(3.0f, 4.0f, 3.0f));
    EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 60.0f, 1e-3f);
    // Three more frames bring the total to 1.25 seconds, beyond the duration, so this also shows
    // that the surplus time does not push the values past their ends.
    StepFrames(3, 0.25f);
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(5.0f, 6.0f, 3.0f));
    EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTest, EasedValuesPastOneOvershootTransformsButNotColours) {
    // The curve maps time 1 to value 1.5, so the end state is sampled half as far again as the
    // authored end. SwitchOnCurve is needed for the tween to use the curve assigned here.
    auto overshoot = [](Tweener* tween) {
        tween->animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.5f);
        tween->SwitchOnCurve();
    };
    GameObject* object = GameObject::Create("Figure");
    auto* scale = object->AddComponent<TweenScale>();
    auto* position = object->AddComponent<TweenPosition>();
    auto* rotation = object->AddComponent<TweenRotation>();
    auto* colored = object->AddComponent<FakeColored>();
    auto* color = object->AddComponent<TweenColor>();
    FakeAmbient ambient;
    TweenAmbientLight::SetAmbientLightSource(&ambient);
    auto* light = object->AddComponent<TweenAmbientLight>();
    rotation->endRotation = {0.0f, 0.0f, 40.0f};
    color->beginColor = Color::black;
    color->endColor = Color::white;
    light->beginColor = Color::black;
    light->endColor = {0.5f, 0.5f, 0.5f, 1.0f};
    for (Tweener* tween : std::vector<Tweener*>{scale, position, rotation, color, light}) {
        overshoot(tween);
        tween->SetEndStateImmediately();
    }
    // Scale and position go from zero to one by default, so 1.5 comes through unchanged, and the
    // rotation reaches 40 * 1.5 = 60 degrees. Colours are held at their end instead: the ambient
    // light stays at 0.5 rather than rising to 0.75.
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().z, 60.0f, 1e-3f);
    ExpectColorNear(colored->color, Color::white);
    ExpectColorNear(ambient.color, {0.5f, 0.5f, 0.5f, 1.0f});
}

TEST_F(TweenTest, PositionTweenConvertsItsAuthoredPositionsOnceWhenItWakes) {
    struct Case {
        const char* name;
        bool useAbsolute;
        bool recalculate;
        bool retina;
        Vector3 begin, end;
    };
    // The rows fix the precedence. useAbsolutePosValues beats both conversions, and
    // needRecalculatePositions replaces the doubling for high density rather than adding to it:
    // with retina on, x becomes 10 * 3 = 30, not 60. In every row z stays as authored.
    const Case cases[] = {
        {"normal density", false, false, false, {10.0f, 20.0f, 5.0f}, {-4.0f, 8.0f, 1.0f}},
        {"high density doubles x and y", false, false, true, {20.0f, 40.0f, 5.0f}, {-8.0f, 16.0f, 1.0f}},
        {"screen factors", false, true, true, {30.0f, 10.0f, 5.0f}, {-12.0f, 4.0f, 1.0f}},
        {"absolute", true, true, true, {10.0f, 20.0f, 5.0f}, {-4.0f, 8.0f, 1.0f}},
    };
    ToolkitDisplay::SetPositionScaler([](const Vector3& v) { return Vector3(v.x * 3.0f, v.y * 0.5f, v.z); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolkitDisplay::SetRetinaSource([&c] { return c.retina; });
        GameObject* object = GameObject::Create(c.name);
        // The object is switched off before the component is added, so the tween does not wake
        // until the fields below are filled in. On an active object the conversion would run on
        // the default positions.
        object->SetActive(false);
        auto* tween = object->AddComponent<TweenPosition>();
        tween->beginPosition = {10.0f, 20.0f, 5.0f};
        tween->endPosition = {-4.0f, 8.0f, 1.0f};
        tween->useAbsolutePosValues = c.useAbsolute;
        tween->needRecalculatePositions = c.recalculate;
        tween->shouldSetBeginStateAtStart = true;
        object->SetActive(true);
        EXPECT_EQ(tween->beginPosition, c.begin);
        EXPECT_EQ(tween->endPosition, c.end);
        EXPECT_EQ(object->GetTransform()->LocalPosition(), c.begin)
            << "the begin state uses the converted value";
        // Switching the object off and on must not convert again. In the high density row a second
        // pass would turn x from 20 into 40.
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(tween->beginPosition, c.begin) << "converted only once";
    }
}

TEST_F(TweenTest, TransformTweenArrivesOnItsTarget) {
    GameObject* mover = GameObject::Create("Mover");
    GameObject* goal = GameObject::Create("Goal");
    mover->GetTransform()->SetPosition({0.0f, 0.0f, 7.0f});
    goal->GetTransform()->SetPosition({8.0f, 4.0f, -3.0f});
    goal->GetTransform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    // The mover serves as its own starting point, and that point is read again each frame. The
    // path is therefore not linear in time: y goes from 0 to 1 and then to 1 + 0.5 * (4 - 1) =
    // 2.5.
    TweenTransform* tween = TweenTransform::SetTransform(mover, goal->GetTransform(), 1.0f);
    // Set before the first frame, so the goal's z of -3 never reaches the mover. The flag concerns
    // the position alone; the rotation about z still arrives at 90 degrees below.
    tween->ignoreZ = true;
    StepFrames(2, 0.25f);
    // Progress 0.25 covers a quarter of the way, then progress 0.5 half of what remained: x 0 -> 2 -> 5.
    EXPECT_EQ(mover->GetTransform()->Position(), Vector3(5.0f, 2.5f, 7.0f)) << "z kept";
    // At progress 1 the whole remaining distance is covered, so the mover lands exactly on the
    // goal however uneven the earlier steps were. The frame after that ends the run.
    StepFrames(3, 0.25f);
    EXPECT_FALSE(tween->IsRun());
    EXPECT_EQ(mover->GetTransform()->Position(), Vector3(8.0f, 4.0f, 7.0f));
    EXPECT_NEAR(mover->GetTransform()->EulerAngles().z, 90.0f, 1e-3f);
}

// ================================================================================================
// Colour
// ================================================================================================

TEST_F(TweenTest, AlphaMaskChangesOnlyAlphaAndFadedSpritesStopDrawingUnlessBatched) {
    struct Case {
        const char* name;
        bool batched;
        float endAlpha;
        bool drawn;
    };
    // The rows close in on the cut-off for drawing: a sprite with alpha 0.01 is no longer drawn,
    // one with 0.02 still is. A member of a batch keeps its renderer enabled even at alpha 0.
    const Case cases[] = {
        {"faded out", false, 0.01f, false},
        {"faint", false, 0.02f, true},
        {"faded out in a batch", true, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create(c.name);
        auto* sprite = object->AddComponent<FakeSprite>();
        sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
        if (c.batched) object->AddComponent<FakeBatchMember>();
        auto* tween = object->AddComponent<TweenColor>();
        // With only the alpha channel let through, the white in beginColor and endColor must not
        // leak into the sprite, which keeps its own 0.2, 0.4, 0.6.
        tween->useChanelMask = {false, false, false, true};  // r, g, b, a
        EXPECT_TRUE(tween->IsOnlyAlphaTween());
        tween->beginColor = {1.0f, 1.0f, 1.0f, 1.0f};
        tween->endColor = {1.0f, 1.0f, 1.0f, c.endAlpha};
        tween->duration = 0.25f;
        tween->Play(true);
        // The duration is 0.25 seconds, so the second frame reaches the end and the third goes
        // past it.
        StepFrames(3, 0.125f);  // the first frame also decides about the batch
        ExpectColorNear(sprite->color, {0.2f, 0.4f, 0.6f, c.endAlpha});
        EXPECT_EQ(sprite->rendererEnabled, c.drawn);
    }
}

TEST_F(TweenTest, ColourGoesToTheFirstTargetInOrderAndAlwaysAnnouncesTheChange) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> addTargets;
        std::function<Color(GameObject*)> coloured;  ///< the colour of the target that must take it
    };
    const Color tint{0.3f, 0.6f, 0.9f, 0.5f};
    // Together the rows give the order text mesh, quad, ITweenColor, mesh renderer. Wherever two
    // targets compete, the one that should lose is added first, so a lookup that merely took the
    // first component on the object would fail.
    const Case cases[] = {
        {"quad before ITweenColor",
         [](GameObject* o) {
             o->AddComponent<FakeColored>();
             o->AddComponent<FakeQuad>();
         },
         [](GameObject* o) { return o->GetComponent<FakeQuad>()->tint; }},
        {"text mesh before quad",
         [](GameObject* o) {
             o->AddComponent<FakeQuad>();
             o->AddComponent<FakeTextMesh>();
         },
         [](GameObject* o) { return o->GetComponent<FakeTextMesh>()->color; }},
        {"ITweenColor before the mesh renderer",
         [](GameObject* o) {
             o->AddComponent<FakeMeshRenderer>();
             o->AddComponent<FakeColored>();
         },
         [](GameObject* o) { return o->GetComponent<FakeColored>()->color; }},
        {"mesh renderer alone", [](GameObject* o) { o->AddComponent<FakeMeshRenderer>(); },
         [](GameObject* o) { return o->GetComponent<FakeMeshRenderer>()->color; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create(c.name);
        c.addTargets(object);
        // The targets have to be on the object by now, because TweenColor looks for them while it
        // is being added.
        auto* tween = object->AddComponent<TweenColor>();
        int announced = 0;
        tween->OnColorChanged().Add([&] { ++announced; });
        tween->SetCurrentColor(tint);
        ExpectColorNear(c.coloured(object), tint);
        ExpectColorNear(tween->CurrentColor(), tint);
        EXPECT_EQ(announced, 1);
    }

    GameObject* bare = GameObject::Create("Bare");
    auto* tween = bare->AddComponent<TweenColor>();
    int announced = 0;
    tween->OnColorChanged().Add([&] { ++announced; });
    tween->SetCurrentColor(tint);
    EXPECT_EQ(announced, 1) << "announced even without a target";
    EXPECT_FALSE(tween->IsReferenceSetUp());
    // With no target to read from, CurrentColor reports black and not the tint just passed in; the
    // tween does not remember it.
    ExpectColorNear(tween->CurrentColor(), Color::black);
}

TEST_F(TweenTest, ColourTweenDropsAMeshRendererWithoutColourWithAWarning) {
    GameObject* object = GameObject::Create("Mesh");
    // The flag must be cleared, and the log capture opened, before the tween is added, since the
    // warning is raised during AddComponent. The renderer is then dropped, and the tween is left
    // with no target.
    object->AddComponent<FakeMeshRenderer>()->hasColor = false;
    lang::LogCapture log;
    auto* tween = object->AddComponent<TweenColor>();
    EXPECT_EQ(log.Count("Wrong material!"), 1u);
    EXPECT_FALSE(tween->IsReferenceSetUp());
}

TEST_F(TweenTest, TextMeshIsNotRewrittenWithAnUnchangedColour) {
    GameObject* object = GameObject::Create("Label");
    auto* label = object->AddComponent<FakeTextMesh>();
    auto* tween = object->AddComponent<TweenColor>();
    tween->SetCurrentColor({0.5f, 0.5f, 0.5f, 1.0f});
    // The second call passes the colour that the label already shows, so it is compared and
    // skipped, and the write counter stays at 1.
    tween->SetCurrentColor({0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_EQ(label->colorWrites, 1);
}

TEST_F(TweenTest, SetColorTargetsAnotherObjectFromItsCurrentColour) {
    GameObject* host = GameObject::Create("Host");
    GameObject* other = GameObject::Create("Other");
    auto* colored = other->AddComponent<FakeColored>();
    colored->color = {1.0f, 0.0f, 0.0f, 1.0f};
    auto* tween = host->AddComponent<TweenColor>();
    tween->SetTarget(other);
    EXPECT_EQ(tween->TargetName(), "Other");
    // The starter is given the host but reuses the TweenColor already on it, along with its
    // target. The beginning is thus the red of the other object, and halfway to blue gives 0.5, 0,
    // 0.5.
    TweenColor::SetColor(host, {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f);
    ExpectColorNear(tween->beginColor, {1.0f, 0.0f, 0.0f, 1.0f});
    StepFrames(2, 0.25f);
    ExpectColorNear(colored->color, {0.5f, 0.0f, 0.5f, 1.0f});
}

// ================================================================================================
// Cameras, cells, materials, particles, quads, sprites
// ================================================================================================

TEST_F(TweenTest, CameraTweensDriveTheCameraOnTheirObject) {
    GameObject* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<FakeCamera>();
    auto* fov = object->AddComponent<TweenFOV>();
    auto* size = object->AddComponent<TweenCameraSize>();
    auto* height = object->AddComponent<TweenCameraHeight>();
    fov->beginFOV = 40.0f;
    fov->endFOV = 80.0f;
    size->beginSize = 4.0f;
    size->endSize = 8.0f;
    height->beginHeight = 1.0f;
    height->endHeight = 0.0f;
    int fovUpdates = 0;
    fov->OnFovUpdate().Add([&] { ++fovUpdates; });
    // Only the field-of-view tween is delayed. Of the first two frames, one falls within its
    // delay, yet both raise OnFovUpdate, so listeners cannot take the event as a sign that the
    // value has moved.
    fov->SetDelay(0.25f);
    for (Tweener* tween : std::vector<Tweener*>{fov, size, height}) tween->Play(true);

    StepFrames(2, 0.25f);
    EXPECT_EQ(fovUpdates, 2) << "raised while the delay runs too";
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.0f);
    // A smaller viewport stays centred vertically. Halfway from 1 to 0 the height is 0.5, and y is
    // (1 - 0.5) / 2 = 0.25, while the width is left alone.
    EXPECT_FLOAT_EQ(camera->viewport.y, 0.25f);
    EXPECT_FLOAT_EQ(camera->viewport.height, 0.5f);
    EXPECT_FLOAT_EQ(camera->viewport.width, 1.0f);
    // The total is now 1.5 seconds, enough for the delay of 0.25 and the default duration of 1
    // second.
    StepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
}

TEST_F(TweenTest, CellSizeTweenRelaysOutTheCellsLayouterAndFindsTheRoot) {
    GameObject* root = GameObject::Create("Root");
    auto* rootLayouter = root->AddComponent<FakeLayouter>();
    rootLayouter->isRoot = true;
    GameObject* row = GameObject::Create("Row");
    row->GetTransform()->SetParent(root->GetTransform());
    auto* rowLayouter = row->AddComponent<FakeLayouter>();
    GameObject* cellObject = GameObject::Create("Cell");
    cellObject->GetTransform()->SetParent(row->GetTransform());
    auto* cell = cellObject->AddComponent<FakeCell>();

    auto* tween = GameObject::Create("Tween")->AddComponent<TweenGUICellSize>();
    // Both layouters are found by searching upwards from the cell, so the parents must be in place
    // before this call. The row is the nearest layouter above the cell; the top one is recognised
    // by isRoot.
    tween->SetTarget(cell);
    EXPECT_EQ(tween->targetCellLayouter, static_cast<ILayouterTarget*>(rowLayouter));
    EXPECT_EQ(tween->rootLayouter, static_cast<ILayouterTarget*>(rootLayouter));
    tween->beginSize = 10.0f;
    tween->endSize = 30.0f;
    tween->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(cell->size, 20.0f);
    // A sample makes just the row lay out its cells again. The root layouter is known to the tween
    // but is not asked to do so here.
    EXPECT_EQ(rowLayouter->layouts, 1);
    EXPECT_EQ(rootLayouter->layouts, 0);
}

TEST_F(TweenTest, StartersOfMaterialParticleAndOffsetTweensRunFromTheCurrentValue) {
    GameObject* object = GameObject::Create("Effects");
    auto* material = object->AddComponent<FakeMaterial>();
    material->SetFloat(IMaterialFloatTarget::PropertyToID("_Transparency"), 0.2f);
    auto* particles = object->AddComponent<FakeParticles>();
    particles->multiplier = 2.0f;
    auto* quad = object->AddComponent<FakeQuad>();
    quad->offset = {1.0f, 1.0f};

    TweenMaterialTransparency::SetTransparency(object, 0.6f, 1.0f);
    TweenParticleSystemStartSize::SetSize(object, 4.0f, 1.0f);
    TweenTextureOffset* offset = object->AddComponent<TweenTextureOffset>();
    // The quad is assigned by hand before the starter runs, because SetOffset reads the current
    // offset from it to set the beginning.
    offset->colorQuad = static_cast<ITextureOffsetTarget*>(quad);
    // Unlike the two starters above, this one takes the duration before the end value.
    TweenTextureOffset::SetOffset(object, 1.0f, {3.0f, -1.0f});
    StepFrames(2, 0.25f);
    // Halfway through, each value is the mean of what the target held and the requested end: 0.2
    // and 0.6 give 0.4, 2 and 4 give 3, and the offsets (1, 1) and (3, -1) give (2, 0).
    EXPECT_FLOAT_EQ(material->GetFloat(IMaterialFloatTarget::PropertyToID("_Transparency")), 0.4f);
    EXPECT_FLOAT_EQ(particles->multiplier, 3.0f);
    EXPECT_EQ(quad->offset, engine::Vector2(2.0f, 0.0f));
}

TEST_F(TweenTest, MaterialTweenDrivesTheNamedProperty) {
    GameObject* object = GameObject::Create("Glow");
    auto* material = object->AddComponent<FakeMaterial>();
    // Adding the tween to an inactive object lets the property name be changed before the tween
    // wakes. The last check makes sure that nothing was written to the default property as well.
    object->SetActive(false);
    auto* tween = object->AddComponent<TweenMaterialTransparency>();
    tween->shaderTransparencyId = "_Glow";
    tween->endTransparency = 0.75f;
    object->SetActive(true);
    tween->SetEndStateImmediately();
    EXPECT_FLOAT_EQ(material->GetFloat(IMaterialFloatTarget::PropertyToID("_Glow")), 0.75f);
    EXPECT_FLOAT_EQ(material->GetFloat(IMaterialFloatTarget::PropertyToID("_Transparency")), 0.0f);
}

TEST_F(TweenTest, SpriteScaleTweenScalesTheOwnSprite) {
    GameObject* object = GameObject::Create("Sprite");
    auto* sprite = object->AddComponent<FakeSpriteScale>();
    auto* tween = object->AddComponent<TweenZindleSpriteScale>();
    tween->beginScale = {1.0f, 1.0f, 1.0f};
    tween->endScale = {3.0f, 5.0f, 1.0f};
    // Sample writes straight to the sprite without the clock. Different ends for x and y show that
    // the axes are blended separately: 1 to 3 gives 2, and 1 to 5 gives 3.
    tween->Sample(0.5f, false);
    EXPECT_EQ(sprite->scale, Vector3(2.0f, 3.0f, 1.0f));
}

// ================================================================================================
// Missing targets
// ================================================================================================

TEST_F(TweenTest, TweenWithoutItsTargetRunsAndFinishesWithoutTouchingAnything) {
    struct Case {
        const char* name;
        std::function<Tweener*(GameObject*)> make;
    };
    const Case cases[] = {
        {"transform tween, end transform destroyed",
         [](GameObject* o) {
             auto* t = o->AddComponent<TweenTransform>();
             GameObject* goal = GameObject::Create("Goal");
             // The beginning is still alive and only the end is destroyed, so a tween that checked
             // just one of them would move the object. The position check at the end of the loop
             // would catch that.
             t->beginTransform = o->GetTransform();
             t->endTransform = goal->GetTransform();
             engine::Object::DestroyImmediate(goal);
             return t;
         }},
        {"field-of-view tween without a camera", [](GameObject* o) { return o->AddComponent<TweenFOV>(); }},
        {"camera-size tween without a camera",
         [](GameObject* o) { return o->AddComponent<TweenCameraSize>(); }},
        {"camera-height tween without a camera",
         [](GameObject* o) { return o->AddComponent<TweenCameraHeight>(); }},
        {"ambient tween without scene lighting",
         [](GameObject* o) { return o->AddComponent<TweenAmbientLight>(); }},
        {"cell tween without a cell", [](GameObject* o) { return o->AddComponent<TweenGUICellSize>(); }},
        {"cell tween whose cell was destroyed",
         [](GameObject* o) {
             auto* t = o->AddComponent<TweenGUICellSize>();
             GameObject* cell = GameObject::Create("Cell");
             // The cell is alive when it is handed over and dies afterwards, so the tween has to
             // check its target when it writes, not only when the target is set.
             t->SetTarget(cell->AddComponent<FakeCell>());
             engine::Object::DestroyImmediate(cell);
             return t;
         }},
        {"material tween without a renderer",
         [](GameObject* o) { return o->AddComponent<TweenMaterialTransparency>(); }},
        {"particle tween without particles",
         [](GameObject* o) { return o->AddComponent<TweenParticleSystemStartSize>(); }},
        {"offset tween without quads", [](GameObject* o) { return o->AddComponent<TweenTextureOffset>(); }},
        {"sprite-scale tween without a sprite",
         [](GameObject* o) { return o->AddComponent<TweenZindleSpriteScale>(); }},
        {"colour tween whose target was destroyed",
         [](GameObject* o) {
             auto* t = o->AddComponent<TweenColor>();
             GameObject* other = GameObject::Create("Painted");
             other->AddComponent<FakeColored>();
             t->SetTarget(other);
             engine::Object::DestroyImmediate(other);
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create(c.name);
        object->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
        Tweener* tween = c.make(object);
        int finished = 0;
        tween->AddOnFinishedDelegate(TweenCallback([&](ITweener&) { ++finished; }));
        // Three frames of 0.125 pass the end of this duration, so the finish callback is due, and
        // it must come exactly once even though nothing was written.
        tween->duration = 0.25f;
        lang::LogCapture log;
        tween->Play(true);
        StepFrames(3, 0.125f);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(tween->IsEndStateSet());
        // Warnings about a missing target are acceptable; anything at the level of an error or
        // above fails the case.
        for (const lang::LogRecord& record : log.Records())
            EXPECT_LT(record.level, lang::LogLevel::Error) << record.message;
        EXPECT_EQ(object->GetTransform()->Position(), Vector3(1.0f, 2.0f, 3.0f));
    }
}

}  // namespace
}  // namespace legacy_ui::testing
