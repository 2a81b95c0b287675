#pragma once
// The base of the renders that draw with a texture of a shared atlas: they name the collection and the
// texture by identifier, take a material shared through the manager (the source material with the atlas),
// and a mesh whose UVs are moved into the texture's rectangle of the atlas. Changes set modified flags and
// queue the render with the manager, which rebuilds it in its late update. The material and mesh go to the
// object's renderer and mesh filter when it has them. Collections are looked up through the manager, so a
// render finds its collection only while a manager exists.

#include <cstdint>
#include <memory>
#include <string>

#include "legacy_ui/textures/tmManager.h"
#include "legacy_ui/textures/tmTextureCollectionPlatform.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"

namespace legacy_ui {

/// What needs rebuilding.
enum class ModifiedFlags : uint32_t {
    None = 0,
    ModifiedMesh = 1,      ///< the mesh
    ModifiedMaterial = 2,  ///< the shared material
    ModifiedUV1 = 4,       ///< the main texture's UVs
    ModifiedUV2 = 8,       ///< the lightmap's UVs
    All = 15,
};
constexpr ModifiedFlags operator|(ModifiedFlags a, ModifiedFlags b) {
    return static_cast<ModifiedFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr ModifiedFlags operator&(ModifiedFlags a, ModifiedFlags b) {
    return static_cast<ModifiedFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

class tmTextureRenderBase : public engine::Behaviour {
  public:
    /// The source mesh, with UVs over the whole texture.
    std::shared_ptr<engine::Mesh> mesh;
    /// The source material the shared one is copied from.
    std::shared_ptr<engine::Material> material;
    std::string mainTexCollectionGUID;
    std::string mainTextureID;
    std::string lightmapCollectionGUID;
    std::string lightmapTextureID;

    ModifiedFlags ModifiedFlag() const { return modifiedFlag_; }
    /// Resolved on first use through the manager (which also marks the material modified).
    const std::shared_ptr<tmTextureCollectionPlatform>& MainTexCollection();
    /// A different collection is stored, its identifier (without the platform postfix) becomes
    /// mainTexCollectionGUID, and the material is marked modified.
    void SetMainTexCollection(std::shared_ptr<tmTextureCollectionPlatform> collection);
    const std::shared_ptr<tmTextureCollectionPlatform>& LightmapCollection();
    void SetLightmapCollection(std::shared_ptr<tmTextureCollectionPlatform> collection);
    /// The main texture's definition in its collection, or null.
    const tmTextureDefenition* MainTextureDefenition();
    /// The definition's rectangle, its centre moved by the offset's centre and its size grown by the offset's
    /// size; all zero without a definition.
    engine::Rect MainTextureUVRect();
    /// The mesh filter's shared mesh, or null.
    std::shared_ptr<engine::Mesh> RenderSharedMesh() const;
    /// What the last rebuild made.
    const std::shared_ptr<engine::Material>& SharedMaterial() const { return sharedMaterial_; }
    const std::shared_ptr<engine::Mesh>& SharedMesh() const { return sharedMesh_; }

    /// Adds flags; the first flags since the last rebuild queue the render with the manager.
    virtual void SetModifiedFlag(ModifiedFlags flags);
    virtual void SetMesh(std::shared_ptr<engine::Mesh> value);
    virtual void SetMaterial(std::shared_ptr<engine::Material> value);
    virtual void SetMainTextureID(std::string id);
    virtual void SetLightmapTextureID(std::string id);
    /// Brings the shared material and mesh up to date and clears the flags.
    virtual void Rebuild() = 0;

  protected:
    tmTextureRenderBase() = default;

    /// Every flag set.
    void Awake() override;
    /// The source mesh with its UVs moved into the main texture's rectangle.
    virtual void BuildMesh();
    /// The shared material for the current collections.
    virtual void UpdateMaterial();
    /// The manager's material for this combination; the source itself without a manager.
    virtual std::shared_ptr<engine::Material> MaterialInstance(
        const std::shared_ptr<engine::Material>& source,
        const std::shared_ptr<tmTextureCollectionPlatform>& main,
        const std::shared_ptr<tmTextureCollectionPlatform>& lightmap);
    /// The render queue of the shared material.
    virtual int32_t RenderQueue() const { return tmManager::kDefaultRenderQueue; }
    tmMaterialKey KeyFor(const std::shared_ptr<engine::Material>& source,
                         const std::shared_ptr<tmTextureCollectionPlatform>& main,
                         const std::shared_ptr<tmTextureCollectionPlatform>& lightmap);
    void ClearModifiedFlags() { modifiedFlag_ = ModifiedFlags::None; }
    /// Adds the render to (removes it from) both of its collections.
    void JoinCollections();
    void LeaveCollections();

  private:
    std::shared_ptr<tmTextureCollectionPlatform> mainTexCollection_;
    std::shared_ptr<tmTextureCollectionPlatform> lightmapCollection_;
    std::shared_ptr<engine::Mesh> sharedMesh_;
    std::shared_ptr<engine::Material> sharedMaterial_;
    ModifiedFlags modifiedFlag_ = ModifiedFlags::None;
};

/// "LegacyUI.tmTextureRenderBase".
void DescribeType(lang::TypeBuilder<tmTextureRenderBase>& t);

}  // namespace legacy_ui
