/*
 * Registers the layout overrides with the type system; the values themselves are served by the
 * header's inline getters.
 */
#include "platform/engine/ui/LayoutElement.h"

#include "platform/lang/Type.h"

namespace engine {

void DescribeType(lang::TypeBuilder<LayoutElement>& t) {
    // Names Behaviour alone as the base, not ILayoutElement. The member pointers reach private
    // fields, hence the friend declaration.
    t.Named("Engine.LayoutElement")
        .Base<Behaviour>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
        .Field("layoutPriority", &LayoutElement::layoutPriority_);
}

}  // namespace engine
