#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, blended or stepped.

#include <vector>

#include "platform/engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;  ///< alpha is ignored; alpha comes from the alpha keys
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& color, float time) : color(color), time(time) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

enum class GradientMode {
    Blend,  ///< linear between the two keys around the time
    Fixed,  ///< the first key at or after the time (the last key past it)
};

/// "Engine.GradientColorKey" (color, time), "Engine.GradientAlphaKey" (alpha, time), "Engine.GradientMode".
void DescribeType(lang::TypeBuilder<GradientColorKey>& t);
void DescribeType(lang::TypeBuilder<GradientAlphaKey>& t);
void DescribeType(lang::TypeBuilder<GradientMode>& t);

class Gradient {
  public:
    /// Opaque white from 0 to 1.
    Gradient();

    /// Time in 0..1 (clamped). Colour keys give r, g, b; alpha keys give a. With no colour keys the colour
    /// is white; with no alpha keys alpha is 1.
    Color Evaluate(float time) const;

    /// Replaces both key lists; each is sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);

    GradientMode Mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

  private:
    /// "Engine.Gradient": colorKeys, alphaKeys, mode (keys as given, kept in time order by the author).
    friend void DescribeType(lang::TypeBuilder<Gradient>& t);

    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
