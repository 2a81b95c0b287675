/*
 * Gives each object its id and a shared life record, and passes destroy and keep-alive requests on
 * to the World. Handles hold the same record, so one write in the destructor turns them all null.
 */
#include "platform/engine/core/Object.h"

#include <atomic>

#include "platform/engine/core/World.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<detail::ObjectLife>()), instanceId_(g_nextInstanceId.fetch_add(1)) {
    life_->object = this;
}

Object::~Object() {
    // Only the pointer is cleared; the record itself lives on while a handle still shares it.
    if (life_) life_->object = nullptr;
}

void Object::Destroy(Object* object) {
    if (!object) return;
    World::Require("Object::Destroy").RequestDestroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    World::Require("Object::DestroyImmediate").DestroyImmediate(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    World& world = World::Require("Object::DontDestroyOnLoad");
    GameObject* g = dynamic_cast<GameObject*>(object);
    // A component stands for its game object; other kinds of object are ignored.
    if (!g)
        if (auto* c = dynamic_cast<Component*>(object)) g = c->GetGameObject();
    if (g) world.DontDestroyOnLoad(*g);
}

void DescribeType(lang::TypeBuilder<Object>& t) {
    t.Named("Engine.Object");
}

}  // namespace engine
