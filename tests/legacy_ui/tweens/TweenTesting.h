/*
 * Gives tween tests a hand-stepped engine and in-memory objects whose state can be read straight
 * after a frame. A test makes a probe tween, steps the clock, and the tween base calls the probe's
 * sampling override, which appends to its own record and, if one is attached, to a journal that
 * finish handlers can write to as well, so their order can be compared. The fakes keep what a
 * tween writes in public fields, which tests can also preset or inspect directly. Static sources
 * set during a test are cleared in the fixture's destructor.
 */
#pragma once
// Shared by the tween tests: a fixture on the engine's manual clock, a tween that records what it samples,
// and stand-ins for the targets the tween components drive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_ui/tweens/ITweenColor.h"
#include "legacy_ui/tweens/ToolkitDisplay.h"
#include "legacy_ui/tweens/TweenAmbientLight.h"
#include "legacy_ui/tweens/Tweener.h"
#include "legacy_ui/tweens/targets/IAmbientLight.h"
#include "legacy_ui/tweens/targets/IColorMeshRenderer.h"
#include "legacy_ui/tweens/targets/IColorQuad.h"
#include "legacy_ui/tweens/targets/IColorSprite.h"
#include "legacy_ui/tweens/targets/IColorTextMesh.h"
#include "legacy_ui/tweens/targets/ILayoutCellTarget.h"
#include "legacy_ui/tweens/targets/ILayouterTarget.h"
#include "legacy_ui/tweens/targets/IMaterialFloatTarget.h"
#include "legacy_ui/tweens/targets/IParticleStartSize.h"
#include "legacy_ui/tweens/targets/ISpriteScale.h"
#include "legacy_ui/tweens/targets/ITextureBatchMember.h"
#include "legacy_ui/tweens/targets/ITextureOffsetTarget.h"
#include "legacy_ui/tweens/targets/ITweenCamera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/time/Time.h"

namespace legacy_ui::testing {

/// What happened, in order, across tweens and callbacks.
using Journal = std::vector<std::string>;

/// One TweenUpdateRuntime call.
struct SampleRecord {
    float eased = 0.0f;
    bool isFinished = false;
    // IsRun() as it was inside the sampling call. Read after the step it would already be false
    // for a finishing run, so the order of sample and stop could not be checked.
    bool runningWhileSampled = false;
};

/// A tween whose property is a record of its samples.
class ProbeTween : public Tweener {
  public:
    std::vector<SampleRecord> samples;
    // Borrowed, and null means nothing is journalled. The journal has to outlive the last step
    // that samples this tween.
    Journal* journal = nullptr;

    // Returns -1 before the first sample, so an empty record cannot pass for a sample at 0.
    float LastEased() const { return samples.empty() ? -1.0f : samples.back().eased; }

  protected:
    void TweenUpdateRuntime(float eased, bool isFinished) override {
        samples.push_back({eased, isFinished, IsRun()});
        // Tests compare these exact strings with entries pushed by their own handlers, so a change
        // of wording here breaks those comparisons.
        if (journal) journal->push_back(isFinished ? "sample finished" : "sample");
    }
};

/// The engine on a manual clock; the screen seams are back to their defaults after each test.
class TweenTest : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    // Done in the destructor so that it also runs when a failed ASSERT returns early from the test
    // body. The EngineFixture base is destroyed only after this body, so the engine is still there
    // during the reset.
    ~TweenTest() override {
        ToolkitDisplay::SetRetinaSource(nullptr);
        ToolkitDisplay::SetPositionScaler(nullptr);
        TweenAmbientLight::SetAmbientLightSource(nullptr);
    }

    /// A probe tween on a new active object, awake (and so switched off).
    ProbeTween* MakeProbe(float duration = 1.0f, Style style = Style::Once,
                          const std::string& name = "Probe") {
        // The fields are written after AddComponent returns, so the tween wakes with its default
        // duration and style. The new object keeps the component; callers get a plain pointer that
        // ends with it.
        auto* tween = engine::GameObject::Create(name)->AddComponent<ProbeTween>();
        tween->duration = duration;
        tween->style = style;
        return tween;
    }
};

// ---- Target stand-ins --------------------------------------------------------------------------------

class FakeCamera : public engine::Behaviour, public ITweenCamera {
  public:
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    engine::Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float FieldOfView() const override { return fieldOfView; }
    void SetFieldOfView(float degrees) override { fieldOfView = degrees; }
    float OrthographicSize() const override { return orthographicSize; }
    void SetOrthographicSize(float size) override { orthographicSize = size; }
    engine::Rect ViewportRect() const override { return viewport; }
    void SetViewportRect(const engine::Rect& rect) override { viewport = rect; }
};

/// The colour of a toolkit sprite or text mesh, with its renderer switch and a count of colour writes.
template <class Interface>
class FakeColorRenderer : public engine::Behaviour, public Interface {
  public:
    engine::Color color = engine::Color::white;
    bool rendererEnabled = true;
    // Counts SetColor calls, including those that repeat the current colour, so a redundant write
    // can be told from none. Assigning the field directly is not counted.
    int colorWrites = 0;
    engine::Color GetColor() const override { return color; }
    void SetColor(const engine::Color& c) override {
        color = c;
        ++colorWrites;
    }
    void SetRendererEnabled(bool enabled) override { rendererEnabled = enabled; }
};
using FakeSprite = FakeColorRenderer<IColorSprite>;
using FakeTextMesh = FakeColorRenderer<IColorTextMesh>;

// One component implements both interfaces, so a tint and a texture offset can be driven on the
// same object.
class FakeQuad : public engine::Behaviour, public IColorQuad, public ITextureOffsetTarget {
  public:
    engine::Color tint = engine::Color::white;
    engine::Vector2 offset;
    engine::Color TintColor() const override { return tint; }
    void SetTintColor(const engine::Color& c) override { tint = c; }
    engine::Vector2 Offset() const override { return offset; }
    void SetOffset(const engine::Vector2& o) override { offset = o; }
};

class FakeColored : public engine::Behaviour, public ITweenColor {
  public:
    engine::Color color = engine::Color::white;
    engine::Color GetColor() const override { return color; }
    void SetColor(const engine::Color& c) override { color = c; }
};

class FakeMeshRenderer : public engine::Behaviour, public IColorMeshRenderer {
  public:
    // Only changes what HasMaterialColor reports. SetMaterialColor stores the colour either way,
    // so a write made while this is false still shows up in the field.
    bool hasColor = true;
    engine::Color color = engine::Color::white;
    bool HasMaterialColor() const override { return hasColor; }
    engine::Color MaterialColor() const override { return color; }
    void SetMaterialColor(const engine::Color& c) override { color = c; }
};

class FakeBatchMember : public engine::Behaviour, public ITextureBatchMember {};

// A plain object, not a component like the other fakes: no GameObject keeps it alive, so the test
// must do so for as long as an ambient light source can hand it out.
class FakeAmbient : public IAmbientLight {
  public:
    engine::Color color = engine::Color::black;
    engine::Color AmbientLight() const override { return color; }
    void SetAmbientLight(const engine::Color& c) override { color = c; }
};

class FakeCell : public engine::Behaviour, public ILayoutCellTarget {
  public:
    float size = 0.0f;
    float SizeValue() const override { return size; }
    void SetSizeValue(float value) override { size = value; }
};

class FakeLayouter : public engine::Behaviour, public ILayouterTarget {
  public:
    bool isRoot = false;
    // Counts layout requests; nothing is arranged, so a test sees only how often a layout was
    // asked for.
    int layouts = 0;
    void UpdateLayout() override { ++layouts; }
    bool IsRootLayouter() const override { return isRoot; }
};

class FakeMaterial : public engine::Behaviour, public IMaterialFloatTarget {
  public:
    // One pair per id in order of first write, as SetFloat overwrites an id it already finds.
    std::vector<std::pair<int, float>> values;
    float GetFloat(int id) const override {
        for (const auto& [key, value] : values)
            if (key == id) return value;
        // An id never written reads as 0, just like one stored as 0; look in the values themselves
        // to tell the two apart.
        return 0.0f;
    }
    void SetFloat(int id, float value) override {
        // Writing 1 and then 2 under id 7 leaves the single pair {7, 2}; appending each time would
        // make GetFloat go on returning the older 1.
        for (auto& entry : values)
            if (entry.first == id) {
                entry.second = value;
                return;
            }
        values.emplace_back(id, value);
    }
};

class FakeParticles : public engine::Behaviour, public IParticleStartSize {
  public:
    float multiplier = 1.0f;
    float StartSizeMultiplier() const override { return multiplier; }
    void SetStartSizeMultiplier(float m) override { multiplier = m; }
};

class FakeSpriteScale : public engine::Behaviour, public ISpriteScale {
  public:
    engine::Vector3 scale = engine::Vector3::one;
    engine::Vector3 Scale() const override { return scale; }
    void SetScale(const engine::Vector3& s) override { scale = s; }
};

}  // namespace legacy_ui::testing
