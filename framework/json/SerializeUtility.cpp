/*
 * Selects an object's registered fields by flags and marks, wraps their values as boxes, and turns
 * the differences between two objects into patches. DiffFields runs FindFields on both objects;
 * FindFields lists the fields through GetDeepFields and wraps each marked one through FieldValue.
 * Nothing is cached here, so each call walks the registry's fields again.
 */
#include "framework/json/SerializeUtility.h"

#include "framework/json/Boxes.h"
#include "framework/json/JsonConvert.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/Exceptions.h"

namespace framework {
namespace {

// Without Instance nothing matches, whatever the other flags say. The mark then picks the one flag
// that counts, so a lookup with Public alone misses a field marked NonPublic.
bool Matches(const lang::Field& f, BindingFlags flags) {
    if (f.Attributes().Has(SerializeUtility::NonSerializedAttribute)) return false;
    if (!HasFlag(flags, BindingFlags::Instance)) return false;
    const bool nonPublic = f.Attributes().Has(SerializeUtility::NonPublicAttribute);
    return HasFlag(flags, nonPublic ? BindingFlags::NonPublic : BindingFlags::Public);
}

// The field's value as a box sharing the object's ownership.
lang::ObjectPtr FieldValue(const lang::ObjectPtr& object, const lang::Field& f) {
    void* slot = f.Get(object.Get());
    const lang::Type& type = f.FieldType();
    if (type.Kind() == lang::TypeKind::Optional) {
        // An empty optional has no element to point at, so it gives a null box instead of a box of
        // the optional type.
        void* value = type.Optional()->Value(slot);
        if (!value) return {};
        // The aliasing shared_ptr points at the element but shares the count of the whole object:
        // nothing is copied, and the box keeps the object alive.
        return lang::ObjectPtr(std::shared_ptr<void>(object.Shared(), value), type.Optional()->ElementType());
    }
    if (IsNullable(type)) return SlotValue(type, slot);
    return lang::ObjectPtr(std::shared_ptr<void>(object.Shared(), slot), type);
}

}  // namespace

std::vector<const lang::Field*> SerializeUtility::GetDeepFields(const lang::Type& type, BindingFlags flags) {
    std::vector<const lang::Field*> fields;
    for (const lang::Field& f : type.Fields())
        if (Matches(f, flags)) fields.push_back(&f);
    return fields;
}

const lang::Field* SerializeUtility::GetDeepField(const lang::Type& type, std::string_view name,
                                                  BindingFlags flags) {
    for (const lang::Field& f : type.Fields())
        if (f.Name() == name && Matches(f, flags)) return &f;
    return nullptr;
}

OrderedMap<std::string, lang::ObjectPtr> SerializeUtility::FindFields(const lang::ObjectPtr& object,
                                                                      std::string_view attributeKey) {
    OrderedMap<std::string, lang::ObjectPtr> found;
    // Tested before the object, so an empty key gives an empty map even for a null object; with
    // any other key a null object throws.
    if (attributeKey.empty()) return found;
    if (!object) throw lang::ArgumentNullException("obj");
    const lang::ObjectPtr runtime = object.ToRuntimeType();
    const auto flags = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
    for (const lang::Field* f : GetDeepFields(*runtime.PointerType(), flags)) {
        if (!f->Attributes().Has(attributeKey) || found.contains(f->Name())) continue;
        found[f->Name()] = FieldValue(runtime, *f);
    }
    return found;
}

std::vector<SerializedField> SerializeUtility::DiffFields(const lang::ObjectPtr& reference,
                                                          const lang::ObjectPtr& instance,
                                                          std::string_view attributeKey) {
    std::vector<SerializedField> patches;
    const auto referenceFields = FindFields(reference, attributeKey);
    for (const auto& [name, value] : FindFields(instance, attributeKey)) {
        const lang::ObjectPtr* old = referenceFields.find(name);
        if (!old) continue;
        // Values are compared by their JSON text, so two separate objects with the same content
        // count as equal.
        const std::string json = Tarnel::JsonConvert::SerializeObject(value);
        if (json == Tarnel::JsonConvert::SerializeObject(*old)) continue;
        patches.push_back(SerializedField{name, json});
        CustomDebug::Log(name + " : " + json);
    }
    return patches;
}

}  // namespace framework
