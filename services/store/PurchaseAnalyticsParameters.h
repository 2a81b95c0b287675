#pragma once
// The extra values of the developer payload, by name: each a function read when a purchase is requested.
// The game registers "placement" (start-up). The dummy stands in when none is registered: it has no values
// and keeps none.

#include <map>
#include <memory>
#include <string>

#include "framework/abstractions/IPurchaseAnalyticsParameters.h"

namespace services {

class PurchaseAnalyticsParametersImplementor : public framework::IPurchaseAnalyticsParameters {
  public:
    using ParameterMap = std::map<std::string, Provider>;

    PurchaseAnalyticsParametersImplementor() : parameters_(std::make_shared<ParameterMap>()) {}
    /// Keeps that very map (null: a new one): the caller and this object see each other's changes.
    explicit PurchaseAnalyticsParametersImplementor(std::shared_ptr<ParameterMap> parameters)
        : parameters_(parameters ? std::move(parameters) : std::make_shared<ParameterMap>()) {}

    const std::map<std::string, Provider>& Parameters() const override { return *parameters_; }
    /// Replaces the function of a name that is there, else adds the name.
    void SetParameter(const std::string& parameterName, Provider parameterRetrievalFunction) override;

  private:
    std::shared_ptr<ParameterMap> parameters_;
};

class PurchaseAnalyticsParametersDummy : public framework::IPurchaseAnalyticsParameters {
  public:
    const std::map<std::string, Provider>& Parameters() const override { return empty_; }
    void SetParameter(const std::string&, Provider) override {}

  private:
    const std::map<std::string, Provider> empty_;
};

void DescribeType(lang::TypeBuilder<PurchaseAnalyticsParametersImplementor>& t);
void DescribeType(lang::TypeBuilder<PurchaseAnalyticsParametersDummy>& t);

}  // namespace services
