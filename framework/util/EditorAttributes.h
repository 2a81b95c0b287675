#pragma once
// Marks for the settings editor: how to present a field. They carry data only and nothing at run time
// reads them; C++ has no field attributes, so a mark is a plain record attached to a field's declaration in
// the type registry under its Key:
//
//     t.Field("back", &LevelConfig::back)
//      .FieldAttribute(ResourceLinkAttribute::Key, ResourceLinkAttribute{&lang::TypeOf<Sprite>()});
//
// The marks without stored values need nothing but the key: .FieldAttribute(EnumFlagsAttribute::Key,
// EnumFlagsAttribute{}).

#include <string>
#include <string_view>

namespace lang {
class Type;
}

namespace framework {

/// The field links to a resource of `resourceType`; null means any engine object.
struct ResourceLinkAttribute {
    static constexpr std::string_view Key = "ResourceLink";
    const lang::Type* resourceType = nullptr;
};

/// The field is a set of flags, edited as a multiple choice.
struct EnumFlagsAttribute {
    static constexpr std::string_view Key = "EnumFlags";
};

/// The field is shown as a button.
struct ButtonAttribute {
    static constexpr std::string_view Key = "Button";
};

/// The array's entries are labelled by the names of the enumeration `EnumType`.
struct EnumArrayAttribute {
    static constexpr std::string_view Key = "EnumArray";
    std::string PropertyName;
    const lang::Type* EnumType = nullptr;
};

/// `PropertyName` (the property setter) is called when the field changes.
struct PropertyValueAttribute {
    static constexpr std::string_view Key = "PropertyValue";
    std::string PropertyName;
};

/// The field holds a sorting-layer choice; `PropertyName` as for PropertyValueAttribute.
struct SortingLayerAttribute : PropertyValueAttribute {
    static constexpr std::string_view Key = "SortingLayer";
};

/// The field holds a scene name.
struct SceneNameAttribute {
    static constexpr std::string_view Key = "SceneName";
};

/// A vector field shown on one line.
struct VectorCompactAttribute {
    static constexpr std::string_view Key = "VectorCompact";
};

/// A plain mark, not one for the editor.
struct OverrideAttribute {
    static constexpr std::string_view Key = "Override";
};

}  // namespace framework
