#pragma once
// Registers the framework's classes that are found by name before any code touches them (start-up queue
// services named in the configuration asset, settings assets, the localised-text components templates
// name). The service locator calls it when it makes its container; calling it again does nothing.

namespace framework {

void RegisterFrameworkTypes();

}  // namespace framework
