/*
 * Fades an object's colour, whichever kind of component carries it. InitReference looks up the
 * possible targets on the object and stores them; CurrentColor and SetCurrentColor then walk those
 * references in the same order and use the first that is present. Each step blends beginColor and
 * endColor and hands the result to SetCurrentColor, which applies the channel mask against the
 * target's present colour, writes it, may switch the renderer and raises the event. References
 * must be fetched before CurrentColor is asked, as it does not fetch them itself.
 */
#include "legacy_ui/tweens/TweenColor.h"

#include "framework/util/ColorExtension.h"
#include "framework/util/CustomDebug.h"
#include "legacy_ui/tweens/targets/EngineTargets.h"
#include "legacy_ui/tweens/targets/ITextureBatchMember.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
// Below this alpha a sprite or text mesh is not drawn at all.
constexpr float kVisibleAlpha = 0.01f;

}  // namespace

engine::GameObject* TweenColor::Target() const {
    engine::GameObject* object = target.Get();
    return object ? object : GetGameObject();
}

void TweenColor::SetTarget(engine::GameObject* object) {
    // The fetch is forced because the references may still point at the previous object's
    // components, and an unforced one could stop at them.
    target = object ? object : GetGameObject();
    InitReference(true);
}

std::string TweenColor::TargetName() const {
    engine::GameObject* object = Target();
    return object ? object->Name() : std::string();
}

bool TweenColor::IsReferenceSetUp() const {
    return zindleSprite || zindleLabel || quad || drawableMesh || meshRenderer || objectColor;
}

void TweenColor::InitReference(bool force) {
    // A mesh renderer or an ITweenColor does not count here, so with only those set an unforced
    // call searches again and picks up a toolkit component added later.
    if (!force && (zindleSprite || zindleLabel || quad || drawableMesh)) return;
    engine::GameObject* object = Target();
    if (!object) return;
    zindleSprite = object->GetComponent<IColorSprite>();
    zindleLabel = object->GetComponent<IColorTextMesh>();
    quad = object->GetComponent<IColorQuad>();
    drawableMesh = object->GetComponent<IColorDrawableMesh>();
    objectColor = object->GetComponent<ITweenColor>();
    if (!zindleSprite && !zindleLabel && !quad && !drawableMesh && !objectColor) {
        meshRenderer = EngineMeshRendererColor::Of(object);
        if (meshRenderer && !meshRenderer->HasMaterialColor()) {
            framework::CustomDebug::LogWarning("Wrong material!");
            meshRenderer = nullptr;
        }
    }
}

// The order must match SetCurrentColor, or a tween could start from one component's colour and
// write to another.
engine::Color TweenColor::CurrentColor() const {
    if (IColorSprite* s = zindleSprite.Get()) return s->GetColor();
    if (IColorTextMesh* l = zindleLabel.Get()) return l->GetColor();
    if (IColorQuad* q = quad.Get()) return q->TintColor();
    if (IColorDrawableMesh* m = drawableMesh.Get()) return m->GetColor();
    if (IColorMeshRenderer* r = meshRenderer.Get()) return r->MaterialColor();
    if (ITweenColor* c = objectColor.Get()) return c->GetColor();
    return engine::Color::black;
}

void TweenColor::SetCurrentColor(const engine::Color& color) {
    InitReference(false);
    if (IColorSprite* s = zindleSprite.Get()) {
        engine::Color masked = ApplyChanelMask(color, s->GetColor());
        s->SetColor(masked);
        // Alpha is read back from the sprite, not taken from the argument, because the mask may
        // have kept the old alpha.
        if (needHandleMeshRenderer) s->SetRendererEnabled(s->GetColor().a > kVisibleAlpha);
    } else if (IColorTextMesh* l = zindleLabel.Get()) {
        // The limit below is a squared distance, so a difference under 0.00001 counts as
        // unchanged.
        engine::Color masked = ApplyChanelMask(color, l->GetColor());
        // A text mesh rebuilds on every colour write, so unchanged colours are not written.
        if (framework::ColorExtension::SquaredDistance(masked, l->GetColor()) >= 1e-10f) l->SetColor(masked);
        // Runs even when the write was skipped, so the renderer still follows the alpha.
        if (needHandleMeshRenderer) l->SetRendererEnabled(l->GetColor().a > kVisibleAlpha);
    } else if (IColorQuad* q = quad.Get()) {
        q->SetTintColor(ApplyChanelMask(color, q->TintColor()));
    } else if (IColorDrawableMesh* m = drawableMesh.Get()) {
        m->SetColor(ApplyChanelMask(color, m->GetColor()));
    } else if (IColorMeshRenderer* r = meshRenderer.Get()) {
        r->SetMaterialColor(ApplyChanelMask(color, r->MaterialColor()));
    } else if (ITweenColor* c = objectColor.Get()) {
        c->SetColor(ApplyChanelMask(color, c->GetColor()));
    }
    onColorChanged_.Raise();
}

bool TweenColor::IsOnlyAlphaTween() const {
    return !useChanelMask.r && !useChanelMask.g && !useChanelMask.b && useChanelMask.a;
}

// With only a switched on, value (1, 0, 0, 0.5) over source (0.2, 0.4, 0.6, 1) gives (0.2, 0.4,
// 0.6, 0.5).
engine::Color TweenColor::ApplyChanelMask(const engine::Color& value, const engine::Color& source) const {
    return {useChanelMask.r ? value.r : source.r, useChanelMask.g ? value.g : source.g,
            useChanelMask.b ? value.b : source.b, useChanelMask.a ? value.a : source.a};
}

void TweenColor::Awake() {
    Tweener::Awake();
    // Unforced, so toolkit references that are already assigned are kept.
    InitReference(false);
}

void TweenColor::Start() {
    // Looks at the own object, even when target names another, and overwrites whatever value the
    // field held before.
    needHandleMeshRenderer = GetComponent<ITextureBatchMember>() == nullptr;
}

void TweenColor::TweenUpdateRuntime(float eased, bool) {
    SetCurrentColor(engine::Color::Lerp(beginColor, endColor, eased));
}

TweenColor* TweenColor::SetColor(engine::GameObject* object, const engine::Color& color, float duration) {
    TweenColor* tween = InitObject<TweenColor>(object, duration);
    // Must come before CurrentColor, so that the start colour is read from the components the
    // object has now.
    tween->InitReference(true);
    tween->beginColor = tween->CurrentColor();
    tween->endColor = color;
    tween->Play(true);
    return tween;
}

void DescribeType(lang::TypeBuilder<TweenColor::ChanelMask>& t) {
    using M = TweenColor::ChanelMask;
    t.Named("LegacyUI.TweenColor+ChanelMask")
        .Field("r", &M::r)
        .Field("g", &M::g)
        .Field("b", &M::b)
        .Field("a", &M::a);
}

void DescribeType(lang::TypeBuilder<TweenColor>& t) {
    t.Named("LegacyUI.TweenColor")
        .Base<Tweener>()
        .Field("useChanelMask", &TweenColor::useChanelMask)
        .Field("beginColor", &TweenColor::beginColor)
        .Field("endColor", &TweenColor::endColor)
        .Field("needHandleMeshRenderer", &TweenColor::needHandleMeshRenderer)
        .Field("target", &TweenColor::target)
        .Field("zindleSprite", &TweenColor::zindleSprite)
        .Field("zindleLabel", &TweenColor::zindleLabel)
        .Field("quad", &TweenColor::quad)
        .Field("drawableMesh", &TweenColor::drawableMesh)
        .Field("meshRenderer", &TweenColor::meshRenderer)
        .Field("objectColor", &TweenColor::objectColor);
}

}  // namespace legacy_ui
