// The field currency: its own motion (gravity, bounce, friction, the walls), the bursts of its emitters, the
// collector's pickups with their gates, and the worth of what a lost level leaves on the field.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/currency/IngameCurrency.h"
#include "game/core/currency/IngameCurrencySpawner.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/Shooter.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "tests/game/core/arena/SmallWorld.h"

namespace {

using game::IngameCurrency;
using game::IngameCurrencySpawner;
using game::IngameCurrencySystem;
using game::IngameCurrencyType;

// Not a point in space: x is the left wall, y the floor and z the right wall.
constexpr engine::Vector3 kBorders{-6.21f, -6.51f, 6.21f};

// Sets up emitters, which throw whole bursts, and single objects that a test can move by hand. The
// currency system is reached through its template's instance, so a test's spawners and checks
// refer to the same one.
class CurrencyTest : public game::testing::SmallWorldTest {
  protected:
    CurrencyTest() { Write({WeaponRecord("", R"("SizeMagazine": 1)")}); }

    IngameCurrencySystem* System() { return IngameCurrencySystem::Template.Instance(); }

    IngameCurrencySpawner* MakeSpawner(const char* kind = "Coin", engine::Vector3 at = {0.0f, 2.0f, 0.0f}) {
        auto* object = engine::GameObject::Create("Spawner");
        // Kept inactive until the template and the angles are set, so that the spawner does not go
        // live half configured.
        object->SetActive(false);
        object->GetTransform()->SetPosition(at);
        auto* spawner = object->AddComponent<IngameCurrencySpawner>();
        spawner->ingameCurrencyTemplate =
            engine::Resources::Load<engine::Template>(std::string("Game/Test/") + kind);
        // Equal limits leave no range for a random spawn angle, which keeps the bursts repeatable.
        spawner->minSpawnAngle = spawner->maxSpawnAngle = 0.0f;
        object->SetActive(true);
        return spawner;
    }

    /// One object, by itself, moving at `velocity` from `position` with no gravity.
    IngameCurrency* MakeCurrency(engine::Vector3 position, engine::Vector3 velocity, float bounciness = 0.4f,
                                 float friction = 0.1f) {
        auto* object = engine::GameObject::Create("Coin");
        auto* coin = object->AddComponent<IngameCurrency>();
        // Together with the default bounciness and friction these values give the numbers in the
        // motion table: 10 × 0.4 = 4 and 5 × (1 - 0.1) = 4.5.
        coin->size = {0.5f, 0.5f};
        coin->bounciness = bounciness;
        coin->friction = friction;
        object->GetTransform()->SetPosition(position);
        coin->Init(nullptr, 1.0f, velocity, false);
        return coin;
    }
};

TEST_F(CurrencyTest, ObjectsBounceOffTheFloorRubAlongItAndTurnOnlyOnceAtAWall) {
    // The objects' extent counts, not just their centre. In the wall cases the centre moves 3 ×
    // 0.02 = 0.06, from 5.95 to 6.01 away from the middle, which is still short of the wall at
    // 6.21, and yet the object turns.
    struct Case {
        engine::Vector3 position, velocity;
        engine::Vector3 expected;  // the velocity after one step of 0.02 s
        const char* why;
    } cases[] = {
        {{0.0f, -6.1f, 0.0f},
         {0.0f, -10.0f, 0.0f},
         {0.0f, 4.0f, 0.0f},
         "falling at 10 onto the floor: up at 4"},
        {{0.0f, -6.2f, 0.0f},
         {5.0f, 0.0f, 0.0f},
         {4.5f, 0.0f, 0.0f},
         "on the floor: a tenth of the sideways speed lost"},
        {{0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, "in the air: no friction"},
        {{-5.95f, 0.0f, 0.0f},
         {-3.0f, 0.0f, 0.0f},
         {3.0f, 0.0f, 0.0f},
         "moving left past the left wall: turned"},
        {{-5.95f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, "already moving right: left alone"},
        {{5.95f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}, "the right wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        IngameCurrency* coin = MakeCurrency(c.position, c.velocity);
        // Called directly with zero gravity, so one step shows the effect of the borders alone.
        // The object already moving inwards must keep its direction: turning it again at each step
        // would hold it at the wall.
        coin->UpdateTransform(0.02f, kBorders, engine::Vector3::zero);
        EXPECT_NEAR(coin->Velocity().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(coin->Velocity().y, c.expected.y, 1e-4f);
        EXPECT_NEAR(coin->Rect().Center().x, coin->GetTransform()->Position().x, 1e-5f)
            << "the rectangle follows";
        // Removed at once, because no frame runs between the cases.
        engine::Object::DestroyImmediate(coin->GetGameObject());
    }
}

TEST_F(CurrencyTest, ABurstIsCappedByItsModeAndSplitsItsValueEqually) {
    // For Time the value is the length of the burst in seconds, for Speed it is objects per
    // second. So 0.1 s allows 200 × 0.1 = 20 of the 50 asked for, and a length of 0 allows none.
    struct Case {
        uint32_t amount;
        IngameCurrencySpawner::Type type;
        float value;
        uint32_t count;
    } cases[] = {
        {50, IngameCurrencySpawner::Type::Time, 0.1f, 20},      // 200 a second of burst
        {500, IngameCurrencySpawner::Type::Speed, 30.0f, 200},  // 200 in all
        {3, IngameCurrencySpawner::Type::Time, 1.0f, 3},
        {7, IngameCurrencySpawner::Type::Time, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(IngameCurrencySpawner::BurstCount(c.amount, c.type, c.value), c.count);
    }

    IngameCurrencySpawner* spawner = MakeSpawner();
    bool done = false;
    spawner->SpawnIngameCurrency(3, 10.0f, IngameCurrencySpawner::Type::Time, 0.1f, false,
                                 [&] { done = true; });
    // Twelve frames at sixty a second are 0.2 s, twice the length of this burst, so the callback
    // must have come by then.
    StepFrames(12);
    EXPECT_TRUE(done);
    auto coins = engine::Object::FindObjectsOfType<IngameCurrency>();
    ASSERT_EQ(coins.size(), 3u);
    for (IngameCurrency* coin : coins) EXPECT_NEAR(coin->Price(), 10.0f / 3.0f, 1e-5f);
    // The split loses nothing: three coins of 10 / 3 add up to the 10 that was put in.
    EXPECT_NEAR(System()->GetIngameCurrencyPrice(IngameCurrencyType::Coin), 10.0f, 1e-4f);
}

TEST_F(CurrencyTest, ThirtyASecondAtSixtyFramesIsOneObjectEverySecondFrame) {
    IngameCurrencySpawner* spawner = MakeSpawner();
    spawner->SpawnIngameCurrency(6, 6.0f, IngameCurrencySpawner::Type::Speed, 30.0f, false, nullptr);
    std::vector<size_t> live;  // due 0.5 in the first frame, 1 in the second, ...
    // 30 a second over 60 frames is half an object per frame. The fraction is carried over, so
    // after frame k there are k / 2 objects, rounded down, and all six after frame 12. Dropping
    // the remainder in each frame would throw nothing at all.
    for (int i = 0; i < 12; ++i) {
        StepFrame();
        live.push_back(engine::Object::FindObjectsOfType<IngameCurrency>().size());
    }
    EXPECT_EQ(live, (std::vector<size_t>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}));
}

TEST_F(CurrencyTest, ABurstWithoutARateOrWithoutObjectsStillEnds) {
    IngameCurrencySpawner* spawner = MakeSpawner();
    int done = 0;
    spawner->SpawnIngameCurrency(0, 5.0f, IngameCurrencySpawner::Type::Time, 1.0f, false, [&] { ++done; });
    // No frame has been stepped yet, so the callback runs before SpawnIngameCurrency returns.
    // Whatever it uses must be ready before the call.
    EXPECT_EQ(done, 1) << "nothing to throw: the callback runs in the first step";
    spawner->SpawnIngameCurrency(4, 8.0f, IngameCurrencySpawner::Type::Speed, 0.0f, false, [&] { ++done; });
    StepFrames(3);
    // A count and not a flag, so a callback that ran twice would show too.
    EXPECT_EQ(done, 2) << "a Speed of 0 throws the whole burst at once and ends";
    EXPECT_EQ(engine::Object::FindObjectsOfType<IngameCurrency>().size(), 4u);
}

TEST_F(CurrencyTest, PickupsCreditTheShooterAndTheTextGateShowsOneTextPerTypeAndCooldown) {
    auto* shooterObject = engine::GameObject::Create("Shooter");
    shooterObject->SetActive(false);
    auto* shooter = shooterObject->AddComponent<game::Shooter>();
    // The field is 12.42 wide between its walls, so a square of 20 around the shooter covers it.
    // The size is set while the object is inactive, as with the spawners.
    shooter->size = {20.0f, 20.0f};  // picks up everything on the field
    shooterObject->SetActive(true);
    IngameCurrencySystem* system = System();
    system->Configure({shooter, engine::Vector3::zero, kBorders});
    // Gems go to the player's lasting balance, which may not start at 0, so the check below works
    // with the difference. Coins go to the shooter.
    float gemsBefore = game::Player::Gems();
    MakeSpawner("Coin")->SpawnIngameCurrency(2, 10.0f, IngameCurrencySpawner::Type::Speed, 0.0f, false,
                                             nullptr);
    MakeSpawner("Gem")->SpawnIngameCurrency(1, 3.0f, IngameCurrencySpawner::Type::Speed, 0.0f, false,
                                            nullptr);
    auto* coinText = system->CooldownsHandler(IngameCurrencyType::Coin);
    auto* gemText = system->CooldownsHandler(IngameCurrencyType::Gem);
    ASSERT_NE(coinText, nullptr);
    StepFrames(5);
    // A rate of 0 throws both coins, worth 5 each, at once, so five frames are enough to collect
    // them.
    EXPECT_FLOAT_EQ(shooter->Coins(), 10.0f);
    EXPECT_FLOAT_EQ(game::Player::Gems(), gemsBefore + 3.0f);
    EXPECT_FALSE(coinText->IsTextAvailable()) << "two coins, one text: the gate is closed";
    EXPECT_FALSE(gemText->IsTextAvailable()) << "the gem shows its own";
    // Twenty frames in all, a third of a second, by which time the cooldown has passed. Nothing is
    // left on the field to close the gate again.
    StepFrames(15);
    EXPECT_TRUE(coinText->IsTextAvailable()) << "open again after its cooldown";
    EXPECT_EQ(system->LiveCount(), 0u);
}

TEST_F(CurrencyTest, AfterTheFieldIsResetWhatIsStillFlyingIsWorthNothing) {
    IngameCurrencySystem* system = System();
    // Without a shooter nothing is collected, so the sums below cover all that was thrown.
    system->Configure({nullptr, engine::Vector3::zero, kBorders});
    MakeSpawner("Coin")->SpawnIngameCurrency(4, 20.0f, IngameCurrencySpawner::Type::Speed, 0.0f, false,
                                             nullptr);
    MakeSpawner("Gem")->SpawnIngameCurrency(2, 6.0f, IngameCurrencySpawner::Type::Speed, 0.0f, false,
                                            nullptr);
    StepFrames(3);
    EXPECT_NEAR(system->GetIngameCurrencyPrice(IngameCurrencyType::Coin), 20.0f, 1e-4f);
    EXPECT_NEAR(system->GetIngameCurrencyPrice(IngameCurrencyType::Gem), 6.0f, 1e-4f);
    // Clears the worth but leaves the objects in place, so a caller that wants to pay out the rest
    // has to read the prices before this call. Afterwards both types give 0 while all 4 + 2
    // objects are still live.
    system->ResetIngameCurrenciesPrice();
    EXPECT_FLOAT_EQ(system->GetIngameCurrencyPrice(IngameCurrencyType::Coin), 0.0f);
    EXPECT_FLOAT_EQ(system->GetIngameCurrencyPrice(IngameCurrencyType::Gem), 0.0f);
    EXPECT_EQ(system->LiveCount(), 6u) << "they keep flying";
}

}  // namespace
