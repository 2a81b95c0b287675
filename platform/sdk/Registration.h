#pragma once
// Start-up of the library. RegisterTypes registers the add-ons' components, assets and enums with the type
// registry, so scene data and templates find them by name ("Sdk.SkeletonAnimation") before any code has
// touched them, and plugs the skeleton data loader into engine::Resources (typed .json files, "$type":
// "Sdk.SkeletonData"). Call it once at start-up; calling again does nothing new.

namespace sdk {

void RegisterTypes();

}  // namespace sdk
