#include "framework/util/SceneObjectExtension.h"

namespace framework {

void SceneObjectExtension::SetLayerRecursively(engine::GameObject* go, int newLayer) {
    if (!go) return;
    go->SetLayer(newLayer);
    for (engine::Transform* child : go->GetTransform()->Children())
        SetLayerRecursively(child->GetGameObject(), newLayer);
}

}  // namespace framework
