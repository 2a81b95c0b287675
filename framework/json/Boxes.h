#pragma once
// Values held through the type registry: boxes (shared objects of an exact type, the form the JSON readers
// hand out) and slots (a field, element or map value of a declared type, reached by address). These are the
// rules by which a parsed value is put into a slot, shared by the JSON readers and the serialised values.
//
// Nullable slots are the generic object type, std::optional and std::shared_ptr; every other C++ type is a
// value type and cannot hold null. An optional or handle slot takes a value of its element type.

#include <memory>
#include <utility>

#include "framework/json/ObjectType.h"
#include "platform/lang/Type.h"

namespace framework {

/// A box holding a copy of `value` (T must be registered).
template <class T>
lang::ObjectPtr Box(T value) {
    return lang::ObjectPtr(std::make_shared<T>(std::move(value)));
}

/// A view of `value`, an object of `type`, that does not own it: the caller keeps it alive while the view is
/// used.
inline lang::ObjectPtr View(const lang::Type& type, const void* value) {
    return lang::ObjectPtr(std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<void*>(value)), type);
}

/// The type a value for a slot of `type` is read as: the element of an optional or a handle (repeatedly).
const lang::Type& ValueTypeOf(const lang::Type& type);
/// Whether a slot of `type` can hold null.
bool IsNullable(const lang::Type& type);
/// The value in a slot: the object a generic slot or handle holds (as its runtime type), a view of an
/// optional's value or of a plain slot; empty for null.
lang::ObjectPtr SlotValue(const lang::Type& type, const void* slot);
/// Whether `value` can be put into a slot of `type`: null into a nullable slot; otherwise a box of exactly
/// the slot's value type, anything into a generic slot, an object seen as the element of a handle.
bool Fits(const lang::ObjectPtr& value, const lang::Type& type);
/// Puts `value` into the slot (check Fits first; a value that does not fit throws InvalidCastException).
/// A handle shares the object; other slots get a copy.
void Store(const lang::Type& type, void* slot, const lang::ObjectPtr& value);
/// Copies the value of `source` into `target`, both of `type`. Records are copied field by field through the
/// registry, so state that a record does not declare stays as the target had it.
void CopyValue(const lang::Type& type, void* target, const void* source);

}  // namespace framework
