/*
 * Turns an asset's JSON text into a checked template tree, or into a message saying what is wrong
 * and where. ParseAssetJson makes the document with its nesting bounded; TemplateReader::Read then
 * walks the result twice, first building nodes and component entries, then checking field values
 * and references against the finished tree. Both walks write to the caller's `problem` string and
 * stop at the first failure. References are resolved through SplitObjectPath and
 * PickReferenceTarget.
 */
#include "platform/engine/resources/TemplateReader.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/JsonFieldReader.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/resources/TemplateNode.h"
#include "platform/lang/Type.h"
#include "platform/lang/TypeRegistry.h"

namespace engine::detail {
namespace {

using json = nlohmann::json;

// Joins a location and a reader's problem: "object 'A', component X" + "field 'f': ..." or "...".
std::string At(const std::string& where, const std::string& problem) {
    // rfind with position 0 is a prefix test. "component Game.Mover" and "field 'speed': ..." join
    // as "component Game.Mover, field 'speed': ...", while other problems follow a colon.
    return where + (problem.rfind("field '", 0) == 0 ? ", " : ": ") + problem;
}

// Holds a reference to the caller's string, which must outlive it and stays untouched on success.
// Call Node on the root first, then Fields: Node stores component fields without checking their
// values.
class Reader {
  public:
    explicit Reader(std::string& problem) : problem_(problem) {}

    bool Node(const json& j, TemplateNode& node, const std::string& parentPath, bool isRoot,
              const std::string& defaultName) {
        if (!j.is_object())
            return Fail("object under '" + parentPath + "'",
                        "expected an object, got " + std::string(j.type_name()));
        node.name = defaultName;
        // The name is read ahead of the loop because the path built from it appears in messages
        // and is passed to the children, and json iterates keys in sorted order, with "children"
        // before "name".
        if (auto it = j.find("name"); it != j.end()) {
            if (!it->is_string())
                return Fail("object under '" + parentPath + "'", "\"name\" must be a string");
            node.name = it->get<std::string>();
        }
        // Child "Body" of root "Coin" gets "Coin/Body". This path is for messages; references are
        // looked up by node names below the root.
        node.path = isRoot ? node.name : parentPath + "/" + node.name;
        std::string where = "object '" + node.path + "'";
        for (const auto& [key, value] : j.items()) {
            // "$type" is accepted on the root alone; on a child it falls through to the unknown
            // key failure.
            if (key == "name" || (isRoot && key == "$type")) continue;
            if (key == "active") {
                if (!value.is_boolean()) return Fail(where, "\"active\" must be true or false");
                node.active = value.get<bool>();
            } else if (key == "layer") {
                // The type test must come first, since get would throw on a string. A number
                // written as 3.0 is a float and is refused.
                if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 31)
                    return Fail(where, "\"layer\" must be a whole number from 0 to 31");
                node.layer = value.get<int>();
            } else if (key == "tag") {
                if (!value.is_string() || value.get<std::string>().empty())
                    return Fail(where, "\"tag\" must be a non-empty string");
                node.tag = value.get<std::string>();
            } else if (key == "transform") {
                if (!Placement(value, node, where)) return false;
            } else if (key == "components") {
                if (!value.is_array()) return Fail(where, "\"components\" must be an array");
                for (size_t i = 0; i < value.size(); ++i)
                    if (!ComponentEntry(value[i], node, where + ", components[" + std::to_string(i) + "]"))
                        return false;
            } else if (key == "children") {
                if (!value.is_array()) return Fail(where, "\"children\" must be an array");
                // Sized once before recursing, so the reference to each child stays valid while
                // its subtree is filled.
                node.children.resize(value.size());
                // The recursion is bounded by MaxJsonDepth for a document from ParseAssetJson.
                // Each generation uses two JSON levels, the array and the object, so 128 levels
                // hold at most 64 nested nodes.
                for (size_t i = 0; i < value.size(); ++i)
                    if (!Node(value[i], node.children[i], node.path, false, "New Game Object")) return false;
            } else {
                return Fail(where, "unknown key '" + key + "'");
            }
        }
        return true;
    }

    // Fields are checked once the whole tree is known, so references can be checked against it.
    bool Fields(const TemplateNode& root, const TemplateNode& node) {
        // The two callbacks answer with a problem text, empty meaning accepted, and leave their
        // output pointers unset because no live objects exist yet. `root` is passed down
        // unchanged, so a reference in a deep child is still resolved from the top of the
        // template.
        JsonFieldReader reader(
            [&root](const RefValue& ref, const lang::Type& wanted, Object**) {
                return CheckReference(root, ref, wanted);
            },
            [](const std::string& path, const lang::Type& element, std::shared_ptr<Asset>*) -> std::string {
                // Presence is enough here: Exists loads nothing, so the asset's own type is not
                // compared with `element`.
                if (Resources::Exists(path)) return {};
                return "no asset at '" + path + "' for " + element.DisplayName();
            });
        for (const TemplateComponent& c : node.components)
            if (!reader.ReadFields(c.fields, *c.type, nullptr))
                return Fail("object '" + node.path + "', component " + c.type->FullName(), reader.Error());
        for (const TemplateNode& child : node.children)
            if (!Fields(root, child)) return false;
        return true;
    }

  private:
    bool Fail(const std::string& where, const std::string& problem) {
        problem_ = At(where, problem);
        return false;
    }

    bool Placement(const json& j, TemplateNode& node, const std::string& where) {
        if (!j.is_object()) return Fail(where, "\"transform\" must be an object");
        // No resolvers are needed, as only Vector3 values are read. Keys left out keep the
        // defaults of TemplateNode.
        JsonFieldReader reader(nullptr, nullptr);
        const lang::Type& vector = lang::TypeOf<Vector3>();
        for (const auto& [key, value] : j.items()) {
            if (key == "position") {
                if (!reader.ReadValue(value, vector, &node.localPosition))
                    return Fail(where, "transform position: " + reader.Error());
            } else if (key == "rotation") {
                // A number turns about z, as 2D objects do; three numbers are Euler angles.
                if (value.is_number()) {
                    // For example, 90 gives Euler(0, 0, 90), the same as writing the three numbers
                    // 0, 0, 90.
                    node.localRotation = Quaternion::Euler(0.0f, 0.0f, value.get<float>());
                } else {
                    Vector3 euler;
                    if (!reader.ReadValue(value, vector, &euler))
                        return Fail(where, "transform rotation: " + reader.Error());
                    node.localRotation = Quaternion::Euler(euler);
                }
            } else if (key == "scale") {
                if (!reader.ReadValue(value, vector, &node.localScale))
                    return Fail(where, "transform scale: " + reader.Error());
            } else {
                return Fail(where, "unknown key '" + key + "' in \"transform\"");
            }
        }
        return true;
    }

    // Checks the type before looking at the other keys, and adds to the node only once the whole
    // entry is accepted.
    bool ComponentEntry(const json& j, TemplateNode& node, const std::string& where) {
        if (!j.is_object()) return Fail(where, "expected an object, got " + std::string(j.type_name()));
        auto typeName = j.find("$type");
        if (typeName == j.end() || !typeName->is_string())
            return Fail(where, "\"$type\" must name the component type");
        const std::string name = typeName->get<std::string>();
        TemplateComponent c;
        c.type = lang::TypeRegistry::Find(name);
        if (!c.type) return Fail(where, "unknown component type '" + name + "'");
        if (!c.type->IsAssignableTo(lang::TypeOf<Component>()))
            return Fail(where, name + " is not a component type");
        // Compared by address, as the registry keeps one Type per class. PickReferenceTarget
        // expects a single Transform in front of the listed components, so an entry for a second
        // one is refused.
        if (c.type == &lang::TypeOf<Transform>())
            return Fail(where,
                        "the Transform is made with its object; set it with the object's \"transform\"");
        if (c.type->IsAbstract() || !c.type->DefaultConstructor())
            return Fail(where, name + " cannot be made from data: it has no parameterless constructor");
        // From here the type is known, so messages name the component instead of its index in the
        // array.
        std::string at = "object '" + node.path + "', component " + name;
        c.fields = json::object();
        for (const auto& [key, value] : j.items()) {
            if (key == "$type") continue;
            if (key == "$enabled") {
                if (!c.type->IsAssignableTo(lang::TypeOf<Behaviour>()))
                    return Fail(at, "only behaviours have \"$enabled\"");
                if (!value.is_boolean()) return Fail(at, "\"$enabled\" must be true or false");
                c.enabled = value.get<bool>();
            } else if (!key.empty() && key.front() == '$') {
                // Keys starting with '$' are reserved, so a misspelled "$enabled" is reported here
                // and not taken for a field.
                return Fail(at, "unknown key '" + key + "'");
            } else {
                // Copied unchecked; Fields reads it against the type once the tree is complete.
                c.fields[key] = value;
            }
        }
        node.components.push_back(std::move(c));
        return true;
    }

    // Follows child names down from the root, whose own name is not part of the path: in a
    // template "Coin", "Body" finds the child and "Coin/Body" looks for a child called "Coin".
    // Among siblings with the same name the first wins. An empty path gives the root.
    static const TemplateNode* FindNode(const TemplateNode& root, std::string_view path) {
        const TemplateNode* n = &root;
        for (std::string_view part : SplitObjectPath(path)) {
            const TemplateNode* next = nullptr;
            for (const TemplateNode& child : n->children)
                if (child.name == part) {
                    next = &child;
                    break;
                }
            if (!next) return nullptr;
            n = next;
        }
        return n;
    }

    static std::string CheckReference(const TemplateNode& root, const RefValue& ref,
                                      const lang::Type& wanted) {
        const TemplateNode* node = FindNode(root, ref.path);
        if (!node) return "no object at '" + ref.path + "' in the template";
        // The implied Transform takes index 0, so the node's component i is at i + 1. The build
        // must list its parts in the same order to pick the same target.
        std::vector<const lang::Type*> parts{&lang::TypeOf<Transform>()};
        for (const TemplateComponent& c : node->components) parts.push_back(c.type);
        int index = 0;
        std::string problem;
        PickReferenceTarget(parts, ref.component, wanted, node->path, index, problem);
        // Still empty when a target was found; the index itself is of no use to the check.
        return problem;
    }

    std::string& problem_;
};

}  // namespace

bool ParseAssetJson(std::string_view text, nlohmann::json& document, std::string& problem) {
    struct TooDeep {};
    auto capDepth = [](int depth, json::parse_event_t event, json&) {
        // The parser passes the depth of the parent, 0 for the outermost value, so 128 nested
        // levels pass and the 129th throws. Throwing ends the parse at once, whereas returning
        // false would only discard that value and go on.
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= MaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        document = json::parse(text.begin(), text.end(), capDepth);
        return true;
    } catch (const json::exception& e) {
        // A syntax error, or a number beyond a double. nlohmann's messages start with
        // "[json.exception.parse_error.101] ".
        std::string what = e.what();
        if (size_t close = what.find("] ");
            what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what.erase(0, close + 2);
        problem = "not valid JSON: " + what;
    } catch (const TooDeep&) {
        problem = "nests deeper than " + std::to_string(MaxJsonDepth) + " levels of objects and arrays";
    }
    // Both failures leave a JSON null, never a half-read document.
    document = nullptr;
    return false;
}

std::vector<std::string_view> SplitObjectPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // `<=` lets the last pass start at the end of the text, where find gives npos and the part is
    // empty. "a//b" gives "a" and "b"; "" and "." give no parts. The views point into `path`, so
    // its text must outlive them.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// Sets `index` on success and `problem` on failure, leaving the other as it was.
bool PickReferenceTarget(const std::vector<const lang::Type*>& parts, const lang::Type* named,
                         const lang::Type& wanted, std::string_view objectPath, int& index,
                         std::string& problem) {
    const lang::Type& componentType = lang::TypeOf<Component>();
    std::string at = "object '" + std::string(objectPath) + "'";
    if (named) {
        if (!named->IsAssignableTo(componentType)) {
            problem = named->FullName() + " is not a component type";
            return false;
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i] || !parts[i]->IsAssignableTo(*named)) continue;
            // The first component that fits the named type decides. If it is not a `wanted`, the
            // search fails here and does not try a later one.
            if (!parts[i]->IsAssignableTo(wanted)) {
                problem = at + ": its " + parts[i]->FullName() + " is not " + wanted.DisplayName();
                return false;
            }
            index = static_cast<int>(i);
            return true;
        }
        problem = at + " has no " + named->FullName();
        return false;
    }
    // Without a named component, the object itself comes before its parts whenever a GameObject
    // fits `wanted`, as with a field of type GameObject.
    if (lang::TypeOf<GameObject>().IsAssignableTo(wanted)) {
        index = -1;
        return true;
    }
    // Parts are tried in order, so a field of type Component gets the Transform at index 0. Null
    // entries, for unregistered types, are skipped but still count towards the index.
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i] && parts[i]->IsAssignableTo(wanted)) {
            index = static_cast<int>(i);
            return true;
        }
    problem = at + " has no " + wanted.DisplayName();
    return false;
}

std::shared_ptr<Template> TemplateReader::Read(const nlohmann::json& document, const std::string& defaultName,
                                               std::string& problem) {
    auto root = std::make_unique<TemplateNode>();
    Reader reader(problem);
    if (!reader.Node(document, *root, "", true, defaultName)) return nullptr;
    if (!reader.Fields(*root, *root)) return nullptr;
    // Uses new because the constructor is private: this class is a friend, but make_shared is not.
    // On the failures above, unique_ptr frees the partly built tree.
    return std::shared_ptr<Template>(new Template(std::move(root)));
}

}  // namespace engine::detail
