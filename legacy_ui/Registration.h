#pragma once
// Start-up of the library. RegisterTypes registers the library's components and records with the type
// registry, so that scene data and templates find them by name ("LegacyUI.TweenScale") before any code has
// touched them. InstallToolkitDisplay connects the tweens' display seam (ToolkitDisplay) to the toolkit
// system's density flag and the size helper's scaling. Call both once at start-up; calling again does nothing
// new.

namespace legacy_ui {

void RegisterTypes();
void InstallToolkitDisplay();

}  // namespace legacy_ui
