#pragma once
// Private to the resources module: copies the registered fields of one object onto another of the same type
// (copies of live objects). References to objects of the copied tree are pointed at their copies; other
// references, and handles (shared assets, records), keep their target.

#include <unordered_map>

namespace lang {
class Type;
}

namespace engine {
class Object;
}

namespace engine::detail {

class FieldCopier {
  public:
    /// `copies` maps each object of the original tree to its copy.
    explicit FieldCopier(const std::unordered_map<const Object*, Object*>& copies) : copies_(copies) {}

    /// Copies every field of `type` from `from` to `to`, both objects of that type, then runs the type's
    /// after-read hooks on `to`.
    void CopyFields(const lang::Type& type, const void* from, void* to) const;

  private:
    void Copy(const lang::Type& type, const void* from, void* to) const;

    const std::unordered_map<const Object*, Object*>& copies_;
};

}  // namespace engine::detail
