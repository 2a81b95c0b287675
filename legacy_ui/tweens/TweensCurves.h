#pragma once
// The shared library of named easing curves. "default" always names the two-key ease of the tweens.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "legacy_ui/tweens/CurvesData.h"

namespace legacy_ui {

class TweensCurves {
  public:
    /// The one library, made on first use. Main thread.
    static TweensCurves& Instance();

    std::vector<CurvesData> curves;

    bool IsCurveExists(const std::string& id) const { return FindCurve(id) != nullptr; }
    /// The first record with that id, or null.
    const CurvesData* FindCurve(const std::string& id) const;
    /// Stores a copy of `curve`; "_new" is appended to the id while it is taken or equals "default".
    void AddCurve(std::string id, const engine::AnimationCurve& curve);
    /// A copy of the curve under `id`; for "default" without such a record the default ease; otherwise none.
    std::optional<engine::AnimationCurve> GetCurve(const std::string& id) const;
    /// "default", then every record's id in order.
    std::vector<std::string> IdList() const;
};

}  // namespace legacy_ui
