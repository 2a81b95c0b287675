// The three texture renders: when they count in their collections and what their rebuilds make.

#include "legacy_ui/textures/tmBatchRender.h"
#include "legacy_ui/textures/tmParticleSystemRender.h"
#include "legacy_ui/textures/tmTextureRender.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

// ---- tmTextureRender --------------------------------------------------------------------------------------

void tmTextureRender::OnEnable() {
    JoinCollections();
    SetModifiedFlag(ModifiedFlags::ModifiedMaterial);
}

void tmTextureRender::OnDisable() {
    LeaveCollections();
}

void tmTextureRender::Rebuild() {
    UpdateMaterial();
    BuildMesh();
    ClearModifiedFlags();
}

void DescribeType(lang::TypeBuilder<tmTextureRender>& t) {
    t.Named("LegacyUI.tmTextureRender").Base<tmTextureRenderBase>().Interface<ITextureBatchMember>();
}

// ---- tmBatchRender ----------------------------------------------------------------------------------------

void tmBatchRender::OnEnable() {
    JoinCollections();
    SetModifiedFlag(ModifiedFlags::ModifiedMaterial);
}

void tmBatchRender::OnDisable() {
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

std::shared_ptr<engine::Material> tmParticleSystemRender::MaterialInstance(
    const std::shared_ptr<engine::Material>& source, const std::shared_ptr<tmTextureCollectionPlatform>& main,
    const std::shared_ptr<tmTextureCollectionPlatform>& lightmap) {
    tmManager* manager = tmManager::InstanceIfExist();
    if (!manager) return source;
    std::shared_ptr<engine::Material> shared;
    const tmMaterialKey key = KeyFor(source, main, lightmap);
    if (manager->GetSharedMaterial(source, main, lightmap, key, shared)) {
        shared->name = source->name + "_" + (main ? main->Name() : std::string()) +
                       (lightmap ? lightmap->Name() : std::string());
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
