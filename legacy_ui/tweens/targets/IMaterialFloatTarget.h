#pragma once
// A renderer whose own material instance has float properties, for the transparency tween.

#include <string>

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IMaterialFloatTarget {
  public:
    virtual ~IMaterialFloatTarget() = default;
    /// The process-wide identifier of a material property name: the same name always gives the same number.
    static int PropertyToID(const std::string& name);
    /// The name PropertyToID gave `id`; empty for an id it never gave.
    static std::string PropertyName(int id);

    virtual float GetFloat(int propertyId) const = 0;
    virtual void SetFloat(int propertyId, float value) = 0;
};

/// "LegacyUI.IMaterialFloatTarget".
void DescribeType(lang::TypeBuilder<IMaterialFloatTarget>& t);

}  // namespace legacy_ui
