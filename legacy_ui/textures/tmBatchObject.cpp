/*
 * Merges the meshes of objects that share a material and batching type into one world-space mesh.
 * Batch asks tmBatchingManager for an instance, and Add links the two and hides the member's own
 * renderer; Unbatch undoes both. Joining, leaving and MeshChanged only set a dirty flag, and
 * LateUpdate does the remake, so several changes before it cost one pass. Batches and members
 * refer to each other through engine::Ref, since either may be destroyed first.
 */
#include "legacy_ui/textures/tmBatchObject.h"

#include <algorithm>

#include "framework/util/EditorAttributes.h"
#include "legacy_ui/textures/tmBatchRender.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

namespace {

std::vector<engine::Ref<tmBatchedInstance>>& Live() {
    static std::vector<engine::Ref<tmBatchedInstance>> instances;
    return instances;
}

void SetOwnRendererShown(tmBatchObject& object, bool shown) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(shown);
}

}  // namespace

// ============================================================================================ object

std::shared_ptr<engine::Mesh> tmBatchObject::SourceMesh() const {
    auto* filter = GetComponent<engine::MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

std::shared_ptr<engine::Material> tmBatchObject::SourceMaterial() const {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->GetSharedMaterial() : nullptr;
}

void tmBatchObject::Batch() {
    // An object already in a batch stays there: Add appends without looking for duplicates, so
    // this test keeps it from being merged twice.
    if (!IsBatchable() || instance_ || !IsActiveAndEnabled()) return;
    if (!SourceMesh() || !SourceMaterial()) return;
    if (tmBatchedInstance* instance = tmBatchingManager::InstanceFor(*this)) instance->Add(*this);
}

void tmBatchObject::Unbatch() {
    if (!IsBatchable()) return;
    if (tmBatchedInstance* instance = instance_.Get()) instance->Remove(*this);
    // Remove has cleared this already; the reset here covers a batch that was destroyed, whose
    // reference yields null and skips Remove.
    instance_.Reset();
}

void tmBatchObject::Rebuild() {
    if (!IsBatchable()) return;
    Unbatch();
    Batch();
}

void tmBatchObject::MeshChanged() {
    if (tmBatchedInstance* instance = instance_.Get()) instance->MarkDirty();
}

// ============================================================================================ batch

size_t tmBatchedInstance::MemberCount() const {
    return static_cast<size_t>(
        std::count_if(members_.begin(), members_.end(), [](const auto& m) { return m.Get(); }));
}

int tmBatchedInstance::VertexCount() const {
    int count = 0;
    for (const auto& member : members_)
        if (const tmBatchObject* object = member.Get())
            if (auto mesh = object->SourceMesh()) count += mesh->VertexCount();
    return count;
}

// Materials are compared by pointer, so equal copies do not share a batch. The limits include the
// newcomer: a batch with 65000 vertices accepts a mesh of 535 but not 536, and one with 1024
// members takes nobody.
bool tmBatchedInstance::Accepts(const tmBatchObject& object) const {
    if (object.batchingType != batchingType || object.SourceMaterial() != material_) return false;
    if (static_cast<int>(MemberCount()) >= tmBatchingManager::DYNAMIC_BATCHING_LIMIT) return false;
    const auto mesh = object.SourceMesh();
    return VertexCount() + (mesh ? mesh->VertexCount() : 0) <= tmBatchingManager::VERTEX_LIMIT;
}

void tmBatchedInstance::Add(tmBatchObject& object) {
    members_.emplace_back(&object);
    object.instance_ = this;
    SetOwnRendererShown(object, false);
    MarkDirty();
}

void tmBatchedInstance::Remove(tmBatchObject& object) {
    std::erase_if(members_,
                  [&](const engine::Ref<tmBatchObject>& m) { return !m.Get() || m.Get() == &object; });
    object.instance_.Reset();
    SetOwnRendererShown(object, true);
    MarkDirty();
    // An empty batch goes at the end of the frame; its render then lets go of the merged mesh.
    if (members_.empty()) engine::Object::Destroy(GetGameObject());
}

void tmBatchedInstance::LateUpdate() {
    // A member that moved changes the merged mesh too.
    if (!dirty_) {
        // poses_ runs parallel to members_, so a member is compared with the matrix at its own
        // index. The comparison is exact, so the slightest movement causes a remake; a destroyed
        // member or a missing pose does too.
        size_t i = 0;
        for (const auto& member : members_) {
            const tmBatchObject* object = member.Get();
            if (!object || i >= poses_.size() ||
                object->GetTransform()->LocalToWorldMatrix().m != poses_[i].m) {
                dirty_ = true;
                break;
            }
            ++i;
        }
    }
    if (dirty_) RebuildMesh();
}

void tmBatchedInstance::RebuildMesh() {
    dirty_ = false;
    // Dead references go first, because the loop below uses each object without a null check.
    std::erase_if(members_, [](const engine::Ref<tmBatchObject>& m) { return !m.Get(); });
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    engine::MeshRenderer* first = nullptr;
    poses_.clear();
    for (const auto& member : members_) {
        tmBatchObject* object = member.Get();
        const std::shared_ptr<engine::Mesh> mesh = object->SourceMesh();
        if (!mesh) {
            // A member without a mesh still records its pose, so that later members keep matching
            // indices in LateUpdate.
            poses_.push_back(object->GetTransform()->LocalToWorldMatrix());
            continue;
        }
        if (!first) first = object->GetComponent<engine::MeshRenderer>();
        const engine::Matrix4x4 toWorld = object->GetTransform()->LocalToWorldMatrix();
        poses_.push_back(toWorld);
        // Taken before this mesh's vertices are added: after a first mesh of 4 vertices, base is 4
        // and the second mesh's index 2 becomes 6.
        const int base = static_cast<int>(vertices.size());
        const auto& v = mesh->Vertices();
        // Uv and colors are used only when there is one for every vertex; otherwise zero and white
        // fill in, so the merged arrays keep the same length.
        const bool hasUv = mesh->Uv().size() == v.size(), hasColors = mesh->Colors().size() == v.size();
        for (size_t i = 0; i < v.size(); ++i) {
            // Positions are already in world space here, so the batch's holder needs an identity
            // transform to draw them in place.
            vertices.push_back(toWorld.MultiplyPoint3x4(v[i]));
            uv.push_back(hasUv ? mesh->Uv()[i] : engine::Vector2::zero);
            colors.push_back(hasColors ? mesh->Colors()[i] : engine::Color::white);
        }
        for (int index : mesh->Triangles()) triangles.push_back(base + index);
    }
    // The mesh object is made once and refilled afterwards, so the filter and the render's retain
    // count stay with the same one.
    if (!mesh_) {
        mesh_ = std::make_shared<engine::Mesh>();
        mesh_->SetName(Name());
        mesh_->MarkDynamic();
        tmBatchRender::MarkNotReadable(mesh_);  // only this batch reads it
    }
    mesh_->Clear();
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetUv(std::move(uv));
    mesh_->SetColors(std::move(colors));
    mesh_->SetTriangles(std::move(triangles));
    mesh_->RecalculateBounds();
    auto* filter = GetComponent<engine::MeshFilter>();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (filter && filter->GetSharedMesh() != mesh_) filter->SetSharedMesh(mesh_);
    if (renderer) {
        renderer->SetSharedMaterial(material_);
        // The merged mesh has a single sorting layer and order, taken from the first member that
        // has a mesh.
        if (first) {
            renderer->SetSortingLayerName(first->SortingLayerName());
            renderer->SetSortingOrder(first->SortingOrder());
        }
    }
}

// ============================================================================================ manager

tmBatchedInstance* tmBatchingManager::InstanceFor(const tmBatchObject& object) {
    for (tmBatchedInstance* instance : Instances())
        if (instance->Accepts(object)) return instance;
    // The filter and renderer must exist before RebuildMesh, which hands them the mesh and
    // material, and RebuildMesh must precede tmBatchRender, whose OnEnable retains only a mesh
    // already marked not readable.
    engine::GameObject* holder = engine::GameObject::Create("tmBatch");
    holder->AddComponent<engine::MeshFilter>();
    holder->AddComponent<engine::MeshRenderer>();
    auto* instance = holder->AddComponent<tmBatchedInstance>();
    instance->batchingType = object.batchingType;
    instance->material_ = object.SourceMaterial();
    instance->RebuildMesh();  // its render then retains the batch's mesh
    holder->AddComponent<tmBatchRender>();
    Live().emplace_back(instance);
    return instance;
}

// Prunes dead batches and collects the live ones in the same pass, oldest first. The raw pointers
// are for immediate use, since a batch can be destroyed later.
std::vector<tmBatchedInstance*> tmBatchingManager::Instances() {
    std::vector<tmBatchedInstance*> live;
    std::erase_if(Live(), [&](const engine::Ref<tmBatchedInstance>& i) {
        if (!i.Get()) return true;
        live.push_back(i.Get());
        return false;
    });
    return live;
}

void DescribeType(lang::TypeBuilder<IZindleBatchMember>& t) {
    t.Named("LegacyUI.IZindleBatchMember").AsInterface();
}

void DescribeType(lang::TypeBuilder<tmBatchObject>& t) {
    t.Named("LegacyUI.tmBatchObject")
        .Base<engine::Behaviour>()
        .Interface<IZindleBatchMember>()
        .Field("batchingType", &tmBatchObject::batchingType)
        .Field("staticBatchLink", &tmBatchObject::staticBatchLink)
        .FieldAttribute(framework::ResourceLinkAttribute::Key, framework::ResourceLinkAttribute{});
}

void DescribeType(lang::TypeBuilder<tmBatchedInstance>& t) {
    t.Named("LegacyUI.tmBatchedInstance")
        .Base<engine::Behaviour>()
        .Field("batchingType", &tmBatchedInstance::batchingType);
}

}  // namespace legacy_ui
