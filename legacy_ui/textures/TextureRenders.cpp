// The three texture renders: when they count in their collections and what their rebuilds make.

#include "legacy_ui/textures/tmBatchRender.h"

#include <map>
#include <utility>

#include "legacy_ui/textures/tmBatchObject.h"
#include "legacy_ui/textures/tmParticleSystemRender.h"
#include "legacy_ui/textures/tmTextureRender.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

// ---- tmTextureRender --------------------------------------------------------------------------------------

void tmTextureRender::OnEnable() {
    JoinCollections();
    SetModifiedFlag(ModifiedFlags::ModifiedMaterial);
}

// Leaves the batch as well as the collections, so that the merged mesh stops drawing this object
// once it is disabled.
void tmTextureRender::OnDisable() {
    if (tmBatchObject* batch = batchObject.Get()) batch->Unbatch();
    LeaveCollections();
}

// The material and mesh are updated first because the batch object reads both from this object's
// components when it joins a batch. A batch object added here has type None, so its Rebuild does
// nothing until batchingType is changed.
void tmTextureRender::Rebuild() {
    UpdateMaterial();
    BuildMesh();
    if (!batchObject) {
        batchObject = GetComponent<tmBatchObject>();
        if (!batchObject) batchObject = GetGameObject()->AddComponent<tmBatchObject>();
    }
    if (tmBatchObject* batch = batchObject.Get()) batch->Rebuild();
    ClearModifiedFlags();
}

void DescribeType(lang::TypeBuilder<tmTextureRender>& t) {
    t.Named("LegacyUI.tmTextureRender")
        .Base<tmTextureRenderBase>()
        .Interface<ITextureBatchMember>()
        .Field("batchObject", &tmTextureRender::batchObject);
}

// ---- tmBatchRender ----------------------------------------------------------------------------------------

namespace {
// Book-keeping for one mesh: how often it is retained and whether it counts as readable. The weak
// reference keeps no mesh alive and shows whether the entry still belongs to the mesh at that
// address.
struct RetainEntry {
    std::weak_ptr<engine::Mesh> mesh;
    int32_t count = 0;
    bool readable = true;
};
std::map<const engine::Mesh*, RetainEntry>& MeshRetainCounts() {
    static std::map<const engine::Mesh*, RetainEntry> counts;
    return counts;
}
/// The entry of `mesh`; a stale entry of a dead mesh at the same address starts afresh.
RetainEntry& EntryOf(const std::shared_ptr<engine::Mesh>& mesh) {
    RetainEntry& entry = MeshRetainCounts()[mesh.get()];
    // A new entry from operator[] has an empty weak reference, so this one test both fills in new
    // entries and resets stale ones.
    if (entry.mesh.lock() != mesh) entry = RetainEntry{mesh, 0, true};
    return entry;
}
}  // namespace

void tmBatchRender::MarkNotReadable(const std::shared_ptr<engine::Mesh>& mesh) {
    if (mesh) EntryOf(mesh).readable = false;
}

// A mesh without a live entry counts as readable, so OnEnable retains only meshes that went
// through MarkNotReadable.
bool tmBatchRender::IsReadable(const engine::Mesh& mesh) {
    auto it = MeshRetainCounts().find(&mesh);
    return it == MeshRetainCounts().end() || it->second.mesh.expired() || it->second.readable;
}

void tmBatchRender::RetainMesh(const std::shared_ptr<engine::Mesh>& mesh) {
    if (mesh) ++EntryOf(mesh).count;
}

// Releases that match no retain are ignored, so the count never drops below zero. With two
// retains, the first release leaves 1 and the second reaches 0 and empties the mesh for whoever
// still holds it.
void tmBatchRender::ReleaseMesh(const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh) return;
    auto it = MeshRetainCounts().find(mesh.get());
    if (it == MeshRetainCounts().end() || it->second.mesh.lock() != mesh || it->second.count <= 0) return;
    if (--it->second.count == 0) mesh->Clear();  // nothing draws it any more
}

int32_t tmBatchRender::MeshRetainCount(const engine::Mesh& mesh) {
    auto it = MeshRetainCounts().find(&mesh);
    return it == MeshRetainCounts().end() || it->second.mesh.expired() ? 0 : it->second.count;
}

void tmBatchRender::OnEnable() {
    if (std::shared_ptr<engine::Mesh> mesh = RenderSharedMesh(); mesh && !IsReadable(*mesh)) {
        RetainMesh(mesh);
        // Remembers the very mesh that was counted, so OnDisable releases that one even if the
        // render's shared mesh has changed meanwhile.
        retained_ = std::move(mesh);
    }
    JoinCollections();
    SetModifiedFlag(ModifiedFlags::ModifiedMaterial);
}

void tmBatchRender::OnDisable() {
    if (retained_) ReleaseMesh(std::exchange(retained_, nullptr));
    LeaveCollections();
}

void tmBatchRender::Rebuild() {
    UpdateMaterial();
    ClearModifiedFlags();
}

void DescribeType(lang::TypeBuilder<tmBatchRender>& t) {
    t.Named("LegacyUI.tmBatchRender").Base<tmTextureRenderBase>();
}

// ---- tmParticleSystemRender -------------------------------------------------------------------------------

void tmParticleSystemRender::Awake() {
    // Out and in again, so that a render woken twice counts once.
    if (const auto& main = MainTexCollection()) {
        main->RemoveRender(*this);
        main->AddRender(*this);
    }
    tmTextureRenderBase::Awake();
}

void tmParticleSystemRender::OnDestroy() {
    if (const auto& main = MainTexCollection()) main->RemoveRender(*this);
}

void tmParticleSystemRender::Rebuild() {
    UpdateMaterial();
    ClearModifiedFlags();
}

// Without a manager the source material itself comes back, not an instance. Otherwise the result
// is whatever the manager put in shared, and its name and texture placement are written only when
// GetSharedMaterial returns true.
std::shared_ptr<engine::Material> tmParticleSystemRender::MaterialInstance(
    const std::shared_ptr<engine::Material>& source, const std::shared_ptr<tmTextureCollectionPlatform>& main,
    const std::shared_ptr<tmTextureCollectionPlatform>& lightmap) {
    tmManager* manager = tmManager::InstanceIfExist();
    if (!manager) return source;
    std::shared_ptr<engine::Material> shared;
    const tmMaterialKey key = KeyFor(source, main, lightmap);
    if (manager->GetSharedMaterial(source, main, lightmap, key, shared)) {
        // Source "Fire" with collections "A" and "B" gives "Fire_AB"; with neither it gives
        // "Fire_".
        shared->name = source->name + "_" + (main ? main->Name() : std::string()) +
                       (lightmap ? lightmap->Name() : std::string());
        // The key's rectangle becomes offset and scale: x 0.5 and width 0.25 take a mesh u of 1 to
        // 1 * 0.25 + 0.5 = 0.75.
        shared->SetMainTextureOffset({key.uv.x, key.uv.y});
        shared->SetTextureScale(engine::Material::kMainTexture, {key.uv.width, key.uv.height});
    }
    return shared;
}

void DescribeType(lang::TypeBuilder<tmParticleSystemRender>& t) {
    t.Named("LegacyUI.tmParticleSystemRender")
        .Base<tmTextureRenderBase>()
        .Field("useRenderQueue", &tmParticleSystemRender::useRenderQueue)
        .Field("renderQueue", &tmParticleSystemRender::renderQueue);
}

}  // namespace legacy_ui
