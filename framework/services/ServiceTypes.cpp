// Registry declarations of the start-up contracts (each declared in its own header).

#include "framework/services/IInitializable.h"
#include "framework/services/IInitializableService.h"
#include "framework/services/IInitializationResultNotifier.h"
#include "framework/services/InitializationStatus.h"

namespace framework {

// These texts are what InitializationStatusName looks up, and so what ServicesInitializer prints
// when a back-end fails. A new enumerator needs its own entry here to be known by name.
void DescribeType(lang::TypeBuilder<InitializationStatus>& t) {
    t.Named("Modules.General.Abstraction.InitializationStatus")
        .Value("None", InitializationStatus::None)
        .Value("Success", InitializationStatus::Success)
        .Value("Failed", InitializationStatus::Failed)
        .Value("Warning", InitializationStatus::Warning);
}

std::string InitializationStatusName(InitializationStatus status) {
    // The name comes from the registry, not from a switch: Failed is turned into its number, and
    // the number into the text "Failed" declared above.
    return lang::TypeOf<InitializationStatus>().Enum()->Format(static_cast<int64_t>(status));
}

// Declared by name and as an interface, with no fields; RemoteAvailabilityService lists this type
// in its own description.
void DescribeType(lang::TypeBuilder<IInitializableService>& t) {
    t.Named("Modules.General.Abstraction.IInitializableService").AsInterface();
}

void DescribeType(lang::TypeBuilder<IInitializable>& t) {
    t.Named("Modules.General.Abstraction.IInitializable").AsInterface();
}

void DescribeType(lang::TypeBuilder<IInitializationResultNotifier>& t) {
    t.Named("Modules.General.Abstraction.IInitializationResultNotifier").AsInterface();
}

}  // namespace framework
