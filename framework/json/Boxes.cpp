/*
 * Moves values between boxes and typed slots by walking the type registry at run time. SlotValue
 * reads a slot, Fits tests a value against a slot's type, and Store writes it, leaving plain
 * values to CopyValue. These functions recurse through optionals, and CopyValue also through
 * lists, maps and record fields. The generic object type is compared by address, apart from the
 * switch over kinds, because its kind alone does not tell it from other records.
 */
#include "framework/json/Boxes.h"

#include <cstring>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Guid.h"

namespace framework {

// Wrappers are peeled until none is left, so an optional of a handle to T gives T.
const lang::Type& ValueTypeOf(const lang::Type& type) {
    const lang::Type* t = &type;
    while (t->Kind() == lang::TypeKind::Optional || t->Kind() == lang::TypeKind::Handle) t = t->ElementType();
    return *t;
}

bool IsNullable(const lang::Type& type) {
    return &type == &ObjectType() || type.Kind() == lang::TypeKind::Optional ||
           type.Kind() == lang::TypeKind::Handle;
}

lang::ObjectPtr SlotValue(const lang::Type& type, const void* slot) {
    // Must come before the switch: the default branch would return a view of the pointer object
    // instead of the value it holds.
    if (&type == &ObjectType()) return static_cast<const lang::ObjectPtr*>(slot)->ToRuntimeType();
    switch (type.Kind()) {
        case lang::TypeKind::Optional: {
            const lang::OptionalInfo& o = *type.Optional();
            const void* value = o.Value(slot);
            // The recursion unwraps nested slots, so an optional that holds an empty handle also
            // reads as null.
            return value ? SlotValue(o.ElementType(), value) : lang::ObjectPtr();
        }
        case lang::TypeKind::Handle:
            return type.Handle()->Get(slot).ToRuntimeType();
        default:
            // The view points at the slot itself, so it shows later changes and is valid only
            // while the slot lives.
            return View(type, slot);
    }
}

bool Fits(const lang::ObjectPtr& value, const lang::Type& type) {
    if (!value) return IsNullable(type);
    if (&type == &ObjectType()) return true;
    switch (type.Kind()) {
        case lang::TypeKind::Optional:
            return Fits(value, type.Optional()->ElementType());
        case lang::TypeKind::Handle:
            return static_cast<bool>(value.CastTo(type.Handle()->ElementType()));
        default:
            // Types must be identical, with no numeric conversion: a box of int32_t does not fit
            // an int64_t slot.
            return value.PointerType() == &type;
    }
}

void Store(const lang::Type& type, void* slot, const lang::ObjectPtr& value) {
    if (&type == &ObjectType()) {
        *static_cast<lang::ObjectPtr*>(slot) = value;
        return;
    }
    switch (type.Kind()) {
        case lang::TypeKind::Optional: {
            const lang::OptionalInfo& o = *type.Optional();
            if (!value) {
                o.Reset(slot);
                return;
            }
            // Checked before Emplace, so a value that does not fit leaves the optional as it was.
            if (!Fits(value, o.ElementType())) throw lang::InvalidCastException();
            Store(o.ElementType(), o.Emplace(slot), value);
            return;
        }
        case lang::TypeKind::Handle:
            type.Handle()->Set(slot, value);
            return;
        default:
            if (!value || value.PointerType() != &type) throw lang::InvalidCastException();
            CopyValue(type, slot, value.Get());
    }
}

void CopyValue(const lang::Type& type, void* target, const void* source) {
    // Needed for lists and maps: clearing the target would empty the source before it was read.
    if (target == source) return;
    switch (type.Kind()) {
        case lang::TypeKind::Boolean:
        case lang::TypeKind::Char:
        case lang::TypeKind::Integer:
        case lang::TypeKind::Floating:
        case lang::TypeKind::Enum:
            std::memcpy(target, source, type.Size());
            return;
        case lang::TypeKind::String:
            *static_cast<std::string*>(target) = *static_cast<const std::string*>(source);
            return;
        case lang::TypeKind::Sequence: {
            const lang::SequenceInfo& s = *type.Sequence();
            s.Clear(target);
            const size_t n = s.Size(source);
            // Each new element is filled before the next Append, which may move the list's storage
            // and make earlier element addresses invalid.
            for (size_t i = 0; i < n; ++i) CopyValue(s.ElementType(), s.Append(target), s.At(source, i));
            return;
        }
        case lang::TypeKind::Map: {
            const lang::MapInfo& m = *type.Map();
            m.Clear(target);
            m.ForEach(source, [&](const void* key, const void* value) {
                // The key is written through the address Emplace hands to the callback; the value
                // then goes into the slot it returns.
                void* slot = m.Emplace(target, [&](void* k) { CopyValue(m.KeyType(), k, key); });
                CopyValue(m.ValueType(), slot, value);
            });
            return;
        }
        case lang::TypeKind::Optional: {
            const lang::OptionalInfo& o = *type.Optional();
            if (const void* value = o.Value(source))
                CopyValue(o.ElementType(), o.Emplace(target), value);
            else
                o.Reset(target);
            return;
        }
        case lang::TypeKind::Handle:
            // The object is shared, not cloned, so a change made through one handle shows through
            // the other.
            type.Handle()->Set(target, type.Handle()->Get(source));
            return;
        case lang::TypeKind::Record:
            // These three are assigned whole; they have to be picked out before the loop below,
            // which copies only registered fields.
            if (&type == &ObjectType()) {
                *static_cast<lang::ObjectPtr*>(target) = *static_cast<const lang::ObjectPtr*>(source);
            } else if (&type == &lang::TypeOf<lang::DateTime>()) {
                *static_cast<lang::DateTime*>(target) = *static_cast<const lang::DateTime*>(source);
            } else if (&type == &lang::TypeOf<lang::Guid>()) {
                *static_cast<lang::Guid*>(target) = *static_cast<const lang::Guid*>(source);
            } else {
                for (const lang::Field& f : type.Fields())
                    CopyValue(f.FieldType(), f.Get(target), f.Get(source));
                type.AfterRead(target);  // the source was whole, so the copy has no problem to report
            }
            return;
        default:
            throw lang::NotSupportedException("A value of type " + type.DisplayName() + " cannot be copied.");
    }
}

}  // namespace framework
