// Atlases are loaded while enabled renders name their collection and released a frame after the last one
// lets go; renders share materials per source, collection, queue and texture rectangle.

#include <memory>
#include <string>

#include "legacy_ui/textures/tmManager.h"
#include "legacy_ui/textures/tmParticleSystemRender.h"
#include "legacy_ui/textures/tmTextureRender.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/legacy_ui/textures/TextureTesting.h"

namespace legacy_ui {
namespace {

using engine::GameObject;
using engine::Vector2;

/// A collection of the 4 x 1 atlas at tmResources/atlas whose texture "coin" is its right half: the lower
/// right quarter, grown by the offset to the whole height.
std::string CollectionJson(const std::string& guid) {
    // The raw string is cut in two to insert the guid. The asset path stays the same for every
    // guid, so collections with different names still draw from one atlas file.
    return R"({"$type": "LegacyUI.tmTextureCollectionPlatform", "collectionGuid": ")" + guid +
           R"(", "assetPath": "tmResources/atlas",
      "textureDefenitions": [{"textureName": "coin", "textureGuid": "coin",
                              "uv": {"x": 0.5, "y": 0, "width": 0.5, "height": 0.5},
                              "offset": {"x": 0, "y": 0, "width": 0, "height": 0.5}}]})";
}

// Gives each test an atlas file, one collection file and a live manager. Renders look up their
// collection through the manager, so it has to exist before a render wakes.
class TextureManagementTest : public testing::TextureTest {
  protected:
    TextureManagementTest() {
        WritePng("tmResources/atlas.png",
                 {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}});
        WriteFile("tmResources/Atlas1.json", CollectionJson("Atlas1"));
        manager_ = GameObject::Create("TextureManager")->AddComponent<tmManager>();
        // source_ already exists here, since member initializers run before the constructor's
        // body. Its name becomes the first part of the shared materials' names.
        source_->name = "Glow";
    }

    // Takes the fields without the outer braces. Tests call it before they make a render or look
    // up a collection, so that the settings are there when they are first read.
    void WriteSettings(const std::string& fields) {
        WriteFile("Settings/tmSettings.json", "{" + fields + "}");
    }

    /// A render of `guid`'s "coin", woken with its settings in place.
    template <class Render>
    Render* MakeRender(const std::string& guid, int queue = -1) {
        GameObject* object = GameObject::Create("Render");
        // While the object is inactive, the added component does not wake. Waking it before the
        // fields are filled would look up a collection with no guid.
        object->SetActive(false);
        auto* render = object->AddComponent<Render>();
        render->mainTexCollectionGUID = guid;
        render->mainTextureID = "coin";
        render->material = source_;
        // Discarded at compile time for other render types, which therefore need no queue fields;
        // for them the queue argument has no effect. A negative queue, the default, turns the
        // custom queue off.
        if constexpr (std::is_same_v<Render, tmParticleSystemRender>) {
            render->useRenderQueue = queue >= 0;
            render->renderQueue = queue;
        }
        object->SetActive(true);
        return render;
    }

    tmManager* manager_ = nullptr;
    std::shared_ptr<engine::Material> source_ = std::make_shared<engine::Material>();
};

TEST_F(TextureManagementTest, TwoRendersLoadTheAtlasOnceAndReleaseItAfterBothLetGo) {
    tmTextureRender* first = MakeRender<tmTextureRender>("Atlas1");
    const auto collection = first->MainTexCollection();
    ASSERT_TRUE(collection);
    ASSERT_TRUE(collection->Atlas());
    const auto atlas = collection->Atlas();
    EXPECT_EQ(atlas->Width(), 4);
    EXPECT_EQ(collection->RetainCount(), 1);

    tmTextureRender* second = MakeRender<tmTextureRender>("Atlas1");
    EXPECT_EQ(second->MainTexCollection(), collection);
    EXPECT_EQ(collection->RetainCount(), 2);
    // The second render only raises the count; the atlas pointer is the one the first render
    // caused to load.
    EXPECT_EQ(collection->Atlas(), atlas);  // not loaded again

    first->SetEnabled(false);
    StepFrame();
    EXPECT_EQ(collection->RetainCount(), 1);
    EXPECT_EQ(collection->Atlas(), atlas);

    second->SetEnabled(false);
    // The count drops as soon as the render is disabled, while the atlas itself waits for the next
    // frame. That gap is what lets a render take it back.
    EXPECT_EQ(collection->RetainCount(), 0);
    EXPECT_TRUE(collection->IsUnloading());  // released in the next frame
    EXPECT_EQ(collection->Atlas(), atlas);
    StepFrame();
    // The collection drops its reference and the provider in the shared cache unloads too. If only
    // one of them let go, the texture would stay in memory.
    EXPECT_FALSE(collection->Atlas());
    EXPECT_FALSE(
        TextureCache::GetTextureProvider("tmResources/atlas", TextureDataSource::Resources)->IsLoaded());

    // Letting go and taking it back within one frame keeps the atlas.
    first->SetEnabled(true);
    const auto reloaded = collection->Atlas();
    ASSERT_TRUE(reloaded);
    // The count goes 1, 0, 1 with no frame between, so a release is scheduled and must then be
    // called off. Two frames are stepped to get past the point where it would have run.
    first->SetEnabled(false);
    first->SetEnabled(true);
    StepFrames(2);
    EXPECT_EQ(collection->Atlas(), reloaded);
    EXPECT_FALSE(collection->IsUnloading());

    collection->AddRender(*first);  // already counted
    EXPECT_EQ(collection->RetainCount(), 1);
}

TEST_F(TextureManagementTest, AtlasesStayWhenUnloadingIsOff) {
    WriteSettings(R"("isAtlasesUnloadEnabled": false)");
    tmTextureRender* render = MakeRender<tmTextureRender>("Atlas1");
    const auto collection = render->MainTexCollection();
    ASSERT_TRUE(collection && collection->Atlas());
    render->SetEnabled(false);
    StepFrames(3);
    // Turning unloading off changes only the release: the count still falls to 0, but the atlas
    // stays after three frames.
    EXPECT_EQ(collection->RetainCount(), 0);
    EXPECT_TRUE(collection->Atlas());
}

TEST_F(TextureManagementTest, AsynchronousAtlasesReachTheSharedMaterialsWhenTheyArrive) {
    WriteSettings(R"("isImmediateTextureLoadEnabled": false)");
    GameObject* object = GameObject::Create("Quad");
    // Built by hand and not with MakeRender, because this render needs a mesh filter, a renderer
    // and a mesh before it wakes.
    object->SetActive(false);
    auto* filter = object->AddComponent<engine::MeshFilter>();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* render = object->AddComponent<tmTextureRender>();
    render->mainTexCollectionGUID = "Atlas1";
    render->mainTextureID = "coin";
    render->material = source_;
    auto quad = std::make_shared<engine::Mesh>();
    quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // The coordinates span 0 to 1, so the rewritten ones below show the texture's rectangle
    // directly.
    quad->SetUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    render->SetMesh(quad);
    object->SetActive(true);

    const auto collection = render->MainTexCollection();
    ASSERT_TRUE(collection);
    // The collection is found at once, but its atlas is still loading, and the static count of
    // waiting collections is 1 until it arrives.
    EXPECT_FALSE(collection->Atlas());
    EXPECT_EQ(tmTextureCollectionPlatform::CollectionWaitingForLoadCount(), 1);
    StepFrame();  // the atlas arrives in the routine pass, the manager rebuilds in its late update
    EXPECT_EQ(tmTextureCollectionPlatform::CollectionWaitingForLoadCount(), 0);
    ASSERT_TRUE(collection->Atlas());
    ASSERT_TRUE(render->SharedMaterial());
    EXPECT_EQ(render->ModifiedFlag(), ModifiedFlags::None);
    EXPECT_EQ(renderer->GetSharedMaterial(), render->SharedMaterial());
    EXPECT_EQ(render->SharedMaterial()->MainTexture(), collection->Atlas());
    // The texture's rectangle: uv (0.5, 0, 0.5, 0.5) with its centre moved up 0.25 and its height grown by
    // 0.5.
    ASSERT_TRUE(filter->GetSharedMesh());
    // Each corner (u, v) maps to (0.5 + 0.5 * u, v): (0, 1) becomes (0.5, 1) and (1, 0) stays (1,
    // 0).
    EXPECT_EQ(filter->GetSharedMesh()->Uv(), (std::vector<Vector2>{{0.5f, 0}, {1, 0}, {0.5f, 1}, {1, 1}}));

    // The render keeps its shared material while disabled, so the material's own reference to the
    // atlas has to be cleared, or it would keep a released texture alive.
    render->SetEnabled(false);
    StepFrame();
    EXPECT_FALSE(render->SharedMaterial()->MainTexture());  // the released atlas is dropped from materials
}

TEST_F(TextureManagementTest, ParticleRendersShareMaterialsPerCollectionQueueAndRectangle) {
    WriteFile("tmResources/A1.json", CollectionJson("A1"));
    WriteFile("tmResources/A12.json", CollectionJson("A12"));
    tmParticleSystemRender* a = MakeRender<tmParticleSystemRender>("Atlas1", 2000);
    tmParticleSystemRender* b = MakeRender<tmParticleSystemRender>("Atlas1", 2000);
    tmParticleSystemRender* otherQueue = MakeRender<tmParticleSystemRender>("Atlas1", 2001);
    // Joined as text, collection "A1" with queue 23 and "A12" with queue 3 would read the same.
    tmParticleSystemRender* a1 = MakeRender<tmParticleSystemRender>("A1", 23);
    tmParticleSystemRender* a12 = MakeRender<tmParticleSystemRender>("A12", 3);
    StepFrame();
    for (auto* render : {a, b, otherQueue, a1, a12}) ASSERT_TRUE(render->SharedMaterial());
    EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
    EXPECT_NE(a->SharedMaterial(), otherQueue->SharedMaterial());
    EXPECT_NE(a1->SharedMaterial(), a12->SharedMaterial());
    // Five renders but four materials: a and b agree in everything and share one, while
    // otherQueue, a1 and a12 each get their own.
    EXPECT_EQ(manager_->SharedMaterialCount(), 4u);

    const auto& shared = a->SharedMaterial();
    EXPECT_EQ(shared->name, "Glow_Atlas1");
    // A particle render has no quad whose coordinates could be rewritten, so the rectangle goes
    // into the material as offset (0.5, 0) and scale (0.5, 1). This is why the rectangle has to be
    // part of what makes materials shareable.
    EXPECT_EQ(shared->MainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(shared->GetTextureScale(engine::Material::kMainTexture), Vector2(0.5f, 1));
    EXPECT_EQ(shared->MainTexture(), a->MainTexCollection()->Atlas());
    EXPECT_NE(shared.get(), source_.get());
    // a, b and otherQueue name Atlas1; a1 and a12 count towards their own collections.
    EXPECT_EQ(a->MainTexCollection()->RetainCount(), 3);  // counted once each, from waking

    // Destroy takes effect later, not within the call, so the count is read after a frame. It
    // falls from 3 to 2 although the render was never disabled by hand.
    engine::Object::Destroy(b->GetGameObject());
    StepFrame();
    EXPECT_EQ(a->MainTexCollection()->RetainCount(), 2);
}

TEST_F(TextureManagementTest, CollectionsAreFoundForTheCurrentPlatformOrTheDefault) {
    WriteSettings(R"("texturePlatforms": [{"name": "hd", "postfix": "@2x"}, {"name": "sd", "postfix": ""}],
                     "currentPlatform": "hd", "defaultPlatform": "sd")");
    // The lookup appends the current platform's postfix: Atlas2 with @2x finds this file. Atlas1
    // has no @2x file, so it is found through the default platform, and Nowhere has neither.
    WriteFile("tmResources/Atlas2@2x.json", CollectionJson("Atlas2@2x"));
    auto hd = manager_->MainTexturePlatformCollection("Atlas2");
    ASSERT_TRUE(hd);
    EXPECT_EQ(hd->collectionGuid, "Atlas2@2x");
    auto fallback = manager_->MainTexturePlatformCollection("Atlas1");
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->collectionGuid, "Atlas1");
    EXPECT_FALSE(manager_->MainTexturePlatformCollection("Nowhere"));

    hd->platform.postfix = "@2x";
    auto* render = MakeRender<tmTextureRender>("");
    // Clears the flags from waking, so that a flag seen after SetMainTexCollection can only come
    // from that call.
    render->Rebuild();
    ASSERT_EQ(render->ModifiedFlag(), ModifiedFlags::None);
    render->SetMainTexCollection(hd);
    // The platform's postfix is cut off again, Atlas2@2x to Atlas2, so the stored guid names the
    // collection for whichever platform is current.
    EXPECT_EQ(render->mainTexCollectionGUID, "Atlas2");
    EXPECT_NE(render->ModifiedFlag() & ModifiedFlags::ModifiedMaterial, ModifiedFlags::None);
}

TEST_F(TextureManagementTest, WithoutAManagerRendersFindNoCollection) {
    // Takes away the fixture's manager before the render wakes, so the render never had a
    // collection to begin with.
    engine::Object::DestroyImmediate(manager_->GetGameObject());
    EXPECT_EQ(tmManager::InstanceIfExist(), nullptr);
    tmTextureRender* render = MakeRender<tmTextureRender>("Atlas1");
    EXPECT_FALSE(render->MainTexCollection());
    render->Rebuild();
    // With no manager to share materials, the render falls back to its own source material, the
    // very same object and not a copy.
    EXPECT_EQ(render->SharedMaterial(), source_);
}

}  // namespace
}  // namespace legacy_ui
