#pragma once
// A pop-up service for tests: it records each pop-up shown without buttons as "title|message". The number
// tells two implementations of the contract apart.

#include <string>
#include <vector>

#include "framework/abstractions/ISystemPopupService.h"

namespace fakes {

template <int Kind>
class RecordingPopups final : public framework::ISystemPopupService {
  public:
    std::vector<std::string> shown;

    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override {
        shown.push_back(title + "|" + message);
    }
    void HidePopupWithoutButtons() override {}
    void ShowPopUp(const std::string&, const std::string&, const std::string&, ButtonCallback) override {}
    void ShowPopUpWithTwoButtons(const std::string&, const std::string&, const std::string&,
                                 const std::string&, ButtonCallback, ButtonCallback, bool) override {}
};

using Popups = RecordingPopups<1>;
using OtherPopups = RecordingPopups<2>;

inline void DescribeType(lang::TypeBuilder<Popups>& t) {
    t.Named("Tests.Fakes.Popups").Interface<framework::ISystemPopupService>();
}
inline void DescribeType(lang::TypeBuilder<OtherPopups>& t) {
    t.Named("Tests.Fakes.OtherPopups").Interface<framework::ISystemPopupService>();
}

}  // namespace fakes
