#pragma once
// How the container holds a service that is a scene object: the engine owns the object and may destroy it
// at any time, so the container keeps a view that owns nothing but knows whether the object still lives.
// Every object the container hands out passes IsDestroyedSceneObject first, so a destroyed one reads as
// none (null) instead of a dangling pointer.

#include <memory>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace host {

namespace detail {
/// The deleter of a view's control block: it deletes nothing and watches the object's life.
struct SceneObjectLife {
    engine::Ref<engine::Object> object;
    void operator()(void*) const noexcept {}
};
}  // namespace detail

/// A non-owning view of `object`, seen as `type` at `pointer` (a part of the object).
inline lang::ObjectPtr MakeSceneObjectView(engine::Object& object, void* pointer, const lang::Type& type) {
    return lang::ObjectPtr(
        std::shared_ptr<void>(pointer, detail::SceneObjectLife{engine::Ref<engine::Object>(&object)}), type);
}

/// True when `view` (or any view cast from it) is a scene-object view whose object has been destroyed; false
/// for live objects and for every other object. Never touches the object itself.
template <class T>
bool IsDestroyedSceneObject(const std::shared_ptr<T>& view) {
    const auto* life = std::get_deleter<detail::SceneObjectLife>(view);
    return life && !life->object.Get();
}
inline bool IsDestroyedSceneObject(const lang::ObjectPtr& view) {
    return IsDestroyedSceneObject(view.Shared());
}

}  // namespace host
