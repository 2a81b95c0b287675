#pragma once
// Private to the resources module: a template's tree as read and checked from JSON, ready to build.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace lang {
class Type;
}

namespace engine::detail {

struct TemplateComponent {
    const lang::Type* type = nullptr;  ///< a registered, constructible Component class
    bool enabled = true;               ///< "$enabled"; behaviours only
    nlohmann::json fields;             ///< the entry without its "$" keys, already checked against `type`
};

struct TemplateNode {
    std::string name;
    std::string path;  ///< from the root, for messages: "Coin/Body"
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

}  // namespace engine::detail
