/*
 * Stores named value functions in a map that may be shared with its creator, and describes the
 * real and the dummy class to the type registry.
 */
#include "services/store/PurchaseAnalyticsParameters.h"

namespace services {

// The function is only stored, not called or checked, so an empty one would be kept under its name
// too.
void PurchaseAnalyticsParametersImplementor::SetParameter(const std::string& parameterName,
                                                          Provider parameterRetrievalFunction) {
    (*parameters_)[parameterName] = std::move(parameterRetrievalFunction);
}

void DescribeType(lang::TypeBuilder<PurchaseAnalyticsParametersImplementor>& t) {
    t.Named("Modules.Store.PurchaseAnalyticsParametersImplementor")
        .Interface<framework::IPurchaseAnalyticsParameters>();
}

void DescribeType(lang::TypeBuilder<PurchaseAnalyticsParametersDummy>& t) {
    t.Named("Modules.Store.PurchaseAnalyticsParametersDummy")
        .Interface<framework::IPurchaseAnalyticsParameters>();
}

}  // namespace services
