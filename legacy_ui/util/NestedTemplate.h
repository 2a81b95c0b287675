#pragma once
// Gives a template object a stable identity: a GUID in its standard text form (32 lower-case hex digits in
// groups 8-4-4-4-12). A new component gets a fresh one; scene data and copies carry theirs.

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace legacy_ui {

class NestedTemplate : public engine::Behaviour {
  public:
    std::string templateGuid;

    NestedTemplate() { GenerateNewGUID(); }
    /// What an editor's reset does: a fresh identity.
    void Reset() { GenerateNewGUID(); }
    void GenerateNewGUID();
};

/// "LegacyUI.NestedTemplate".
void DescribeType(lang::TypeBuilder<NestedTemplate>& t);

}  // namespace legacy_ui
