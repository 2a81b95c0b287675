// Object::Instantiate: fresh trees from templates and copies of live objects. Both build the whole tree
// inside an AwakeBatch, set the fields (resolving references against the new tree), then let the batch wake
// it; a failure part way destroys what was built before anything woke.

#include <exception>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/AwakeBatch.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/resources/FieldCopier.h"
#include "platform/engine/resources/JsonFieldReader.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TemplateNode.h"
#include "platform/engine/resources/TemplateReader.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"
#include "platform/lang/TypeRegistry.h"

namespace engine {
namespace detail {
namespace {

constexpr const char* kCategory = "resources";
constexpr const char* kCloneSuffix = "(Clone)";

// What the caller wants for the new root; null means not given. The pointers are borrowed from the
// arguments of Instantiate and must not be kept beyond the call.
struct Placement {
    Transform* parent = nullptr;
    const Vector3* position = nullptr;  ///< world placement of the root, when given
    const Quaternion* rotation = nullptr;
};

// Turns a caught exception into text for the log. The result is never empty, and FromTemplate
// depends on that: it takes an empty problem for success.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return std::string("failed: ") + e.what();
    } catch (...) {
        return "failed";
    }
}

// typeid on the reference gives the dynamic class, so a component held as Component& is found as
// its own class. Null when that class is not registered.
const lang::Type* RegisteredTypeOf(const Component& c) {
    return lang::TypeRegistry::Find(typeid(c));
}

// A new component of a registered, constructible component class, and its address as that class.
std::unique_ptr<Component> NewComponent(const lang::Type& type, void*& object) {
    // One component gets two addresses: object as its own class, which the field readers and
    // copiers work from, and the returned pointer as Component, which may lie at another offset.
    // Mixing them up would write fields to the wrong place.
    object = type.NewObject();
    if (!object)
        throw lang::InvalidOperationException(type.FullName() + " has no parameterless constructor.");
    return std::unique_ptr<Component>(
        static_cast<Component*>(type.CastPointer(object, lang::TypeOf<Component>())));
}

// A null member leaves that part as the builder set it. The callers in this file give both or
// neither.
void PlaceRoot(GameObject& root, const Placement& at) {
    if (at.position) root.GetTransform()->SetPosition(*at.position);
    if (at.rotation) root.GetTransform()->SetRotation(*at.rotation);
}

}  // namespace

// Builds trees by two routes with the same shape: first create the objects and components while
// noting each component's address, then fill in fields from that list. The split is what lets a
// field refer to an object that comes later in the tree. Failures are logged and returned as null.
class TreeBuilder {
  public:
    // MakeObject and Fill create the whole tree, the reader then fills the components listed in
    // made, and the root is placed last. A non-empty problem marks failure, whether it came from
    // the reader or from an exception.
    static GameObject* FromTemplate(const Template& original, const Placement& at) {
        // Lives until the function returns, so on failure the tree is destroyed while waking is
        // still held back.
        AwakeBatch batch;
        GameObject* root = nullptr;
        std::string problem;
        try {
            const TemplateNode& top = *original.root_;
            // A template named "Tank" gives an object named "Tank(Clone)"; children keep their
            // names, which Resolve needs to find them by path.
            root = MakeObject(top, top.name + kCloneSuffix, at.parent);
            std::vector<Made> made;
            Fill(*root, top, made);
            // Both callbacks answer with an empty string for success and a message otherwise. A
            // null out asks just whether the target exists.
            JsonFieldReader reader([root](const RefValue& ref, const lang::Type& wanted,
                                          Object** out) { return Resolve(*root, ref, wanted, out); },
                                   [](const std::string& path, const lang::Type& element,
                                      std::shared_ptr<Asset>* out) -> std::string {
                                       auto asset = Resources::Load(path, element);
                                       if (!asset)
                                           return "no " + element.DisplayName() + " at '" + path + "'";
                                       if (out) *out = std::move(asset);
                                       return {};
                                   });
            for (const Made& m : made)
                if (!reader.ReadFields(m.entry->fields, *m.entry->type, m.object)) {
                    const std::string& e = reader.Error();
                    // A message that already starts with "field '" is joined by a comma, giving
                    // "component X, field 'hp': ..."; any other follows a colon. This relies on
                    // the prefix made by JsonFieldProblem::Message.
                    problem = "object '" + m.node->path + "', component " + m.entry->type->FullName() +
                              (e.rfind("field '", 0) == 0 ? ", " : ": ") + e;
                    break;
                }
            // The parent is attached and the template's local values are set by now, so a given
            // world placement replaces them.
            if (problem.empty()) PlaceRoot(*root, at);
        } catch (...) {
            problem = Describe(std::current_exception());
        }
        if (problem.empty()) return root;
        if (root) Object::DestroyImmediate(root);
        std::string file =
            (std::filesystem::path(Resources::Root()) / (original.ResourcePath() + ".json")).string();
        lang::Log::Error(kCategory, "Instantiate: " + file + ": " + problem);
        return nullptr;
    }

    // Take records and checks the tree, CopyObject creates the objects and components, and
    // FieldCopier transfers the fields once the table from originals to copies is complete. An
    // explicit placement is applied at the end.
    static GameObject* FromObject(const GameObject& original, const Placement& at) {
        // The original's tree is taken first: the copy may go under the original itself.
        Snapshot tree;
        std::string problem;
        // Unsuitable components are refused here, before anything is created, so this exit has
        // nothing to destroy.
        if (!Take(original, tree, original.Name(), problem)) {
            lang::Log::Error(kCategory, "Instantiate: cannot copy '" + original.Name() + "': " + problem);
            return nullptr;
        }
        AwakeBatch batch;
        GameObject* root = nullptr;
        try {
            std::unordered_map<const Object*, Object*> copies;
            std::vector<Copied> copied;
            Transform* parent = at.parent;
            root = GameObject::Create(original.Name() + kCloneSuffix);
            const Transform& from = *original.GetTransform();
            // Under a given parent the copy keeps its local position and rotation. Without one it
            // takes the original's world values, so a child at local (1,0,0) below an unrotated,
            // unscaled parent at (10,0,0) is copied to (11,0,0). Scale is the local one either
            // way.
            if (parent) {
                root->GetTransform()->SetParent(parent, false);
                root->GetTransform()->SetLocalPosition(from.LocalPosition());
                root->GetTransform()->SetLocalRotation(from.LocalRotation());
            } else {
                root->GetTransform()->SetLocalPosition(from.Position());
                root->GetTransform()->SetLocalRotation(from.Rotation());
            }
            root->GetTransform()->SetLocalScale(from.LocalScale());
            CopyObject(tree, *root, copies, copied);
            // Must wait until CopyObject has returned: a field may point to an object further down
            // the tree, whose copy is not in the table before then.
            FieldCopier copier(copies);
            for (const Copied& c : copied) copier.CopyFields(*c.type, c.from, c.to);
            PlaceRoot(*root, at);
            return root;
        } catch (...) {
            problem = Describe(std::current_exception());
        }
        if (root) Object::DestroyImmediate(root);
        lang::Log::Error(kCategory, "Instantiate: cannot copy '" + original.Name() + "': " + problem);
        return nullptr;
    }

  private:
    // A component waiting for its fields. entry and node point into the template, which has to
    // stay unchanged while the list is used.
    struct Made {
        const TemplateComponent* entry;
        const TemplateNode* node;
        void* object;  ///< the component as its own class
    };
    // The shape of a live tree at one moment. types runs parallel to GetAllComponents with the
    // Transform left out, and CopyObject counts on that order.
    struct Snapshot {
        const GameObject* object = nullptr;
        std::vector<const lang::Type*> types;  ///< of its components after the Transform
        std::vector<Snapshot> children;
    };
    // One pending field copy. Both addresses are those of the component as its own class, matching
    // type.
    struct Copied {
        const lang::Type* type;
        const void* from;
        void* to;
    };

    // ---- templates

    static GameObject* MakeObject(const TemplateNode& node, std::string name, Transform* parent) {
        GameObject* g = GameObject::Create(std::move(name));
        if (!node.active) g->SetActive(false);
        // Attached before the local values are set, since they are relative to this parent.
        if (parent) g->GetTransform()->SetParent(parent, false);
        g->SetLayer(node.layer);
        g->SetTag(node.tag);
        Transform* t = g->GetTransform();
        t->SetLocalPosition(node.localPosition);
        t->SetLocalRotation(node.localRotation);
        t->SetLocalScale(node.localScale);
        return g;
    }

    // Adds components in template order, then goes down into the children, so made lists a
    // parent's components ahead of those of its children.
    static void Fill(GameObject& g, const TemplateNode& node, std::vector<Made>& made) {
        for (const TemplateComponent& entry : node.components) {
            void* object = nullptr;
            std::unique_ptr<Component> c = NewComponent(*entry.type, object);
            // The flag applies to Behaviours; on other components it has no effect. It is set
            // before the component joins the object.
            if (!entry.enabled)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->SetEnabled(false);
            g.AddComponent(std::move(c));
            made.push_back({&entry, &node, object});
        }
        for (const TemplateNode& child : node.children)
            Fill(*MakeObject(child, child.name, g.GetTransform()), child, made);
    }

    // Finds what a reference in a template means inside the new tree. The path is walked by name
    // from the root, so "Body/Gun" is the child Gun of the child Body, and among children of equal
    // name the first one wins. A path without parts stays at the root. Returns a message, or an
    // empty string on success.
    static std::string Resolve(GameObject& root, const RefValue& ref, const lang::Type& wanted,
                               Object** out) {
        GameObject* g = &root;
        for (std::string_view part : SplitObjectPath(ref.path)) {
            GameObject* next = nullptr;
            for (Transform* child : g->GetTransform()->Children())
                if (child->GetGameObject()->Name() == part) {
                    next = child->GetGameObject();
                    break;
                }
            if (!next) return "no object at '" + ref.path + "'";
            g = next;
        }
        std::vector<Component*> components = g->GetAllComponents();
        std::vector<const lang::Type*> parts;
        // Unregistered components go in as null instead of being left out, so an index into parts
        // is also an index into components.
        for (Component* c : components) parts.push_back(RegisteredTypeOf(*c));
        int index = 0;
        std::string problem;
        if (!PickReferenceTarget(parts, ref.component, wanted, ref.path, index, problem)) return problem;
        // A negative index stands for the GameObject itself, not for one of its components.
        if (out) *out = index < 0 ? static_cast<Object*>(g) : components[static_cast<size_t>(index)];
        return {};
    }

    // ---- live objects

    static bool Take(const GameObject& g, Snapshot& out, const std::string& path, std::string& problem) {
        out.object = &g;
        for (Component* c : g.GetAllComponents()) {
            // GameObject::Create already supplies a Transform, so it is neither recorded nor made
            // again; its values are copied separately.
            if (c == g.GetTransform()) continue;
            const lang::Type* type = RegisteredTypeOf(*c);
            if (!type) {
                problem =
                    "its component " + World::TypeName(*c) + " on '" + path + "' is not in the type registry";
                return false;
            }
            // Asked now because CopyObject will have to create an instance of this class.
            if (type->IsAbstract() || !type->DefaultConstructor()) {
                problem = type->FullName() + " on '" + path + "' has no parameterless constructor";
                return false;
            }
            out.types.push_back(type);
        }
        for (Transform* child : g.GetTransform()->Children()) {
            // The element is added first and filled in place. The reference stays valid because
            // the recursion grows the child's own lists, not this one.
            out.children.emplace_back();
            const GameObject& c = *child->GetGameObject();
            // The path is used in messages, such as "Tank/Turret" for a child of the root Tank.
            if (!Take(c, out.children.back(), path + "/" + c.Name(), problem)) return false;
        }
        return true;
    }

    // Follows the snapshot and not the live child lists: when the copy is placed under the
    // original, those lists already contain the copy, and walking them would copy it too.
    static void CopyObject(const Snapshot& from, GameObject& to,
                           std::unordered_map<const Object*, Object*>& copies, std::vector<Copied>& copied) {
        const GameObject& g = *from.object;
        if (!g.ActiveSelf()) to.SetActive(false);
        to.SetLayer(g.Layer());
        to.SetTag(g.Tag());
        to.SetHideFlags(g.GetHideFlags());
        // Object and Transform are both entered, since a field may refer to either.
        copies[&g] = &to;
        copies[g.GetTransform()] = to.GetTransform();
        size_t next = 0;
        for (Component* c : g.GetAllComponents()) {
            if (c == g.GetTransform()) continue;
            // The counter passes over the Transform just as Take does, so the nth type belongs to
            // the nth remaining component.
            const lang::Type& type = *from.types[next++];
            void* object = nullptr;
            std::unique_ptr<Component> made = NewComponent(type, object);
            // The static_cast needs no check: the new component has the same class as c, and c has
            // just been found to be a Behaviour.
            if (auto* b = dynamic_cast<const Behaviour*>(c); b && !b->Enabled())
                static_cast<Behaviour*>(made.get())->SetEnabled(false);
            // The address is noted before ownership moves to the object; afterwards made is empty.
            copies[c] = made.get();
            to.AddComponent(std::move(made));
            // dynamic_cast to void gives the start of the most derived object, which is the
            // address that fits the type looked up by typeid.
            copied.push_back({&type, dynamic_cast<const void*>(c), object});
        }
        for (const Snapshot& child : from.children) {
            const GameObject& cg = *child.object;
            GameObject* copy = GameObject::Create(cg.Name());
            Transform* t = copy->GetTransform();
            t->SetParent(to.GetTransform(), false);
            t->SetLocalPosition(cg.GetTransform()->LocalPosition());
            t->SetLocalRotation(cg.GetTransform()->LocalRotation());
            t->SetLocalScale(cg.GetTransform()->LocalScale());
            CopyObject(child, *copy, copies, copied);
        }
    }
};

}  // namespace detail

// ================================================================================================
// Object::Instantiate
// ================================================================================================

namespace {
// Guards the public functions: a null original throws, whereas a failure while building is logged
// and returns null. Callers meet both.
template <class T>
const T& Required(const T* original) {
    if (!original) throw lang::ArgumentNullException("original");
    return *original;
}
}  // namespace

GameObject* Object::Instantiate(const Template* original) {
    return detail::TreeBuilder::FromTemplate(Required(original), {});
}

GameObject* Object::Instantiate(const Template* original, Transform* parent) {
    return detail::TreeBuilder::FromTemplate(Required(original), {parent, nullptr, nullptr});
}

GameObject* Object::Instantiate(const Template* original, const Vector3& position,
                                const Quaternion& rotation) {
    // The addresses of the reference arguments stay valid because the tree is finished before this
    // call returns.
    return detail::TreeBuilder::FromTemplate(Required(original), {nullptr, &position, &rotation});
}

GameObject* Object::Instantiate(const GameObject* original) {
    return detail::TreeBuilder::FromObject(Required(original), {});
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    return detail::TreeBuilder::FromObject(Required(original), {parent, nullptr, nullptr});
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation) {
    return detail::TreeBuilder::FromObject(Required(original), {nullptr, &position, &rotation});
}

// Copies the whole object that owns the component, children included, and returns the counterpart
// found by position: the component at index 2 of the original answers to index 2 of the copy. This
// holds because CopyObject adds components in the original's order.
Component* Object::InstantiateComponent(const Component* original, Transform* parent) {
    const Component& c = Required(original);
    std::vector<Component*> parts = c.GetGameObject()->GetAllComponents();
    size_t index = 0;
    while (index < parts.size() && parts[index] != &c) ++index;
    GameObject* copy = detail::TreeBuilder::FromObject(*c.GetGameObject(), {parent, nullptr, nullptr});
    if (!copy) return nullptr;
    std::vector<Component*> copied = copy->GetAllComponents();
    return index < copied.size() ? copied[index] : nullptr;
}

}  // namespace engine
