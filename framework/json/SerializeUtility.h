#pragma once
// Field discovery over the type registry for the serialised values: fields by inheritance level, fields
// carrying a mark, and the field-level difference of two objects as SerializedField patches.
//
// Marks are field attributes of the registry (TypeBuilder::FieldAttribute): a field marked NonSerialized is
// never listed, one marked NonPublic counts as non-public; every registered field is an instance field.

#include <string>
#include <string_view>
#include <vector>

#include "framework/json/OrderedMap.h"
#include "framework/json/SerializedField.h"
#include "host/reflection/BindingFlags.h"
#include "platform/lang/Type.h"

namespace framework {

/// Which fields a lookup takes: the host's flags, which its reflection access uses too.
using host::BindingFlags;
using host::HasFlag;

class SerializeUtility {
  public:
    static constexpr std::string_view NonSerializedAttribute = "NonSerialized";
    static constexpr std::string_view NonPublicAttribute = "NonPublic";

    /// The fields of `type` and its bases that match `flags`, the most derived level first, each level in
    /// declaration order; each field once.
    static std::vector<const lang::Field*> GetDeepFields(const lang::Type& type, BindingFlags flags);
    /// The first field of that name, from the type upwards, that matches `flags`; nullptr when none.
    static const lang::Field* GetDeepField(const lang::Type& type, std::string_view name, BindingFlags flags);
    /// Field name -> current value of the public and non-public fields of the object's runtime type that
    /// carry the attribute `attributeKey`; empty for an empty key. A name met again on a base level keeps the
    /// most derived field. Values are views into the object that keep it alive.
    static OrderedMap<std::string, lang::ObjectPtr> FindFields(const lang::ObjectPtr& object,
                                                               std::string_view attributeKey);
    /// The marked fields of `instance` whose JSON differs from that of the same field of `reference`, as
    /// patches (each logged as "name : json"); fields only the instance has are not listed.
    static std::vector<SerializedField> DiffFields(const lang::ObjectPtr& reference,
                                                   const lang::ObjectPtr& instance,
                                                   std::string_view attributeKey);
};

}  // namespace framework
