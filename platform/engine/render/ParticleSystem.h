#pragma once
// Emits, moves and draws particles: square sprites that start at its shape with a speed, size, colour and
// lifetime, fall with gravity (9.81 units/s² down times gravityModifier) and disappear when their lifetime
// is over. Simulated in Update with the scaled frame time. Over its life a particle's colour is its start
// colour times colorOverLifetime's gradient, and its size its start size times sizeOverLifetime's curve,
// each read at the fraction of its lifetime gone (0 at birth, 1 at its end), when that module is on.
//
// Pause freezes the system as it is (no emission, no ageing, no movement; the particles stay drawn) until
// Play goes on from there; Stop and Clear act on a paused system as on a running one.
//
// Playing: after startDelay, rateOverTime particles a second and the bursts (at their time in each cycle of
// `duration` seconds; a looping system starts the next cycle at the end of one, one that does not loop stops
// emitting). At most maxParticles live at once; emission beyond that is dropped. Play, Stop and Clear act on
// the child systems too unless told otherwise ("play with children"). With playOnAwake a system plays when
// it is enabled. Random picks come from its own generator: seeded from randomSeed at each Play, or from the
// engine's shared Random when useAutoRandomSeed is on.
//
// The shape is a circle of `radius` (0: a point) opened over `arc` degrees counter-clockwise from +x:
// particles start inside it and fly outward; with the shape off they start at the centre and fly along +y.

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Gradient.h"
#include "platform/engine/math/RandomGenerator.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

/// A value picked uniformly between min and max (equal: a constant).
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float constant) : min(constant), max(constant) {}
    constexpr ParticleRange(float min, float max) : min(min), max(max) {}
    float Pick(RandomGenerator& random) const { return min == max ? min : random.Range(min, max); }
};

enum class ParticleSystemSimulationSpace {
    Local,  ///< particles move with the object
    World,  ///< particles stay where they were emitted
};

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainModule {
    float duration = 5.0f;
    bool looping = true;
    float startDelay = 0.0f;
    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    Color startColor = Color::white;
    /// When set, each particle's colour is picked between startColor and this.
    std::optional<Color> startColorMax;
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    int maxParticles = 1000;
};

struct ParticleBurst {
    /// Seconds into each cycle.
    float time = 0.0f;
    int count = 30;
    /// Times it fires, repeatInterval seconds apart.
    int cycles = 1;
    float repeatInterval = 0.01f;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    bool enabled = true;
    float radius = 1.0f;
    /// Degrees.
    float arc = 360.0f;
};

struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    /// Multiplies the start colour; white (no change) unless set.
    Gradient color;
};

struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    /// Multiplies the start size; 1 over the whole life unless set.
    AnimationCurve size = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
};

class ParticleSystem : public Renderer {
  public:
    struct Particle {
        Vector3 position;  ///< in the simulation space
        Vector3 velocity;
        float lifetime = 0.0f;
        float remaining = 0.0f;
        float size = 0.0f;  ///< at birth
        Color32 color;      ///< at birth
    };
    /// Its size and colour now, after the lifetime modules.
    float CurrentSize(const Particle& p) const;
    Color32 CurrentColor(const Particle& p) const;

    ParticleSystem() = default;

    ParticleMainModule& Main() { return main_; }
    const ParticleMainModule& Main() const { return main_; }
    ParticleEmissionModule& Emission() { return emission_; }
    ParticleShapeModule& Shape() { return shape_; }
    ParticleColorOverLifetimeModule& ColorOverLifetime() { return colorOverLifetime_; }
    ParticleSizeOverLifetimeModule& SizeOverLifetime() { return sizeOverLifetime_; }
    /// The picture of each particle; null: the material's "_MainTex", or plain squares without one.
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    bool UseAutoRandomSeed() const { return useAutoRandomSeed_; }
    void SetUseAutoRandomSeed(bool on) { useAutoRandomSeed_ = on; }
    int RandomSeed() const { return randomSeed_; }
    void SetRandomSeed(int seed) { randomSeed_ = seed; }

    /// Starts playing from the beginning of a cycle (a system already emitting goes on; a paused one goes on
    /// from where it was paused).
    void Play(bool withChildren = true);
    /// Freezes it where it is until the next Play.
    void Pause(bool withChildren = true);
    /// Stops emitting; the live particles finish their lives unless cleared too.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Removes the live particles; emission goes on if it was on.
    void Clear(bool withChildren = true);
    /// Emits `count` particles at once (up to maxParticles), playing or not.
    void Emit(int count);

    /// Between Play and Stop, or the end of a cycle that does not loop; not while paused.
    bool IsPlaying() const { return emitting_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return emitting_; }
    bool IsStopped() const { return !emitting_ && particles_.empty(); }
    /// Emitting or with live particles (in its children too, when asked).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float PlaybackTime() const { return cycleTime_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    Bounds GetBounds() const override;

  protected:
    void OnEnable() override;
    void Update() override;
    void Submit(const DrawContext& context) override;

  private:
    friend void DescribeType(lang::TypeBuilder<ParticleSystem>& t);
    std::vector<ParticleSystem*> Family(bool withChildren);
    void PlaySelf();
    void EmitOne(const Matrix4x4& m);
    /// Emission for the part of a cycle from `from` to `to` (seconds into it).
    void EmitBetween(float from, float to, const Matrix4x4& m);
    Vector3 WorldCentre(const Particle& p, const Matrix4x4& m) const;

    ParticleMainModule main_;
    ParticleEmissionModule emission_;
    ParticleShapeModule shape_;
    ParticleColorOverLifetimeModule colorOverLifetime_;
    ParticleSizeOverLifetimeModule sizeOverLifetime_;
    std::shared_ptr<Sprite> sprite_;
    bool useAutoRandomSeed_ = true;
    int randomSeed_ = 0;

    RandomGenerator random_{0};
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool paused_ = false;
    float delayLeft_ = 0.0f;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::vector<DrawVertex> vertices_;  ///< scratch
    std::vector<uint32_t> indices_;
};

void DescribeType(lang::TypeBuilder<ParticleRange>& t);
void DescribeType(lang::TypeBuilder<ParticleSystemSimulationSpace>& t);
void DescribeType(lang::TypeBuilder<ParticleSystemStopBehavior>& t);
void DescribeType(lang::TypeBuilder<ParticleMainModule>& t);
void DescribeType(lang::TypeBuilder<ParticleBurst>& t);
void DescribeType(lang::TypeBuilder<ParticleEmissionModule>& t);
void DescribeType(lang::TypeBuilder<ParticleShapeModule>& t);
void DescribeType(lang::TypeBuilder<ParticleColorOverLifetimeModule>& t);
void DescribeType(lang::TypeBuilder<ParticleSizeOverLifetimeModule>& t);
/// "Engine.ParticleSystem": main, emission, shape, colorOverLifetime, sizeOverLifetime, sprite,
/// useAutoRandomSeed, randomSeed (the modules by their field names above).
void DescribeType(lang::TypeBuilder<ParticleSystem>& t);

}  // namespace engine
