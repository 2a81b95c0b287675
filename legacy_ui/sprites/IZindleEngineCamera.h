#pragma once
// What the toolkit camera needs of the engine camera it drives: the layers it draws. Reached through this
// interface so the toolkit does not depend on the engine's camera type.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace legacy_ui {

class IZindleEngineCamera {
  public:
    virtual ~IZindleEngineCamera() = default;
    /// Bit n set: layer n is drawn.
    virtual uint32_t CullingMask() const = 0;
};

/// "LegacyUI.IZindleEngineCamera".
void DescribeType(lang::TypeBuilder<IZindleEngineCamera>& t);

}  // namespace legacy_ui
