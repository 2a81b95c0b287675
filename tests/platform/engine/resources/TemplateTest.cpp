/*
 * Turns JSON object descriptions and live objects into copies through Object::Instantiate and
 * compares the results with what was written. A typical case writes JSON into the fixture's asset
 * folder, loads it by its path without the extension, instantiates it and inspects the components
 * of the copy. Turret callbacks also leave lines in the shared Calls() list, which is how the
 * order of waking is observed, so the list has to be empty before the step being measured. The
 * failure cases instead capture the log and compare the number of objects in the scene before and
 * after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/ResourceTestTypes.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Object;
using engine::Quaternion;
using engine::Resources;
using engine::Template;
using engine::Transform;
using engine::Vector3;

// Compares each axis on its own with a tolerance of 0.0001, because positions and angles that went
// through parent transforms and quaternions carry rounding. The checks are non-fatal, so one
// failure still reports the other axes. Angles are compared as plain numbers: 0 and 360 would
// count as different.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A tower whose top turret refers to objects and components further down, and a barrel that refers back up.
const char* const kTower = R"({
  "$type": "Engine.GameObject",
  "name": "Tower",
  "components": [
    {"$type": "Test.Turret", "damage": 4,
     "target": {"ref": "Base/Barrel"},
     "muzzle": {"ref": "Base/Barrel"},
     "partner": {"ref": "Base/Barrel", "component": "Test.Turret"},
     "waypoints": [{"ref": ""}, {"ref": "Base"}, {"ref": "Base/Barrel"}]}
  ],
  "children": [
    {"name": "Base", "transform": {"position": [0, 1]},
     "children": [
       {"name": "Barrel", "transform": {"position": [0, 0.5, 0], "rotation": 90},
        "components": [{"$type": "Test.Turret", "damage": 2, "partner": {"ref": ".", "component": "Test.Turret"}}]}
     ]}
  ]
})";

// Base classes are constructed in the order listed, so AssetFolder is complete before
// EngineFixture receives its settings. Keep that order when adding another base.
class TemplateTest : public ::testing::Test, protected AssetFolder, protected engine::testing::EngineFixture {
  protected:
    TemplateTest() : EngineFixture(AssetFolder::Settings()) {
        Write("Game/Tower.json", kTower);
        // The root object has no "name", so it takes the name of its file: the "a template by
        // path" case expects RootName() to be "Shell".
        Write("Game/Shell.json",
              R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Marker"}]})");
        // Lies at the top of the asset folder under the name of its type, where
        // LoadSettings<TurretSettings>() finds it without being given a path.
        Write("TurretSettings.json", R"({"$type": "Test.TurretSettings", "shots": 8})");
        // Several cases compare the whole list for equality, so it must hold nothing but the lines
        // of the running case.
        Calls().clear();
    }

    // A fatal gtest assertion needs a function returning void, so this one can only record the
    // failure and hand back the empty pointer. Callers therefore repeat ASSERT_TRUE before using
    // the result. They also keep the shared pointer while they pass the raw one to Instantiate.
    std::shared_ptr<Template> LoadTemplate(const std::string& path) {
        auto t = Resources::Load<Template>(path);
        EXPECT_TRUE(t) << path;
        return t;
    }
};

TEST_F(TemplateTest, TwoCopiesOfANestedTemplateAreIndependentTreesWithTheirOwnReferences) {
    auto tower = LoadTemplate("Game/Tower");
    ASSERT_TRUE(tower);
    // Both copies exist before either is inspected, so a reference that landed in the wrong copy
    // would be noticed by the pointer comparisons below.
    GameObject* copies[] = {Object::Instantiate(tower.get()), Object::Instantiate(tower.get())};
    ASSERT_TRUE(copies[0] && copies[1]);
    ASSERT_NE(copies[0], copies[1]);

    for (GameObject* copy : copies) {
        SCOPED_TRACE(copy->GetInstanceID());
        EXPECT_EQ(copy->Name(), "Tower(Clone)");
        Transform* base = copy->GetTransform()->Find("Base");
        Transform* barrel = copy->GetTransform()->Find("Base/Barrel");
        ASSERT_TRUE(base && barrel);
        auto* top = copy->GetComponent<Turret>();
        auto* low = barrel->GetComponent<Turret>();
        ASSERT_TRUE(top && low);
        EXPECT_EQ(top->damage, 4);
        EXPECT_EQ(low->damage, 2);
        // The same path, "Base/Barrel", gives three different things: the object itself for
        // target, its transform for muzzle, and the component named by "component" for partner.
        EXPECT_EQ(top->target.Get(), barrel->GetGameObject());
        EXPECT_EQ(top->muzzle.Get(), barrel);
        EXPECT_EQ(top->partner.Get(), low);
        // Barrel's own reference is ".", yet it yields the turret on Tower. Paths thus start at
        // the root of the template, not at the object that holds the component.
        EXPECT_EQ(low->partner.Get(), top);
        ASSERT_EQ(top->waypoints.size(), 3u);
        // An empty path names the root as well, so the first waypoint is the transform of the copy
        // itself.
        EXPECT_EQ(top->waypoints[0].Get(), copy->GetTransform());
        EXPECT_EQ(top->waypoints[1].Get(), base);
        EXPECT_EQ(top->waypoints[2].Get(), barrel);
        // Base sits at y = 1, its two-number position leaving z at 0, and Barrel adds 0.5 on top,
        // which gives a world height of 1.5. Barrel's single-number rotation of 90 turns it about
        // the z axis.
        ExpectNear(barrel->Position(), {0, 1.5f, 0});
        ExpectNear(barrel->EulerAngles(), {0, 0, 90});
    }

    // Changing or destroying the first copy leaves the second, and the template, as they were.
    Transform* firstBarrel = copies[0]->GetTransform()->Find("Base/Barrel");
    // Alters a plain value, a list and a transform, so that data shared with the second copy would
    // show in the matching checks further down.
    firstBarrel->GetComponent<Turret>()->damage = 99;
    firstBarrel->GetComponent<Turret>()->waypoints.emplace_back(firstBarrel);
    copies[0]->GetTransform()->Find("Base")->SetLocalPosition({5, 5, 0});
    // The immediate form removes the first copy before the next line runs, so the second copy is
    // examined while its sibling is already gone.
    Object::DestroyImmediate(copies[0]);

    auto* second = copies[1]->GetComponent<Turret>();
    Transform* secondBarrel = copies[1]->GetTransform()->Find("Base/Barrel");
    EXPECT_EQ(secondBarrel->GetComponent<Turret>()->damage, 2);
    // Barrel's JSON lists no waypoints, so an entry here could only have come from the first copy.
    EXPECT_TRUE(secondBarrel->GetComponent<Turret>()->waypoints.empty());
    ExpectNear(secondBarrel->Position(), {0, 1.5f, 0});
    EXPECT_EQ(second->target.Get(), secondBarrel->GetGameObject());

    // A copy made after the changes shows that the template still says 2. If the first copy had
    // written through to it, the damage would be 99.
    GameObject* third = Object::Instantiate(tower.get());
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetTransform()->Find("Base/Barrel")->GetComponent<Turret>()->damage, 2);
}

// Turret's Awake writes its damage and target into the call list, so the recorded text shows what
// was already set at that moment. References have to be resolved before the first Awake, since
// Tower's target lies in a child that wakes later.
TEST_F(TemplateTest, AwakeSeesFieldsAndReferencesBeforeInstantiateReturns) {
    Write("Game/Sleepy.json", R"({
      "$type": "Engine.GameObject",
      "components": [{"$type": "Test.Turret", "damage": 3, "target": {"ref": "Kid"}, "$enabled": false}],
      "children": [{"name": "Kid", "active": false, "components": [{"$type": "Test.Turret", "damage": 5}]}]
    })");
    auto tower = LoadTemplate("Game/Tower");
    ASSERT_TRUE(tower);
    Object::Instantiate(tower.get());
    // The order is part of the expectation: parent before child, and Awake followed by OnEnable on
    // one object before the next object starts. Barrel has no target in its JSON, hence "none".
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Awake Tower(Clone) damage=4 target=Barrel", "OnEnable Tower(Clone)",
                                        "Awake Barrel damage=2 target=none", "OnEnable Barrel"}));

    // A disabled behaviour wakes without OnEnable; an inactive child waits until it is activated.
    Calls().clear();
    auto sleepy = LoadTemplate("Game/Sleepy");
    ASSERT_TRUE(sleepy);
    GameObject* copy = Object::Instantiate(sleepy.get());
    ASSERT_TRUE(copy);
    // The file gives the root no name, so the copy is called after the file, "Sleepy(Clone)". Its
    // target resolves to Kid even though Kid is inactive and has not woken.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake Sleepy(Clone) damage=3 target=Kid"}));
    Calls().clear();
    // Activating the child runs its delayed Awake and then OnEnable. The list was cleared just
    // before, so it holds these two lines and nothing from the root.
    copy->GetTransform()->Find("Kid")->GetGameObject()->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake Kid damage=5 target=none", "OnEnable Kid"}));
}

// One row of the table below: a fragment of JSON and the check to run on the turret built from it.
// The name appears in failure messages.
struct FieldCase {
    const char* name;
    const char* fields;  // the turret's entry, without "$type"
    // Returns void, so a check may use ASSERT_TRUE before following a pointer. Such a failure
    // leaves only the check, and the loop goes on to the next row.
    std::function<void(const Turret&)> check;
};

TEST_F(TemplateTest, FieldsOfEveryKindAreSetFromTheirJsonForms) {
    // Rows set only the fields they mention. Flags given by name are combined, "Fast, Shield"
    // making 5, while a number such as 6 is taken as it is.
    const FieldCase cases[] = {
        {"numbers, text and switches",
         R"("damage": -3, "level": 255, "score": 9007199254740993, "range": 2.5, "precise": 0.1, "armed": true, "label": "héllo")",
         [](const Turret& t) {
             EXPECT_EQ(t.damage, -3);
             EXPECT_EQ(t.level, 255);
             // This is 2^53 + 1, the first whole number a double cannot hold. Reading it through a
             // double would give 9007199254740992, so the parser has to keep integers apart from
             // fractions.
             EXPECT_EQ(t.score, 9007199254740993LL);
             EXPECT_FLOAT_EQ(t.range, 2.5f);
             EXPECT_DOUBLE_EQ(t.precise, 0.1);
             EXPECT_TRUE(t.armed);
             EXPECT_EQ(t.label, "héllo");
         }},
        {"a character as text", R"("symbol": "é")", [](const Turret& t) { EXPECT_EQ(t.symbol, u'é'); }},
        {"a character as its code", R"("symbol": 65)", [](const Turret& t) { EXPECT_EQ(t.symbol, u'A'); }},
        {"an enum by name", R"("team": "Green")", [](const Turret& t) { EXPECT_EQ(t.team, Team::Green); }},
        {"an enum by number", R"("team": 1)", [](const Turret& t) { EXPECT_EQ(t.team, Team::Blue); }},
        {"flags by names", R"("powers": "Fast, Shield")",
         [](const Turret& t) { EXPECT_EQ(static_cast<uint32_t>(t.powers), 5u); }},
        {"flags by number", R"("powers": 6)",
         [](const Turret& t) { EXPECT_EQ(static_cast<uint32_t>(t.powers), 6u); }},
        {"a list", R"("steps": [1, 2, 3])",
         [](const Turret& t) {
             EXPECT_EQ(t.steps, (std::vector<int32_t>{1, 2, 3}));
         }},
        {"maps by text, enum and number keys",
         R"("table": {"a": 1.5}, "perTeam": {"Blue": 2}, "perLevel": {"-1": "low", "3": "high"})",
         [](const Turret& t) {
             // JSON object keys are text, so enum and number keys have to be converted: "Blue"
             // becomes Team::Blue and "-1" becomes the integer -1. std::map sorts its keys, so the
             // order in the file does not affect the comparison.
             EXPECT_EQ(t.table, (std::map<std::string, float>{{"a", 1.5f}}));
             EXPECT_EQ(t.perTeam, (std::map<Team, int32_t>{{Team::Blue, 2}}));
             EXPECT_EQ(t.perLevel, (std::map<int32_t, std::string>{{-1, "low"}, {3, "high"}}));
         }},
        {"an optional", R"("limit": 5)", [](const Turret& t) { EXPECT_EQ(t.limit, 5); }},
        {"vectors as arrays and objects", R"("aim": [1, 2], "offset": {"z": 3})",
         [](const Turret& t) {
             EXPECT_EQ(t.aim, engine::Vector2(1, 2));
             // The object form names only z, and x and y stay 0.
             EXPECT_EQ(t.offset, engine::Vector3(0, 0, 3));
         }},
        {"a short array keeps the fields it leaves out", R"("tint": [0.5, 0.25, 0])",
         [](const Turret& t) { EXPECT_EQ(t.tint, engine::Color(0.5f, 0.25f, 0.0f, 1.0f)); }},
        {"a nested record", R"("stats": {"hp": 7, "tags": ["x"]})",
         [](const Turret& t) {
             EXPECT_EQ(t.stats.hp, 7);
             // The JSON does not mention armour, so the record keeps its initial 0.5 instead of
             // being cleared when hp and tags are filled in.
             EXPECT_FLOAT_EQ(t.stats.armour, 0.5f);
             EXPECT_EQ(t.stats.tags, (std::vector<std::string>{"x"}));
         }},
        {"a record held by a handle", R"("extra": {"hp": 3})",
         [](const Turret& t) {
             ASSERT_TRUE(t.extra);
             EXPECT_EQ(t.extra->hp, 3);
         }},
        {"a derived record held by a handle", R"("extra": {"$type": "Test.BossStats", "rage": 9})",
         [](const Turret& t) {
             // The cast succeeds only if "$type" made the loader create a BossStats; a plain base
             // record would give null here.
             auto* boss = dynamic_cast<BossStats*>(t.extra.get());
             ASSERT_TRUE(boss);
             EXPECT_EQ(boss->rage, 9);
         }},
        {"a settings asset by path", R"("settings": "TurretSettings")",
         [](const Turret& t) { EXPECT_EQ(t.settings, Resources::LoadSettings<TurretSettings>()); }},
        {"a template by path", R"("shell": "Game/Shell")",
         [](const Turret& t) {
             ASSERT_TRUE(t.shell);
             EXPECT_EQ(t.shell->RootName(), "Shell");
         }},
    };
    int i = 0;
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a file of its own, Kinds/Case0, Kinds/Case1 and so on, so the outcome
        // does not depend on what Resources does with a path it has already loaded.
        std::string path = "Kinds/Case" + std::to_string(i++);
        // The row's text is spliced in after "$type", so it must be a comma-separated list of
        // members without braces. The closing "}]}" ends the component, the component array and
        // the object.
        Write(path + ".json",
              std::string(R"({"$type": "Engine.GameObject", "components": [{"$type": "Test.Turret", )") +
                  c.fields + "}]}");
        // Starts before the load, so messages from both loading and instantiating are printed if
        // either gives nothing. A new capture for each row keeps out messages of earlier ones.
        lang::LogCapture log;
        auto t = LoadTemplate(path);
        ASSERT_TRUE(t) << ::testing::PrintToString(log.Messages());
        GameObject* copy = Object::Instantiate(t.get());
        ASSERT_TRUE(copy) << ::testing::PrintToString(log.Messages());
        c.check(*copy->GetComponent<Turret>());
    }
}

TEST_F(TemplateTest, CopiesArePlacedAsAsked) {
    Write("Game/Placed.json", R"({"$type": "Engine.GameObject",
        "transform": {"position": [1, 2], "rotation": 30, "scale": [2, 2, 1]}})");
    auto placed = LoadTemplate("Game/Placed");
    ASSERT_TRUE(placed);

    GameObject* plain = Object::Instantiate(placed.get());
    // Without further arguments the copy has no parent, so the template's transform is also its
    // place in the world.
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetTransform()->Parent(), nullptr);
    ExpectNear(plain->GetTransform()->Position(), {1, 2, 0});
    ExpectNear(plain->GetTransform()->EulerAngles(), {0, 0, 30});
    ExpectNear(plain->GetTransform()->LocalScale(), {2, 2, 1});

    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({10, 0, 0});
    // Under a parent the template's transform counts as local: x is 1 within Holder, and Holder's
    // 10 brings it to 11 in the world.
    GameObject* child = Object::Instantiate(placed.get(), holder->GetTransform());
    ASSERT_TRUE(child);
    EXPECT_EQ(child->GetTransform()->Parent(), holder->GetTransform());
    ExpectNear(child->GetTransform()->LocalPosition(), {1, 2, 0});
    ExpectNear(child->GetTransform()->Position(), {11, 2, 0});

    // The given position and rotation replace the template's {1, 2} and 30 degrees, while the
    // scale still comes from the template.
    GameObject* put = Object::Instantiate(placed.get(), Vector3(-4, 4, 0), Quaternion::Euler(0, 0, 45));
    ASSERT_TRUE(put);
    ExpectNear(put->GetTransform()->Position(), {-4, 4, 0});
    ExpectNear(put->GetTransform()->EulerAngles(), {0, 0, 45});
    ExpectNear(put->GetTransform()->LocalScale(), {2, 2, 1});
}

// References fall into two kinds. Those to something inside the copied tree, here target and
// muzzle, move to the matching part of the copy; one that leads outside, here partner, keeps
// pointing at the same live object.
TEST_F(TemplateTest, ACopyOfALiveObjectPointsIntoItselfAndKeepsOutsideReferences) {
    GameObject* boss = GameObject::Create("Boss");
    auto* bossTurret = boss->AddComponent<Turret>();
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->GetTransform()->SetPosition({3, 4, 0});
    GameObject* gun = GameObject::Create("Gun");
    gun->GetTransform()->SetParent(enemy->GetTransform(), false);
    // Set after parenting, so it counts from Enemy: Gun stands at {3, 5, 0} in the world, and the
    // copy is checked for the local {0, 1, 0}.
    gun->GetTransform()->SetLocalPosition({0, 1, 0});
    gun->AddComponent<Marker>()->note = "m";
    gun->SetActive(false);
    auto* turret = enemy->AddComponent<Turret>();
    turret->damage = 7;
    turret->steps = {1, 2};
    turret->target = gun;
    turret->muzzle = gun->GetTransform();
    turret->partner = bossTurret;
    // The switched-off turret and the inactive gun are there to show that both states carry over
    // to the copy.
    turret->SetEnabled(false);

    GameObject* copy = Object::Instantiate(enemy);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Enemy(Clone)");
    ExpectNear(copy->GetTransform()->Position(), {3, 4, 0});
    auto* copied = copy->GetComponent<Turret>();
    ASSERT_TRUE(copied);
    Transform* copiedGun = copy->GetTransform()->Find("Gun");
    ASSERT_TRUE(copiedGun);
    EXPECT_FALSE(copiedGun->GetGameObject()->ActiveSelf());
    EXPECT_EQ(copiedGun->GetComponent<Marker>()->note, "m");
    ExpectNear(copiedGun->LocalPosition(), {0, 1, 0});
    EXPECT_EQ(copied->damage, 7);
    EXPECT_FALSE(copied->Enabled());
    EXPECT_EQ(copied->target.Get(), copiedGun->GetGameObject());
    EXPECT_EQ(copied->muzzle.Get(), copiedGun);
    EXPECT_EQ(copied->partner.Get(), bossTurret);
    // Growing the copy's list and then reading the original's shows that the two do not share
    // storage.
    copied->steps.push_back(3);
    EXPECT_EQ(turret->steps, (std::vector<int32_t>{1, 2}));

    // Copied under the original itself, the copy holds the original's children as they were before.
    GameObject* inside = Object::Instantiate(enemy, enemy->GetTransform());
    ASSERT_TRUE(inside);
    // Enemy now has Gun and the new copy, while the copy has only its own Gun. Had the new copy
    // counted among the children being copied, it would contain itself.
    EXPECT_EQ(enemy->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(inside->GetTransform()->ChildCount(), 1);

    // Given a component, Instantiate copies the whole object that owns it and returns the
    // corresponding component of the copy.
    Turret* fromComponent = Object::Instantiate(turret);
    ASSERT_TRUE(fromComponent);
    EXPECT_NE(fromComponent, turret);
    EXPECT_EQ(fromComponent->GetGameObject()->Name(), "Enemy(Clone)");
    EXPECT_EQ(fromComponent->damage, 7);
}

TEST_F(TemplateTest, AnObjectWithAnUnregisteredComponentIsNotCopied) {
    GameObject* odd = GameObject::Create("Odd");
    GameObject::Create("Part")->GetTransform()->SetParent(odd->GetTransform());
    // The component sits on a child, so the refusal has to cover the whole tree: Odd itself has
    // nothing that prevents copying, yet no part of it may remain.
    odd->GetTransform()->Find("Part")->GetGameObject()->AddComponent<Unregistered>();
    // Counted once the original is complete, so any difference afterwards comes from the attempted
    // copy.
    size_t before = ObjectsInScene();
    lang::LogCapture log;
    EXPECT_EQ(Object::Instantiate(odd), nullptr);
    EXPECT_EQ(ObjectsInScene(), before);
    EXPECT_EQ(log.Count("not in the type registry"), 1u);
    // The message gives the path from the root, which tells the reader which object in the tree
    // carries the component.
    EXPECT_TRUE(log.Contains("'Odd/Part'"));
}

TEST_F(TemplateTest, ATemplateWhoseAssetTurnsOutBadBuildsNothing) {
    // The settings file exists, so the template loads; it is only read, and found bad, when a copy is made.
    Write("BadSettings.json", R"({"$type": "Test.TurretSettings", "shots": "many"})");
    Write("Game/Broken.json", R"({"$type": "Engine.GameObject",
        "children": [{"name": "Kid", "components": [{"$type": "Test.Turret", "settings": "BadSettings"}]}]})");
    // Loading succeeds because the content of the settings file is not looked at yet; the mistake
    // in "shots" surfaces at Instantiate.
    auto broken = LoadTemplate("Game/Broken");
    ASSERT_TRUE(broken);
    size_t before = ObjectsInScene();
    lang::LogCapture log;
    EXPECT_EQ(Object::Instantiate(broken.get()), nullptr);
    EXPECT_EQ(ObjectsInScene(), before);
    // No Awake may have run by the time the failure is found, or game code would have acted on an
    // object that is then withdrawn.
    EXPECT_TRUE(Calls().empty());
    // Two messages are expected, each once: this one gives the cause in the settings file, the
    // next gives the place in the template that asked for it, down to object, component and field.
    EXPECT_EQ(log.Count("BadSettings.json: field 'shots'"), 1u);
    EXPECT_EQ(log.Count("Broken.json: object 'Broken/Kid', component Test.Turret, field 'settings': no "),
              1u);
}

TEST_F(TemplateTest, ANullOriginalIsAProgrammingError) {
    // The casts choose the overload, since a bare nullptr does not say which kind of original is
    // meant. A null argument throws, unlike bad content, which is logged and answered with
    // nullptr.
    EXPECT_THROW(Object::Instantiate(static_cast<const Template*>(nullptr)), lang::ArgumentNullException);
    EXPECT_THROW(Object::Instantiate(static_cast<const GameObject*>(nullptr)), lang::ArgumentNullException);
}

}  // namespace
}  // namespace enginetest
