#pragma once
// What a localised text writes into. The engine has no text components yet, so the localizators talk to
// whatever component on their object implements these (a UI text, a world text, a test double).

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
