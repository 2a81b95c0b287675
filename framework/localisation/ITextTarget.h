#pragma once
// What a localised text writes into when it is not one of the engine's text components: a component of
// another library (or a test double) implements these, and the localizators prefer it (TextTarget.h).

#include <string>

#include "platform/lang/Type.h"

namespace framework {

class ITextTarget {
  public:
    virtual ~ITextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
    /// The current language's font name; never called with an empty name.
    virtual void SetFont(const std::string& font) = 0;
};

/// A rich text component, whose glyph mesh must be rebuilt once its text settled.
class IRichTextTarget : public ITextTarget {
  public:
    /// Marks the whole graphic for a full redraw.
    virtual void SetAllDirty() = 0;
};

void DescribeType(lang::TypeBuilder<ITextTarget>& t);
void DescribeType(lang::TypeBuilder<IRichTextTarget>& t);

}  // namespace framework
