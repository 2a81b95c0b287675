#pragma once
// One named easing curve of the shared curve library.

#include <string>
#include <utility>

#include "platform/engine/math/AnimationCurve.h"

namespace legacy_ui {

struct CurvesData {
    std::string id = "<enter id>";
    engine::AnimationCurve curve{engine::Keyframe(0.0f, 0.0f, 0.0f, 1.0f),
                                 engine::Keyframe(1.0f, 1.0f, 1.0f, 0.0f)};
    /// The curve's first and last keys, as copied.
    engine::Keyframe begin;
    engine::Keyframe end;

    CurvesData() = default;
    /// Copies the keys of `source` and keeps its first and last keys.
    CurvesData(std::string id, const engine::AnimationCurve& source)
        : id(std::move(id)), curve(source.Keys()) {
        if (curve.Length() > 0) {
            begin = curve[0];
            end = curve[curve.Length() - 1];
        }
    }
};

}  // namespace legacy_ui
