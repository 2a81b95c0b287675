/*
 * Simulates particles and draws them as one batch of textured quads. Play starts emission, Update
 * ages and moves the live particles, then turns the frame's time into new ones, and Submit
 * rebuilds the quads from what is left. Stopping emission and removing particles are separate, so
 * a system can keep drawing after its emission ends. Positions are kept in the chosen simulation
 * space and become world positions through WorldCentre. Particle values are drawn from the
 * system's own generator, so a fixed seed repeats the same sequence of draws.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/SpriteGeometry.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// A cycle shorter than this would make emission loop without end.
constexpr float kShortestCycle = 1e-3f;
constexpr float kDegToRad = 0.017453292f;

// Lengths of the transformed x and y axes, so rotation in the plane does not affect them and
// mirroring loses its sign.
Vector2 AxisScale(const Matrix4x4& m) {
    return {Vector2(m(0, 0), m(1, 0)).Magnitude(), Vector2(m(0, 1), m(1, 1)).Magnitude()};
}

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> all = GetComponentsInChildren<ParticleSystem>();
    // The system itself is always covered, even if the search did not return it.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

// A paused system only resumes: delay, cycle position, carry and random sequence go on where they
// were. One that is already emitting is left alone, and otherwise a fresh run starts with older
// particles still alive.
void ParticleSystem::PlaySelf() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (emitting_) return;
    emitting_ = true;
    delayLeft_ = std::max(main_.startDelay, 0.0f);
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    random_.InitState(useAutoRandomSeed_ ? static_cast<int>(Random::Shared().NextUInt()) : randomSeed_);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->PlaySelf();
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->paused_ = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->emitting_ = false;
        // Unpausing matters: Update skips paused systems, so particles left by StopEmitting would
        // freeze, and the next Play would only resume instead of starting a run.
        p->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->particles_.clear();
}

// A system waiting out its start delay counts as alive, since emitting_ is set as soon as it is
// played.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>())
        if (p != this && (p->emitting_ || !p->particles_.empty())) return true;
    return false;
}

// Works without Play and ignores the emission module; the particle limit still applies.
void ParticleSystem::Emit(int count) {
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    for (int i = 0; i < count; ++i) EmitOne(m);
}

// The order of random draws decides what a given seed produces, so moving or adding one changes
// the particles that follow.
void ParticleSystem::EmitOne(const Matrix4x4& m) {
    if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
    Particle p;
    p.lifetime = main_.startLifetime.Pick(random_);
    // The negated test also turns away NaN. The age calculations divide by lifetime and need it
    // above zero.
    if (!(p.lifetime > 0.0f)) return;
    p.remaining = p.lifetime;
    float speed = main_.startSpeed.Pick(random_);
    p.size = main_.startSize.Pick(random_);
    p.color = main_.startColorMax
                  ? Color32(Color::Lerp(main_.startColor, *main_.startColorMax, random_.Value()))
                  : Color32(main_.startColor);
    Vector3 at, direction(0.0f, 1.0f, 0.0f);
    if (shape_.enabled) {
        float angle = random_.Range(0.0f, shape_.arc) * kDegToRad;
        direction = {std::cos(angle), std::sin(angle), 0.0f};
        // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
        // radius, and that inner disc holds a quarter of the area.
        at = direction * (shape_.radius * std::sqrt(random_.Value()));
    }
    // World particles take the object's transform once, here, and do not follow it later; local
    // ones keep local values and move with the object.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = m.MultiplyPoint3x4(at);
        p.velocity = m.MultiplyVector(direction * speed);
    } else {
        p.position = at;
        p.velocity = direction * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::EmitBetween(float from, float to, const Matrix4x4& m) {
    if (!emission_.enabled) return;
    // The fraction is carried over: at 10 per second and steps of 0.04 s the carry reaches 0.4,
    // 0.8, then 1.2, which emits one and keeps 0.2.
    rateCarry_ += std::max(emission_.rateOverTime, 0.0f) * (to - from);
    int n = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(n);
    for (const ParticleBurst& b : emission_.bursts)
        for (int k = 0; k < std::max(b.cycles, 1); ++k) {
            float at = b.time + static_cast<float>(k) * b.repeatInterval;
            // The interval includes its start and not its end, so a burst on the boundary of two
            // steps fires once, one at time 0 fires in the first step, and one at or past the
            // duration does not fire.
            if (at >= from && at < to) n += b.count;
        }
    for (int i = 0; i < n; ++i) EmitOne(m);
}

// Runs at each enabling, not just the first; a system that is still emitting is not restarted.
void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main_.playOnAwake) PlaySelf();
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (!sizeOverLifetime_.enabled) return p.size;
    // The curve is read by age: lifetime 2 with 0.5 remaining gives 0.75.
    return p.size * sizeOverLifetime_.size.Evaluate(1.0f - p.remaining / p.lifetime);
}

Color32 ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetime_.enabled) return p.color;
    return Color32(Color(p.color) * colorOverLifetime_.color.Evaluate(1.0f - p.remaining / p.lifetime));
}

// Existing particles are aged and moved before emission, so a new one stays at its starting point
// until the next update.
void ParticleSystem::Update() {
    float dt = engine::Time::DeltaTime();
    if (dt <= 0.0f || paused_) return;
    if (!particles_.empty()) {
        particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                        [dt](Particle& p) {
                                            p.remaining -= dt;
                                            return p.remaining <= 0.0f;
                                        }),
                         particles_.end());
        // Gravity acts in the simulation space, so local particles fall along the object's own
        // down axis.
        Vector3 fall(0.0f, -kGravity * main_.gravityModifier * dt, 0.0f);
        for (Particle& p : particles_) {
            p.velocity += fall;
            p.position += p.velocity * dt;
        }
    }
    if (!emitting_) return;
    float left = dt;
    // Only the rest of the frame emits: a delay of 0.04 in a frame of 0.1 leaves 0.06.
    if (delayLeft_ > 0.0f) {
        float used = std::min(delayLeft_, left);
        delayLeft_ -= used;
        left -= used;
        if (delayLeft_ > 0.0f) return;
    }
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    float duration = std::max(main_.duration, kShortestCycle);
    // Whole steps to the cycle's end, so float rounding can never leave a remainder that does not move.
    while (left > 0.0f) {
        // A frame may cross the cycle's end: at 0.9 of a 1 s cycle with 0.3 left, it emits for
        // 0.9..1 and then for 0..0.2.
        float room = duration - cycleTime_;
        bool inside = left < room;
        float to = inside ? cycleTime_ + left : duration;
        EmitBetween(cycleTime_, to, m);
        cycleTime_ = to;
        left = inside ? 0.0f : left - room;
        if (cycleTime_ >= duration) {
            if (!main_.looping) {
                // Time left over is dropped, and the next Play begins a new run.
                emitting_ = false;
                return;
            }
            cycleTime_ = 0.0f;
        }
    }
}

Vector3 ParticleSystem::WorldCentre(const Particle& p, const Matrix4x4& m) const {
    return main_.simulationSpace == ParticleSystemSimulationSpace::World ? p.position
                                                                         : m.MultiplyPoint3x4(p.position);
}

Bounds ParticleSystem::GetBounds() const {
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    if (particles_.empty()) return Bounds(m.GetPosition(), Vector3::zero);
    Vector2 scale =
        main_.simulationSpace == ParticleSystemSimulationSpace::World ? Vector2::one : AxisScale(m);
    std::vector<Vector3> centres;
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        centres.push_back(WorldCentre(p, m));
        largest = std::max(largest, std::fabs(CurrentSize(p)));
    }
    // One margin serves all centres: half the largest size on the larger axis scale, so the box
    // may be loose but encloses every quad.
    return detail::BoundsOfPoints(centres.begin(), centres.end(),
                                  largest * 0.5f * std::max(scale.x, scale.y));
}

void ParticleSystem::Submit(const DrawContext& context) {
    if (particles_.empty()) return;
    if (!context.Sees(GetBounds())) return;
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    Vector2 scale =
        main_.simulationSpace == ParticleSystemSimulationSpace::World ? Vector2::one : AxisScale(m);
    std::shared_ptr<const Texture2D> texture;
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    // A sprite takes precedence over the material's texture and limits the quad to its own
    // rectangle.
    if (sprite_) {
        texture = Shaded(sprite_->Texture());
        uv = sprite_->UvRect();
    } else {
        texture = MaterialTexture();
    }
    Color tint = MaterialTint();
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        Vector3 c = WorldCentre(p, m);
        float size = CurrentSize(p);
        // Only the object's scale reaches the quad, not its rotation, so quads stay aligned to the
        // world axes.
        float hx = size * 0.5f * scale.x, hy = size * 0.5f * scale.y;
        Color32 color(Color(CurrentColor(p)) * tint);
        uint32_t base = static_cast<uint32_t>(vertices_.size());
        vertices_.push_back({{c.x - hx, c.y - hy}, color, {uv.XMin(), uv.YMin()}});
        vertices_.push_back({{c.x + hx, c.y - hy}, color, {uv.XMax(), uv.YMin()}});
        vertices_.push_back({{c.x + hx, c.y + hy}, color, {uv.XMax(), uv.YMax()}});
        vertices_.push_back({{c.x - hx, c.y + hy}, color, {uv.XMin(), uv.YMax()}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // One key, from the object's own z, sorts all its particles together.
    context.list->AddTriangles(KeyAt(context, m(2, 3)), std::move(texture), vertices_, indices_, {},
                               GetInstanceID());
}

void DescribeType(lang::TypeBuilder<ParticleRange>& t) {
    t.Named("Engine.ParticleRange").Field("min", &ParticleRange::min).Field("max", &ParticleRange::max);
}

void DescribeType(lang::TypeBuilder<ParticleSystemSimulationSpace>& t) {
    t.Named("Engine.ParticleSystemSimulationSpace")
        .Value("Local", ParticleSystemSimulationSpace::Local)
        .Value("World", ParticleSystemSimulationSpace::World);
}

void DescribeType(lang::TypeBuilder<ParticleSystemStopBehavior>& t) {
    t.Named("Engine.ParticleSystemStopBehavior")
        .Value("StopEmitting", ParticleSystemStopBehavior::StopEmitting)
        .Value("StopEmittingAndClear", ParticleSystemStopBehavior::StopEmittingAndClear);
}

void DescribeType(lang::TypeBuilder<ParticleMainModule>& t) {
    t.Named("Engine.ParticleMainModule")
        .Field("duration", &ParticleMainModule::duration)
        .Field("looping", &ParticleMainModule::looping)
        .Field("startDelay", &ParticleMainModule::startDelay)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("startColorMax", &ParticleMainModule::startColorMax)
        .Field("gravityModifier", &ParticleMainModule::gravityModifier)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake)
        .Field("maxParticles", &ParticleMainModule::maxParticles);
}

void DescribeType(lang::TypeBuilder<ParticleBurst>& t) {
    t.Named("Engine.ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("repeatInterval", &ParticleBurst::repeatInterval);
}

void DescribeType(lang::TypeBuilder<ParticleEmissionModule>& t) {
    t.Named("Engine.ParticleEmissionModule")
        .Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Field("bursts", &ParticleEmissionModule::bursts);
}

// arc is in degrees from the local x axis: 90 sends particles between +x and +y.
void DescribeType(lang::TypeBuilder<ParticleShapeModule>& t) {
    t.Named("Engine.ParticleShapeModule")
        .Field("enabled", &ParticleShapeModule::enabled)
        .Field("radius", &ParticleShapeModule::radius)
        .Field("arc", &ParticleShapeModule::arc);
}

void DescribeType(lang::TypeBuilder<ParticleColorOverLifetimeModule>& t) {
    t.Named("Engine.ParticleColorOverLifetimeModule")
        .Field("enabled", &ParticleColorOverLifetimeModule::enabled)
        .Field("color", &ParticleColorOverLifetimeModule::color);
}

void DescribeType(lang::TypeBuilder<ParticleSizeOverLifetimeModule>& t) {
    t.Named("Engine.ParticleSizeOverLifetimeModule")
        .Field("enabled", &ParticleSizeOverLifetimeModule::enabled)
        .Field("size", &ParticleSizeOverLifetimeModule::size);
}

// Only settings are registered; run state such as emitting_, cycleTime_ and particles_ is not.
void DescribeType(lang::TypeBuilder<ParticleSystem>& t) {
    t.Named("Engine.ParticleSystem")
        .Base<Renderer>()
        .Field("main", &ParticleSystem::main_)
        .Field("emission", &ParticleSystem::emission_)
        .Field("shape", &ParticleSystem::shape_)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime_)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime_)
        .Field("sprite", &ParticleSystem::sprite_)
        .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed_)
        .Field("randomSeed", &ParticleSystem::randomSeed_);
}

}  // namespace engine
