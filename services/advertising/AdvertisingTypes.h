#pragma once
// Registers the advertising classes that are found by name before code touches them (the advertising
// manager named in the start-up queue's configuration). Start-up calls it once; again does nothing.

namespace services {

void RegisterAdvertisingTypes();

}  // namespace services
