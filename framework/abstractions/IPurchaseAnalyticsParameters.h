#pragma once
// Extra parameters of purchase analytics, each read when a purchase is reported.

#include <functional>
#include <map>
#include <string>

#include "platform/lang/Type.h"

namespace framework {

class IPurchaseAnalyticsParameters {
  public:
    /// Gives the parameter's current text.
    using Provider = std::function<std::string()>;

    virtual ~IPurchaseAnalyticsParameters() = default;
    virtual const std::map<std::string, Provider>& Parameters() const = 0;
    virtual void SetParameter(const std::string& parameterName, Provider parameterRetrievalFunction) = 0;
};

void DescribeType(lang::TypeBuilder<IPurchaseAnalyticsParameters>& t);

}  // namespace framework
