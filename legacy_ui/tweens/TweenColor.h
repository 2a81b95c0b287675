#pragma once
// Tweens the colour of an object (its own unless another is assigned). The colour goes to the first target
// the object has, in this order: a toolkit sprite, a toolkit text mesh, a colour quad, a drawable mesh, a
// mesh renderer's shared material with a "_Color" property, any ITweenColor component. The channel mask
// keeps the target's own value in the channels it switches off. Without any target nothing is coloured,
// and OnColorChanged is still raised.

#include "legacy_ui/tweens/ITweenColor.h"
#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/IColorDrawableMesh.h"
#include "legacy_ui/tweens/targets/IColorMeshRenderer.h"
#include "legacy_ui/tweens/targets/IColorQuad.h"
#include "legacy_ui/tweens/targets/IColorSprite.h"
#include "legacy_ui/tweens/targets/IColorTextMesh.h"
#include "platform/engine/math/Color.h"

namespace legacy_ui {

class TweenColor : public Tweener {
  public:
    /// Which channels the tween writes; scene data gives it as four booleans, [r, g, b, a].
    struct ChanelMask {
        bool r = true;
        bool g = true;
        bool b = true;
        bool a = true;
    };

    ChanelMask useChanelMask;
    engine::Color beginColor{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The object coloured; its own when absent or destroyed.
    engine::Ref<engine::GameObject> target;
    engine::Ref<IColorSprite> zindleSprite;
    engine::Ref<IColorTextMesh> zindleLabel;
    engine::Ref<IColorQuad> quad;
    engine::Ref<IColorDrawableMesh> drawableMesh;
    engine::Ref<IColorMeshRenderer> meshRenderer;
    engine::Ref<ITweenColor> objectColor;
    /// Switch a sprite's or text mesh's renderer off while its alpha is 0.01 or less. Set on the first frame:
    /// true unless the own object belongs to a texture batch.
    bool needHandleMeshRenderer = false;

    /// Raised after every colour write, whichever target took it.
    lang::Event<>& OnColorChanged() { return onColorChanged_; }

    /// target, or the own object.
    engine::GameObject* Target() const;
    /// Sets the target (absent: the own object) and fetches its references again.
    void SetTarget(engine::GameObject* object);
    /// The name of Target.
    std::string TargetName() const override;
    /// Any of the six references is set.
    bool IsReferenceSetUp() const;
    /// The colour of the first present target; opaque black when there is none.
    engine::Color CurrentColor() const;
    /// Writes the masked colour to the first present target (fetching references first when none of the
    /// toolkit ones is set), then raises OnColorChanged.
    void SetCurrentColor(const engine::Color& color);
    /// The mask is exactly: r, g, b off, a on.
    bool IsOnlyAlphaTween() const;
    /// Per channel: `value` where the mask is on, else `source`.
    engine::Color ApplyChanelMask(const engine::Color& value, const engine::Color& source) const;
    /// Fetches the targets of Target; unless forced, nothing while a sprite, text mesh, colour quad or
    /// drawable mesh is set. Without any of those and without an ITweenColor it takes the mesh renderer, and
    /// drops it with the warning "Wrong material!" when its material has no colour.
    void InitReference(bool force);

    /// Colours `object` from its current colour to `color` in `duration` seconds, from the next frame on.
    static TweenColor* SetColor(engine::GameObject* object, const engine::Color& color, float duration);

  protected:
    void Awake() override;
    void Start() override;
    /// The colour lerp, with the eased value clamped into 0..1.
    void TweenUpdateRuntime(float eased, bool isFinished) override;

  private:
    lang::Event<> onColorChanged_;
};

/// "LegacyUI.TweenColor" and its mask record.
void DescribeType(lang::TypeBuilder<TweenColor::ChanelMask>& t);
void DescribeType(lang::TypeBuilder<TweenColor>& t);

}  // namespace legacy_ui
