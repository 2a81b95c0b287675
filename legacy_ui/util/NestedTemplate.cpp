/*
 * Replaces templateGuid with newly generated GUID text on each call, and lists that field in the
 * type's registry description.
 */
#include "legacy_ui/util/NestedTemplate.h"

#include "platform/lang/Guid.h"
#include "platform/lang/Type.h"

namespace legacy_ui {

void NestedTemplate::GenerateNewGUID() {
    templateGuid = lang::Guid::NewGuid().ToString("D");
}

void DescribeType(lang::TypeBuilder<NestedTemplate>& t) {
    t.Named("LegacyUI.NestedTemplate")
        .Base<engine::Behaviour>()
        .Field("templateGuid", &NestedTemplate::templateGuid);
}

}  // namespace legacy_ui
