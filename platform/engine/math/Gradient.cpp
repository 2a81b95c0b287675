/*
 * Evaluates colour and alpha along 0..1 from two independent key lists, which may differ in length
 * and times. Evaluate clamps the time, runs Sample once per list and joins the results. Sample
 * relies on sorted keys, which SetColorKeys and SetAlphaKeys provide.
 */
#include "platform/engine/math/Gradient.h"

#include <algorithm>

#include "platform/lang/Type.h"

namespace engine {
namespace {

// Index of the first key with time >= t, or size when none.
template <class Key>
size_t FirstAtOrAfter(const std::vector<Key>& keys, float t) {
    return static_cast<size_t>(
        std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float x) { return k.time < x; }) -
        keys.begin());
}

// Calls blend(a, b, f) for the two keys around t, or pick(k) where one key decides.
template <class Key, class Pick, class Blend>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Pick pick, Blend blend) {
    // The list must not be empty, as pick needs a key; Evaluate checks this before calling.
    size_t i = FirstAtOrAfter(keys, t);
    if (i >= keys.size()) return pick(keys.back());
    // Before the first key its value holds. In Fixed mode the key at or after t decides: with keys
    // at 0, 0.5 and 1, t = 0.3 picks the one at 0.5.
    if (i == 0 || mode == GradientMode::Fixed || keys[i].time == t) return pick(keys[i]);
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // Here a.time < t < b.time, so the divisor is positive: keys at 0.2 and 0.6 with t = 0.3 give
    // 0.25.
    float f = (t - a.time) / (b.time - a.time);
    return blend(a, b, f);
}

// Stable, because the order of keys at the same time matters: exactly there the first one is
// picked, and just after it blending starts from the last.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Color Gradient::Evaluate(float time) const {
    float t = std::clamp(time, 0.0f, 1.0f);
    // Without colour keys the result stays white, and without alpha keys it is opaque.
    Color c = Color::white;
    if (!colorKeys_.empty()) {
        c = Sample(
            colorKeys_, t, mode_, [](const GradientColorKey& k) { return k.color; },
            [](const GradientColorKey& a, const GradientColorKey& b, float f) {
                return Color::LerpUnclamped(a.color, b.color, f);
            });
    }
    float alpha = 1.0f;
    if (!alphaKeys_.empty()) {
        alpha = Sample(
            alphaKeys_, t, mode_, [](const GradientAlphaKey& k) { return k.alpha; },
            [](const GradientAlphaKey& a, const GradientAlphaKey& b, float f) {
                return a.alpha + (b.alpha - a.alpha) * f;
            });
    }
    // Replaces whatever alpha the colour keys carried; only the alpha keys count.
    c.a = alpha;
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    colorKeys_ = std::move(keys);
    SortByTime(colorKeys_);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    alphaKeys_ = std::move(keys);
    SortByTime(alphaKeys_);
}

void DescribeType(lang::TypeBuilder<GradientColorKey>& t) {
    t.Named("Engine.GradientColorKey")
        .Field("color", &GradientColorKey::color)
        .Field("time", &GradientColorKey::time);
}

void DescribeType(lang::TypeBuilder<GradientAlphaKey>& t) {
    t.Named("Engine.GradientAlphaKey")
        .Field("alpha", &GradientAlphaKey::alpha)
        .Field("time", &GradientAlphaKey::time);
}

void DescribeType(lang::TypeBuilder<GradientMode>& t) {
    t.Named("Engine.GradientMode").Value("Blend", GradientMode::Blend).Value("Fixed", GradientMode::Fixed);
}

// Names the key vectors directly, not through the setters that sort them.
void DescribeType(lang::TypeBuilder<Gradient>& t) {
    t.Named("Engine.Gradient")
        .Field("colorKeys", &Gradient::colorKeys_)
        .Field("alphaKeys", &Gradient::alphaKeys_)
        .Field("mode", &Gradient::mode_);
}

}  // namespace engine
