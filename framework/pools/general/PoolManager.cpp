#include "framework/pools/general/PoolManager.h"

#include "framework/util/StaticState.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace framework::general {
namespace {

std::unique_ptr<PoolManager>& Slot() {
    static std::unique_ptr<PoolManager> instance;
    return instance;
}

void ResetInstance() {
    Slot().reset();
}

engine::Transform* MakeAnchor(const char* name, engine::Transform* parent) {
    engine::Transform* anchor = engine::GameObject::Create(name)->GetTransform();
    anchor->SetParent(parent, false);
    anchor->SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    anchor->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    anchor->SetLocalRotation(engine::Quaternion::identity);
    return anchor;
}

}  // namespace

PoolManager& PoolManager::Instance() {
    std::unique_ptr<PoolManager>& instance = Slot();
    if (!instance) {
        StaticState::Register(&ResetInstance);
        instance.reset(new PoolManager());
    }
    return *instance;
}

PoolManager::PoolManager() {
    engine::GameObject* root = engine::GameObject::Create("PoolManager");
    // Pooled clones live under it; a scene load must not take them (or the anchors) away.
    engine::Object::DontDestroyOnLoad(root);
    workAnchor_ = MakeAnchor("Work", root->GetTransform());
    idleAnchor_ = MakeAnchor("Idle", root->GetTransform());
    idleAnchor_->GetGameObject()->SetActive(false);
}

std::shared_ptr<general::Pool> PoolManager::Pool() {
    if (!defaultPool_) defaultPool_ = MakePool("Pool");
    return defaultPool_;
}

std::shared_ptr<general::Pool> PoolManager::MakePool(std::string_view poolName) {
    auto found = pools_.find(poolName);
    if (found != pools_.end()) return found->second;
    auto pool = std::make_shared<general::Pool>(this);
    pools_.emplace(std::string(poolName), pool);
    return pool;
}

std::shared_ptr<general::Pool> PoolManager::GetPool(std::string_view poolName) const {
    auto found = pools_.find(poolName);
    return found == pools_.end() ? nullptr : found->second;
}

void PoolManager::ClearPoolGroup(std::string_view poolName, const engine::GameObject* templateObject,
                                 bool clearWorkList) {
    ClearGroup(poolName, templateObject, clearWorkList);
}

void PoolManager::ClearPool(std::string_view poolName, bool clearWorkList) {
    auto found = pools_.find(poolName);
    if (found == pools_.end() || found->second->Clear(clearWorkList)) {
        if (found != pools_.end()) pools_.erase(found);
    }
}

}  // namespace framework::general
