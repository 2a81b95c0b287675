#pragma once
// Registers the analytics classes that are found by name before code touches them: the start-up queue's
// analytics manager and processor, the reporter component, the back-ends (the processor keeps them by their
// type, and the caches name them) and the settings assets. Call once at start-up, before the queue runs;
// calling again does nothing new.

namespace services {

void RegisterAnalyticsTypes();

}  // namespace services
