#pragma once
// Null tests that treat a destroyed engine object as null.

#include <memory>

#include "platform/engine/core/Ref.h"

namespace framework {

class ObjectExtension {
  public:
    /// True for an empty handle and once its object has been destroyed.
    template <class T>
    static bool IsNull(const engine::Ref<T>& obj) {
        return obj.Get() == nullptr;
    }
    /// True for null. (A plain pointer cannot tell a destroyed engine object: keep an engine::Ref.)
    static bool IsNull(const void* obj) { return obj == nullptr; }
    template <class T>
    static bool IsNull(const std::shared_ptr<T>& obj) {
        return obj == nullptr;
    }
};

}  // namespace framework
