#pragma once
// Registers the library's components and records with the type registry, so that scene data and templates
// find them by name ("LegacyUI.TweenScale") before any code has touched them. Call once at start-up; calling
// again does nothing new.

namespace legacy_ui {

void RegisterTypes();

}  // namespace legacy_ui
