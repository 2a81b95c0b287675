/*
 * Keeps idle clones on a stack of weak-style references and moves them between use and rest. Pop
 * takes from the stack or makes a clone, then activates it and runs the callbacks; Push marks the
 * clone idle, stacks it, runs the callbacks and only then moves and deactivates it. The inPool
 * flag on each clone's PoolableObjectInfo guards against stacking it twice, so both paths must
 * keep it in step with the stack.
 */
#include "framework/pools/ObjectPool.h"

#include "framework/pools/IPoolCallback.h"
#include "framework/pools/PoolManager.h"
#include "framework/pools/PoolableObjectInfo.h"
#include "framework/util/CustomDebug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Exceptions.h"

namespace framework {

void DescribeType(lang::TypeBuilder<IPoolCallback>& t) {
    t.Named("Modules.General.Obsolete.IPoolCallback").AsInterface();
}

void DescribeType(lang::TypeBuilder<ObjectPool>& t) {
    t.Named("Modules.General.Obsolete.ObjectPool")
        .Base<engine::Behaviour>()
        .Field("template", &ObjectPool::templateObject)
        .Field("templateAsset", &ObjectPool::templateAsset)
        .Field("Parent", &ObjectPool::Parent)
        .Field("preInstantiateCount", &ObjectPool::preInstantiateCount)
        .Field("autoExtend", &ObjectPool::autoExtend)
        .Field("currentCount", &ObjectPool::currentCount);
}

engine::GameObject* ObjectPool::Pop(const PreAction& preAction) {
    engine::GameObject* clone = PopObject();
    if (!clone) {
        if (!autoExtend) return nullptr;
        clone = CreateNewObject();
        if (!clone) return nullptr;
    }
    clone->SetActive(true);
    // Cleared before preAction and the callbacks, because PoolableObjectInfo::ReturnToPool ignores
    // an object still marked idle. A callback that returns the clone at once would otherwise have
    // no effect.
    if (auto* info = clone->GetComponent<PoolableObjectInfo>()) info->inPool = false;
    if (preAction) preAction(clone);
    for (IPoolCallback* callback : clone->GetComponentsInChildren<IPoolCallback>())
        callback->OnCreateFromPool();
    for (IPoolCallback* callback : clone->GetComponents<IPoolCallback>()) callback->OnPop();
    // Counted again after the callbacks, since they may have pushed or popped other clones of this
    // pool.
    currentCount = GetObjectsCount();
    return clone;
}

void ObjectPool::Push(engine::GameObject* go) {
    if (!go) throw lang::ArgumentNullException("go");
    auto* info = go->GetComponent<PoolableObjectInfo>();
    if (!info)
        throw lang::ArgumentException(
            "ObjectPool.Push: the object has no PoolableObjectInfo; only clones a pool made "
            "can be pushed (return others with ObjectPoolHelper.ReturnToPool).");
    if (info->inPool) {
        // Pushing it again would put it on the stack twice and hand it out to two users.
        CustomDebug::LogWarning("Object " + go->Name() + " is in its pool already");
        return;
    }
    // Set before the callbacks run, so a callback that returns the same object finds it marked
    // idle and cannot stack it a second time.
    info->inPool = true;
    PushObject(go);
    // The callbacks come before the move and SetActive(false), so they still see the object active
    // and where its user left it.
    for (IPoolCallback* callback : go->GetComponentsInChildren<IPoolCallback>()) callback->OnReturnToPool();
    for (IPoolCallback* callback : go->GetComponents<IPoolCallback>()) callback->OnPush();

    engine::Transform* transform = go->GetTransform();
    transform->SetPosition(GO_POOL_POSITION);
    // Parent is filled in by Start, so a clone pushed to a pool that has not started, and has no
    // Parent set, goes under the manager's shared root.
    engine::Transform* parent = Parent.Get();
    if (!parent) parent = PoolManager::Instance()->PoolObjectsRoot();
    if (transform->Parent() != parent) transform->SetParent(parent);
    go->SetActive(false);
    currentCount = GetObjectsCount();
}

int ObjectPool::GetObjectsCount() const {
    int count = 0;
    // Destroyed clones stay on the stack as empty references until PopObject reaches them, so the
    // stack size can be too high: three entries with one destroyed count as 2.
    for (const auto& entry : stack_)
        if (entry) ++count;
    return count;
}

void ObjectPool::PushObject(engine::GameObject* go) {
    stack_.emplace_back(go);
}

engine::GameObject* ObjectPool::PopObject() {
    // Idle clones destroyed meanwhile (by a scene load that took their parent) are skipped.
    while (!stack_.empty()) {
        engine::GameObject* go = stack_.back().Get();
        // The entry is removed before it is tested, so a dead reference is dropped for good and
        // the loop always ends.
        stack_.pop_back();
        if (go) return go;
    }
    return nullptr;
}

engine::GameObject* ObjectPool::CreateNewObject() {
    engine::GameObject* clone = nullptr;
    if (engine::GameObject* source = templateObject.Get())
        clone = engine::Object::Instantiate(source);
    else if (templateAsset)
        clone = engine::Object::Instantiate(templateAsset.get());
    else
        throw lang::InvalidOperationException("The template of the pool " + Name() + " is missing");
    if (!clone) return nullptr;  // the copy failed; the cause is logged
    clone->SetName(TemplateName());
    // The template may carry this component itself, for example when it is a clone of another
    // pool. It is then reused, and both fields are overwritten so that the new clone belongs to
    // this pool and does not count as idle.
    auto* info = clone->GetComponent<PoolableObjectInfo>();
    if (!info) info = clone->AddComponent<PoolableObjectInfo>();
    info->poolReference = this;
    info->inPool = false;
    return clone;
}

int ObjectPool::TemplateId() const {
    // Uses the same precedence as CreateNewObject, scene object first, so the identifier and the
    // name belong to the template that is really cloned.
    if (engine::GameObject* source = templateObject.Get()) return source->GetInstanceID();
    return templateAsset ? templateAsset->GetInstanceID() : 0;
}

std::string ObjectPool::TemplateName() const {
    if (engine::GameObject* source = templateObject.Get()) return source->Name();
    return templateAsset ? templateAsset->RootName() : std::string();
}

void ObjectPool::Start() {
    // Must come before the loop, since Push reads Parent to place each clone. The clones made here
    // go through the full Push, so they get OnReturnToPool and OnPush before their first
    // OnCreateFromPool. A count of 0 or less makes none.
    Parent = GetTransform();
    for (int i = 0; i < preInstantiateCount; ++i)
        if (engine::GameObject* clone = CreateNewObject()) Push(clone);
}

}  // namespace framework
