/*
 * Collects text meshes with pending changes in one list and retries each until its commit
 * succeeds. QueueCommit reaches the manager through Instance, which caches it in Current; OnEnable
 * and LateUpdate then work through the list in FlushQueues. OnDestroy clears the cache, so the
 * next queued mesh finds or makes another manager.
 */
#include "legacy_ui/sprites/ZindleUpdateManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {
engine::Ref<ZindleUpdateManager>& Current() {
    static engine::Ref<ZindleUpdateManager> current;
    return current;
}
}  // namespace

ZindleUpdateManager* ZindleUpdateManager::Instance() {
    engine::Ref<ZindleUpdateManager>& current = Current();
    if (current.Get()) return current.Get();
    ZindleUpdateManager* manager = engine::Object::FindObjectOfType<ZindleUpdateManager>();
    if (!manager) {
        auto* object = engine::GameObject::Create("@zindleUpdateManager");
        object->SetHideFlags(engine::HideFlags::HideAndDontSave);
        engine::Object::DontDestroyOnLoad(object);
        manager = object->AddComponent<ZindleUpdateManager>();
    }
    current = manager;
    return manager;
}

void ZindleUpdateManager::QueueCommit(IZindleCommit* textMesh) {
    if (textMesh) Instance()->textMeshes.emplace_back(textMesh);
}

void ZindleUpdateManager::FlushQueues() {
    // By index: a commit may queue further meshes, which then commit in this same pass.
    for (size_t i = 0; i < textMeshes.size();) {
        IZindleCommit* mesh = textMeshes[i].Get();
        // Erasing moves the next entry into slot i, so i advances only past a mesh that stays.
        // With A, B and C queued and B failing, i is 0, 0, 1 and only B is left.
        if (!mesh || mesh->DoCommit()) {
            textMeshes.erase(textMeshes.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void ZindleUpdateManager::OnEnable() {
    FlushQueues();
}

void ZindleUpdateManager::LateUpdate() {
    FlushQueues();
}

void ZindleUpdateManager::OnDestroy() {
    // A second manager being destroyed must not clear the reference to the one in use.
    if (Current().Get() == this) Current() = nullptr;
}

void DescribeType(lang::TypeBuilder<IZindleCommit>& t) {
    t.Named("LegacyUI.IZindleCommit").AsInterface();
}

void DescribeType(lang::TypeBuilder<ZindleUpdateManager>& t) {
    t.Named("LegacyUI.ZindleUpdateManager").Base<engine::Behaviour>();
}

}  // namespace legacy_ui
