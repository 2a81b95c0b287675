/*
 * Supplies the types that resource and template tests load from files, together with a temporary
 * folder to load them from. Each described type pairs its members with a DescribeType overload
 * giving the names under which they are known, and RegisterTestTypes enters those types in the
 * registry. Building an AssetFolder does that registration, so a test writes its files, hands
 * Settings() to the engine and loads. Turret callbacks append to the shared Calls() list, which
 * lets a test check what was already set when they ran.
 */
#pragma once
// Registered types the resource and template tests load: a settings class, a behaviour with a field of
// every kind the asset files can set, and an asset folder in a temporary directory.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/engine/resources/Template.h"
#include "platform/lang/Type.h"
#include "platform/lang/TypeRegistry.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace enginetest {

// Green is 7 rather than 2, so a mix-up between an enumerator's value and its position shows.
enum class Team : int32_t { Red, Blue, Green = 7 };
inline void DescribeType(lang::TypeBuilder<Team>& t) {
    t.Named("Test.Team").Value("Red", Team::Red).Value("Blue", Team::Blue).Value("Green", Team::Green);
}

// Values other than None each take one bit, so they combine: Fast with Shield is 1 + 4 = 5.
enum class Powers : uint32_t { None = 0, Fast = 1, Strong = 2, Shield = 4 };
inline void DescribeType(lang::TypeBuilder<Powers>& t) {
    t.Named("Test.Powers")
        .Flags()
        .Value("None", Powers::None)
        .Value("Fast", Powers::Fast)
        .Value("Strong", Powers::Strong)
        .Value("Shield", Powers::Shield);
}

// The virtual destructor makes this polymorphic, so a shared_ptr to Stats can hold a BossStats and
// its real type can be found at run time.
struct Stats {
    virtual ~Stats() = default;
    int32_t hp = 10;
    float armour = 0.5f;
    std::vector<std::string> tags;
};
inline void DescribeType(lang::TypeBuilder<Stats>& t) {
    t.Named("Test.Stats").Field("hp", &Stats::hp).Field("armour", &Stats::armour).Field("tags", &Stats::tags);
}

struct BossStats : Stats {
    int32_t rage = 0;
};
// Only rage is listed; hp, armour and tags come in through the Base link to the Stats description.
inline void DescribeType(lang::TypeBuilder<BossStats>& t) {
    t.Named("Test.BossStats").Base<Stats>().Field("rage", &BossStats::rage);
}

class TurretSettings : public engine::ScriptableObject {
  public:
    int32_t shots = 3;
    float cooldown = 1.5f;
    std::vector<std::string> names;
    // Refers to the same class, so settings can form a chain. The pointer owns its target, so a
    // loop of them would keep itself alive.
    std::shared_ptr<TurretSettings> next;
};
inline void DescribeType(lang::TypeBuilder<TurretSettings>& t) {
    t.Named("Test.TurretSettings")
        .Base<engine::ScriptableObject>()
        .Field("shots", &TurretSettings::shots)
        .Field("cooldown", &TurretSettings::cooldown)
        .Field("names", &TurretSettings::names)
        .Field("next", &TurretSettings::next);
}

/// What the turrets' callbacks saw, in order: "Awake Tower(Clone) damage=4 target=Barrel".
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object for the whole program, so entries pile up
    // across tests until someone clears the list.
    static std::vector<std::string> calls;
    return calls;
}

// Several defaults are not zero (damage 1, range 2, symbol '-'), so a field left alone can be told
// from one set to zero.
class Turret : public engine::Behaviour {
  public:
    int32_t damage = 1;
    uint8_t level = 0;
    int64_t score = 0;
    char16_t symbol = u'-';
    float range = 2.0f;
    double precise = 0.0;
    bool armed = false;
    std::string label;
    Team team = Team::Red;
    Powers powers = Powers::None;
    std::vector<int32_t> steps;
    std::map<std::string, float> table;
    std::map<Team, int32_t> perTeam;
    std::map<int32_t, std::string> perLevel;
    // Empty differs from holding 0, so "no limit given" and "limit 0" stay apart.
    std::optional<int32_t> limit;
    engine::Vector2 aim;
    engine::Vector3 offset;
    engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    // Held by value, so this is exactly a Stats, while extra below may be null or point to a
    // BossStats.
    Stats stats;
    std::shared_ptr<Stats> extra;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<Turret> partner;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    std::shared_ptr<TurretSettings> settings;
    std::shared_ptr<engine::Template> shell;

  protected:
    // Writes down damage and target as they are at this moment, so the entry shows whether the
    // fields were filled in before Awake. A target that resolves to nothing is recorded as "none".
    void Awake() override {
        engine::GameObject* t = target.Get();
        Calls().push_back("Awake " + Name() + " damage=" + std::to_string(damage) +
                          " target=" + (t ? t->Name() : std::string("none")));
    }
    void OnEnable() override { Calls().push_back("OnEnable " + Name()); }
};
// The description is built from these calls alone, so a new Turret member also needs its own line
// here.
inline void DescribeType(lang::TypeBuilder<Turret>& t) {
    t.Named("Test.Turret")
        .Base<engine::Behaviour>()
        .Field("damage", &Turret::damage)
        .Field("level", &Turret::level)
        .Field("score", &Turret::score)
        .Field("symbol", &Turret::symbol)
        .Field("range", &Turret::range)
        .Field("precise", &Turret::precise)
        .Field("armed", &Turret::armed)
        .Field("label", &Turret::label)
        .Field("team", &Turret::team)
        .Field("powers", &Turret::powers)
        .Field("steps", &Turret::steps)
        .Field("table", &Turret::table)
        .Field("perTeam", &Turret::perTeam)
        .Field("perLevel", &Turret::perLevel)
        .Field("limit", &Turret::limit)
        .Field("aim", &Turret::aim)
        .Field("offset", &Turret::offset)
        .Field("tint", &Turret::tint)
        .Field("stats", &Turret::stats)
        .Field("extra", &Turret::extra)
        .Field("target", &Turret::target)
        .Field("muzzle", &Turret::muzzle)
        .Field("partner", &Turret::partner)
        .Field("waypoints", &Turret::waypoints)
        .Field("settings", &Turret::settings)
        .Field("shell", &Turret::shell);
}

/// A plain component (no enabled switch).
class Marker : public engine::Component {
  public:
    std::string note;
};
inline void DescribeType(lang::TypeBuilder<Marker>& t) {
    t.Named("Test.Marker").Base<engine::Component>().Field("note", &Marker::note);
}

/// Not in the registry: copies of objects carrying it must fail cleanly.
class Unregistered : public engine::Behaviour {};

/// Registers the test types (name lookups only find registered ones).
inline void RegisterTestTypes() {
    // Lists each type that has a DescribeType above; a new one must be added here as well.
    lang::TypeRegistry::Register<Team, Powers, Stats, BossStats, TurretSettings, Turret, Marker>();
}

/// A resources root in a temporary directory.
class AssetFolder {
  public:
    // Registers first, so the types are known before anything is loaded from this folder.
    AssetFolder() { RegisterTestTypes(); }

    /// Writes `text` to <root>/<relative>, making folders.
    void Write(const std::string& relative, const std::string& text) {
        // The path must be relative: joining an absolute one would drop the temporary root and
        // write outside it.
        std::filesystem::path file = dir_ / relative;
        // Folders that already exist are no error, so several files can share one.
        std::filesystem::create_directories(file.parent_path());
        engine::test::WriteFileBytes(file, text);
    }
    std::filesystem::path Root() const { return dir_.Path(); }
    engine::EngineSettings Settings() const {
        engine::EngineSettings s;
        // Only the path text is handed over, so this object must outlive the engine that loads
        // from it.
        s.assetsPath = dir_.Path().string();
        return s;
    }

  private:
    engine::test::TemporaryDirectory dir_;
};

/// Every object of the loaded scenes, inactive ones included.
inline size_t ObjectsInScene() {
    // Counts transforms, which equals the number of objects as long as each carries exactly one.
    return engine::Object::FindObjectsOfType<engine::Transform>(true).size();
}

}  // namespace enginetest
