#pragma once
// The settings asset that lists the start-up queue's services, in the designers' order (the run order comes
// from each class's declared order). It is read by its type name, "InitializationQueueConfiguration".
//
// A binding names the service class by its full registered name; optionally a template the service is a
// component of (a copy is made and kept across scene loads), or a settings asset that is itself the service.
// Without either, the service is a new object of the class (a component class: a new persistent object
// named after the class, carrying it).

#include <string>
#include <vector>

#include "framework/services/AssetSingleton.h"
#include "platform/lang/Type.h"

namespace framework {

class InitializationQueueConfiguration : public AssetSingleton<InitializationQueueConfiguration> {
  public:
    struct ServiceBinding {
        /// The service class's full name ("Modules.General.Scheduler").
        std::string serviceClass;
        /// Resource path of a template whose copy carries the service component; empty for none.
        std::string serviceTemplate;
        /// Name of a settings asset of the service class that is the service; empty for none.
        std::string serviceAsset;
    };

    std::vector<ServiceBinding> serviceBindings;

    const std::vector<ServiceBinding>& ServiceBindings() const { return serviceBindings; }

    // Editing, for the designers' tools; the running program only reads the list.
    /// The first binding of that class, or null.
    ServiceBinding* GetBinding(const lang::Type& serviceInterface);
    /// Updates that class's binding, or appends one.
    void AddBinding(const lang::Type& serviceClass, std::string serviceTemplate, std::string serviceAsset);
    void RemoveBinding(const lang::Type& serviceInterface);
};

void DescribeType(lang::TypeBuilder<InitializationQueueConfiguration>& t);
void DescribeType(lang::TypeBuilder<InitializationQueueConfiguration::ServiceBinding>& t);

}  // namespace framework
