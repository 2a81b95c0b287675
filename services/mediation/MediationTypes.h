#pragma once
// Registers the mediation adapter's, the consent window's and the simulated network's classes by name, so the
// start-up queue, the settings assets and the pop-up template find them. Call before the start-up queue runs.

namespace services {

void RegisterMediationTypes();

}  // namespace services
