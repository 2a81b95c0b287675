#pragma once
// A marker scene data puts on layout objects; it has no behaviour.

#include "platform/engine/core/Behaviour.h"

namespace legacy_ui {

class GUILayoutUpdater : public engine::Behaviour {};

/// "LegacyUI.GUILayoutUpdater".
void DescribeType(lang::TypeBuilder<GUILayoutUpdater>& t);

}  // namespace legacy_ui
