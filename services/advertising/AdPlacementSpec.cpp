/*
 * Fixes a placement's rule order once, at construction, then answers availability by walking that
 * list. Both constructors end in the same sort. A derived placement copies the parent's rule
 * pointers and checker, so the parent may be replaced or destroyed afterwards.
 */
#include "services/advertising/AdPlacementSpec.h"

#include <algorithm>

namespace services {

namespace {

void SortByPriority(std::vector<AdPlacementSpec::Rule>& rules) {
    // Nulls are removed first because the comparison below and IsAvailable dereference every rule.
    std::erase(rules, nullptr);
    std::stable_sort(rules.begin(), rules.end(),
                     [](const AdPlacementSpec::Rule& a, const AdPlacementSpec::Rule& b) {
                         return a->Priority() < b->Priority();
                     });
}

}  // namespace

AdPlacementSpec::AdPlacementSpec(framework::AdModule module, std::string name, std::vector<Rule> rules,
                                 Checker checker)
    : placementModule_(module),
      placementName_(std::move(name)),
      adAvailabilityParameters_(std::move(rules)),
      placementAvailabilityChecker_(std::move(checker)) {
    SortByPriority(adAvailabilityParameters_);
}

AdPlacementSpec::AdPlacementSpec(std::string name, const AdPlacementSpec& parent, std::vector<Rule> rules,
                                 Checker checker)
    : placementModule_(parent.placementModule_),
      placementName_(std::move(name)),
      adAvailabilityParameters_(std::move(rules)) {
    // Own rules are placed before the parent's, and the stable sort keeps that for equal
    // priorities: own 5, 1 and parent 1, 3 become own 1, parent 1, parent 3, own 5. A rule present
    // in both lists is asked twice.
    adAvailabilityParameters_.insert(adAvailabilityParameters_.end(),
                                     parent.adAvailabilityParameters_.begin(),
                                     parent.adAvailabilityParameters_.end());
    SortByPriority(adAvailabilityParameters_);
    Checker parentChecker = parent.placementAvailabilityChecker_;
    // With neither checker the member stays empty, which IsAvailable counts as a pass.
    if (checker || parentChecker) {
        placementAvailabilityChecker_ = [own = std::move(checker),
                                         parentChecker](const std::string& placement) {
            // Each answer is stored before they are combined; a direct && of the two calls would
            // skip the parent's checker after a refusal.
            bool ownAnswer = own ? own(placement) : true;
            bool parentAnswer = parentChecker ? parentChecker(placement) : true;
            return ownAnswer && parentAnswer;
        };
    }
}

// Inherited rules and checkers also receive this placement's name, not the parent's.
bool AdPlacementSpec::IsAvailable() const {
    for (const Rule& rule : adAvailabilityParameters_)
        if (!rule->IsAvailable(placementName_)) return false;
    return placementAvailabilityChecker_ ? placementAvailabilityChecker_(placementName_) : true;
}

}  // namespace services
