#pragma once
// A mark for the asset editor: the field is shown only while the bool field `ConditionalSourceField` of the
// same settings object is true (or, with HideInInspector, hidden instead of greyed out). The game never reads
// it. Like the framework's editor marks (framework/util/EditorAttributes.h) it is attached to a field's
// declaration in the type registry under its Key:
//
//     t.Field("Spray", &WeaponParameters::Spray)
//      .FieldAttribute(ConditionalHideAttribute::Key, ConditionalHideAttribute("HasSpray"));

#include <string>
#include <string_view>

namespace game {

struct ConditionalHideAttribute {
    static constexpr std::string_view Key = "ConditionalHide";

    ConditionalHideAttribute() = default;
    explicit ConditionalHideAttribute(std::string conditionalSourceField)
        : ConditionalSourceField(std::move(conditionalSourceField)) {}
    ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector)
        : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector) {}

    std::string ConditionalSourceField;
    bool HideInInspector = false;
};

}  // namespace game
