/*
 * Keeps named easing curves in one vector and searches it linearly, front to back. The id
 * "default" needs no record, because a lookup that finds none falls back to a built-in curve.
 */
#include "legacy_ui/tweens/TweensCurves.h"

#include <utility>

namespace legacy_ui {

namespace {
constexpr const char* kDefaultId = "default";

engine::AnimationCurve DefaultCurve() {
    return {engine::Keyframe(0.0f, 0.0f, 0.0f, 1.0f), engine::Keyframe(1.0f, 1.0f, 1.0f, 0.0f)};
}
}  // namespace

TweensCurves& TweensCurves::Instance() {
    static TweensCurves instance;
    return instance;
}

// The pointer aims into curves, so it is good only until that vector is next changed, for instance
// by AddCurve.
const CurvesData* TweensCurves::FindCurve(const std::string& id) const {
    for (const CurvesData& data : curves)
        if (data.id == id) return &data;
    return nullptr;
}

// Adding "default" twice to an empty library stores "default_new" and then "default_new_new".
void TweensCurves::AddCurve(std::string id, const engine::AnimationCurve& curve) {
    while (IsCurveExists(id) || id == kDefaultId) id += "_new";
    curves.emplace_back(std::move(id), curve);
}

std::optional<engine::AnimationCurve> TweensCurves::GetCurve(const std::string& id) const {
    if (const CurvesData* data = FindCurve(id)) return engine::AnimationCurve(data->curve.Keys());
    if (id == kDefaultId) return DefaultCurve();
    return std::nullopt;
}

std::vector<std::string> TweensCurves::IdList() const {
    std::vector<std::string> ids{kDefaultId};
    for (const CurvesData& data : curves) ids.push_back(data.id);
    return ids;
}

}  // namespace legacy_ui
