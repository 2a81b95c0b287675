#pragma once
// Which analytics events an analytics back-end drops, and how many of them: a new record drops 95 % of the
// default list of frequent events.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/abstractions/IAbTestData.h"

namespace framework {

class SamplingAbTestData : public IAbTestData {
  public:
    SamplingAbTestData();

    virtual int32_t SamplingDropPercent() const { return samplingDropPercent_; }
    virtual void SetSamplingDropPercent(int32_t value) { samplingDropPercent_ = value; }
    virtual const std::vector<std::string>& SamplingDropEvents() const { return samplingDropEvents_; }
    virtual void SetSamplingDropEvents(std::vector<std::string> value) {
        samplingDropEvents_ = std::move(value);
    }

    /// The 81 event names a new record lists, in order.
    static const std::vector<std::string>& DefaultDropEvents();

  private:
    int32_t samplingDropPercent_ = 95;
    std::vector<std::string> samplingDropEvents_;
};

void DescribeType(lang::TypeBuilder<SamplingAbTestData>& t);

}  // namespace framework
