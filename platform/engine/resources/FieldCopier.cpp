/*
 * Copies an object's registered fields by walking their type descriptions. CopyFields() hands each
 * field to Copy(), which switches on the kind and recurses into records, sequences, maps and
 * optionals until it reaches plain values. Object references met at any depth are looked up in
 * copies_, which must therefore be filled before copying starts.
 */
#include "platform/engine/resources/FieldCopier.h"

#include <cstring>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace engine::detail {

void FieldCopier::CopyFields(const lang::Type& type, const void* from, void* to) const {
    for (const lang::Field& f : type.Fields()) Copy(f.FieldType(), f.Get(from), f.Get(to));
    // State kept beside the fields (a map rebuilt from stored lists) is rebuilt on the copy; the original
    // was read whole, so its copy has no problem to report.
    type.AfterRead(to);
}

void FieldCopier::Copy(const lang::Type& type, const void* from, void* to) const {
    switch (type.Kind()) {
        case lang::TypeKind::Boolean:
        case lang::TypeKind::Char:
        case lang::TypeKind::Integer:
        case lang::TypeKind::Floating:
            // These kinds are plain bytes, so a raw copy of the type's size is enough.
            std::memcpy(to, from, type.Size());
            return;
        case lang::TypeKind::String:
            *static_cast<std::string*>(to) = *static_cast<const std::string*>(from);
            return;
        case lang::TypeKind::Enum:
            type.Enum()->Set(to, type.Enum()->Get(from));
            return;
        case lang::TypeKind::Record: {
            // A reference is registered as a record too, so it is tested for before the record is
            // copied field by field.
            if (const auto* adapter = type.Attributes().Find<RefAdapter>(kRefAdapterKey)) {
                Object* target = adapter->get(from);
                // A target outside the copied tree has no entry and is kept as it is.
                if (auto it = copies_.find(target); it != copies_.end()) target = it->second;
                adapter->set(to, target);
                return;
            }
            CopyFields(type, from, to);
            return;
        }
        case lang::TypeKind::Sequence: {
            const lang::SequenceInfo& s = *type.Sequence();
            // Elements the destination already holds, such as defaults, would otherwise stay in
            // front of the copied ones.
            s.Clear(to);
            size_t n = s.Size(from);
            for (size_t i = 0; i < n; ++i) Copy(s.ElementType(), s.At(from, i), s.Append(to));
            return;
        }
        case lang::TypeKind::Map: {
            const lang::MapInfo& m = *type.Map();
            m.Clear(to);
            m.ForEach(from, [&](const void* key, const void* value) {
                // The key is copied through the callback, so references inside keys are redirected
                // too; the value is then copied into the slot returned for that key.
                void* slot = m.Emplace(to, [&](void* k) { Copy(m.KeyType(), key, k); });
                Copy(m.ValueType(), value, slot);
            });
            return;
        }
        case lang::TypeKind::Optional: {
            const lang::OptionalInfo& o = *type.Optional();
            if (const void* value = o.Value(from))
                Copy(o.ElementType(), value, o.Emplace(to));
            else
                o.Reset(to);
            // An empty source also empties the destination, so no earlier value survives there.
            return;
        }
        case lang::TypeKind::Handle:
            // Only the handle is copied, so both objects share what it points to.
            type.Handle()->Set(to, type.Handle()->Get(from));
            return;
        default:
            return;
    }
}

}  // namespace engine::detail
