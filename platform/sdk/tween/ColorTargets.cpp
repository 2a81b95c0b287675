#include "platform/sdk/tween/ColorTargets.h"

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"

namespace sdk {
namespace {

template <class T>
std::shared_ptr<IColorTarget> Adapt(T* component) {
    if (!component) return nullptr;
    return MakeColorTarget(component, &T::GetColor, &T::SetColor);
}

}  // namespace

std::shared_ptr<IColorTarget> ColorTarget(engine::SpriteRenderer* renderer) {
    return Adapt(renderer);
}
std::shared_ptr<IColorTarget> ColorTarget(engine::TextMesh* text) {
    return Adapt(text);
}
std::shared_ptr<IColorTarget> ColorTarget(SkeletonAnimation* skeleton) {
    return Adapt(skeleton);
}
std::shared_ptr<IColorTarget> ColorTarget(engine::Graphic* graphic) {
    return Adapt(graphic);
}

}  // namespace sdk
