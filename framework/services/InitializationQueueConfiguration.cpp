/*
 * Describes the settings asset to the type system and edits its binding list. Edits match a
 * binding by the class's full registered name, the same text InitializationQueue::Apply looks up
 * later.
 */
#include "framework/services/InitializationQueueConfiguration.h"

#include <algorithm>

namespace framework {

void DescribeType(lang::TypeBuilder<InitializationQueueConfiguration>& t) {
    // The strings are the names that data uses: changing one cuts existing data off from its
    // field, while renaming the C++ member does not.
    t.Named("Modules.General.Initialization.InitializationQueueConfiguration")
        .Field("serviceBindings", &InitializationQueueConfiguration::serviceBindings);
}

void DescribeType(lang::TypeBuilder<InitializationQueueConfiguration::ServiceBinding>& t) {
    using B = InitializationQueueConfiguration::ServiceBinding;
    t.Named("Modules.General.Initialization.InitializationQueueConfiguration+ServiceBinding")
        .Field("serviceClass", &B::serviceClass)
        .Field("serviceTemplate", &B::serviceTemplate)
        .Field("serviceAsset", &B::serviceAsset);
}

// The pointer leads into the vector, so use it only until a binding is added or removed.
InitializationQueueConfiguration::ServiceBinding* InitializationQueueConfiguration::GetBinding(
    const lang::Type& serviceInterface) {
    for (ServiceBinding& b : serviceBindings)
        if (b.serviceClass == serviceInterface.FullName()) return &b;
    return nullptr;
}

void InitializationQueueConfiguration::AddBinding(const lang::Type& serviceClass, std::string serviceTemplate,
                                                  std::string serviceAsset) {
    // A class already listed keeps its position, which matters among services of equal order. Both
    // optional names are overwritten, even with empty text.
    if (ServiceBinding* b = GetBinding(serviceClass)) {
        b->serviceClass = serviceClass.FullName();
        b->serviceTemplate = std::move(serviceTemplate);
        b->serviceAsset = std::move(serviceAsset);
        return;
    }
    serviceBindings.push_back({serviceClass.FullName(), std::move(serviceTemplate), std::move(serviceAsset)});
}

void InitializationQueueConfiguration::RemoveBinding(const lang::Type& serviceInterface) {
    auto it = std::find_if(serviceBindings.begin(), serviceBindings.end(), [&](const ServiceBinding& b) {
        return b.serviceClass == serviceInterface.FullName();
    });
    // Only the first match is removed; for an unlisted class nothing happens.
    if (it != serviceBindings.end()) serviceBindings.erase(it);
}

}  // namespace framework
