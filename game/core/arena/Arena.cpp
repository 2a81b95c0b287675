/*
 * Drives a level by events once Show has built it. A win runs from OnBreakTumblet through the
 * delayed FinishWin. A loss runs from OnOutOfAmmo through the last OnShellDestroy, LoseCheck and
 * the figure's leaving tween to TumbletLeft. Both end in Report, which reported_ closes until the
 * next Show; RestartGame closes it by hand and calls Hided itself. Together state_ and reported_
 * decide which of the competing endings goes through.
 */
#include "game/core/arena/Arena.h"

#include <algorithm>

#include "framework/scheduling/Scheduler.h"
#include "game/core/arena/Rope.h"
#include "game/core/arena/Tumblet.h"
#include "game/core/balance/SelectorLevels.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/currency/IngameCurrencySystem.h"
#include "game/core/obstacles/Obstacle.h"
#include "game/core/obstacles/TumbletObstacle.h"
#include "game/core/profile/Player.h"
#include "game/core/shooter/Shooter.h"
#include "game/core/weapons/Shell.h"
#include "game/shell/screens/UILevel.h"
#include "legacy_ui/tweens/ITweener.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/resources/Template.h"

namespace game {

lang::Event<> Arena::OnStartLevel;
lang::Event<Arena::State> Arena::OnStateChange;

// Has to run before Init, which uses the shooter found here; the search takes inactive children
// too. The shell events belong to the class Shell and not to one shooter, so helpers' shells enter
// the same count and tallies.
void Arena::Awake() {
    shooter_ = GetComponentInChildren<Shooter>(true);
    subscriptions_.Add(Shell::OnShellSpawn.Subscribe(lang::Delegate<void()>(this, &Arena::OnShellSpawn)));
    subscriptions_.Add(Shell::OnShellDestroy.Subscribe(
        lang::Delegate<void(engine::Collider2D*)>(this, &Arena::OnShellDestroy)));
    subscriptions_.Add(
        Player::OnResetProgress().Subscribe(lang::Delegate<void()>(this, &Arena::ShowCurrentBack)));
    subscriptions_.Add(ShooterShadowsConfig::OnShadowsChanged().Subscribe(
        lang::Delegate<void()>(this, &Arena::InitShadows)));
    subscriptions_.Add(Player::OnPrefsUpdated().Subscribe(lang::Delegate<void()>(this, &Arena::RestartGame)));
}

// The state is stored before the event goes out, so a listener that reads CurrentState gets the
// new value.
void Arena::SetCurrentState(State state) {
    state_ = state;
    OnStateChange.Raise(state);
}

// Fetched on first use and kept as a Ref; once that Ref reads null, the next call asks the
// template holder again.
IngameCurrencySystem* Arena::IngameCurrencySystemInstance() {
    if (!ingameCurrencySystemInstance_)
        ingameCurrencySystemInstance_ = IngameCurrencySystem::Template.Instance();
    return ingameCurrencySystemInstance_.Get();
}

// Entries whose helper is gone are left out, so a position in the result need not match the index
// in shadowsInfo_.
std::vector<Shooter*> Arena::Helpers() const {
    std::vector<Shooter*> helpers;
    for (const auto& [helper, info] : shadowsInfo_)
        if (helper) helpers.push_back(helper.Get());
    return helpers;
}

engine::GameObject* Arena::BackgroundOf(const engine::Template* back) const {
    auto it = backs_.find(back);
    return it == backs_.end() ? nullptr : it->second.second.Get();
}

// The main shooter gets index 0 and the out-of-ammo callback. InitShadows gives helpers a null
// callback and indices from 1, so a helper that runs dry does not change the level's state.
void Arena::Init() {
    if (Shooter* main = shooter_.Get())
        main->Init(lang::Delegate<void()>(this, &Arena::OnOutOfAmmo), std::nullopt, 0);
    ShooterShadowsConfig::SetShadowsInfo(-1, -1);
    InitShadows();
}

// A background is instantiated at its first showing and afterwards switched on and off. The known
// ones are hidden first, so a null template leaves none of them visible.
void Arena::ShowBack(const std::shared_ptr<engine::Template>& back) {
    for (auto& [key, entry] : backs_)
        if (engine::GameObject* instance = entry.second.Get()) instance->SetActive(false);
    if (!back) return;
    // The key is the template's raw address; the shared_ptr stored beside the instance keeps the
    // template alive, so another one cannot take over that address. An entry whose instance was
    // destroyed reads as null and is instantiated afresh.
    auto& entry = backs_[back.get()];
    if (!entry.second) {
        entry.first = back;
        entry.second = engine::Object::Instantiate(back.get(), GetTransform());
    }
    if (engine::GameObject* instance = entry.second.Get()) instance->SetActive(true);
}

void Arena::ShowCurrentBack() {
    ShowBack(SelectorLevels::GetLevels().GetTemplateBack(Player::Level()));
}

void Arena::Transition() {
    ShowCurrentBack();
}

void Arena::ChangeBack(const std::shared_ptr<engine::Template>& back) {
    ShowBack(back);
}

// newTumblet must differ from the current figure, which is destroyed first. Init, the rope and the
// aim are not touched here; Show sets them up for its own figure.
void Arena::ChangeTumblet(Tumblet* newTumblet) {
    if (Tumblet* old = tumblet_.Get()) engine::Object::Destroy(old->GetGameObject());
    tumblet_ = newTumblet;
}

// Can run several times for one level (break, restart, Hided, next Show); clearing the reference
// turns the repeats into no-ops.
void Arena::RemoveTumbletObstacles() {
    if (engine::GameObject* group = tumbletObstacles_.Get()) engine::Object::Destroy(group);
    tumbletObstacles_ = nullptr;
}

void Arena::Show(HidedCallback onHided, ShowedCallback onShowed) {
    Unit<ArenaResult>::Show(std::move(onHided), std::move(onShowed));
    // A win still waiting in FinishWin is stopped, otherwise it would report into the new level,
    // as reported_ becomes false again below. The state is not set here: it starts as Playing and
    // Hided puts it back.
    if (finishing_.IsRunning()) StopCoroutine(finishing_);
    finishing_ = {};
    reported_ = false;
    if (Tumblet* old = tumblet_.Get()) engine::Object::Destroy(old->GetGameObject());
    tumblet_ = nullptr;
    RemoveTumbletObstacles();

    Levels& levels = SelectorLevels::GetLevels();
    uint32_t level = Player::Level();
    ShowBack(levels.GetTemplateBack(level));

    if (auto figureTemplate = levels.GetTemplateTumblet(level)) {
        engine::GameObject* figure = engine::Object::Instantiate(figureTemplate.get());
        tumblet_ = figure ? figure->GetComponent<Tumblet>() : nullptr;
    }
    Tumblet* figure = tumblet_.Get();
    // Init precedes GenerateRope because the rope measures its length to the figure's Place and
    // starts its links at the figure's position.
    if (figure) {
        engine::Vector3 place = placeTumblet ? placeTumblet->Position() : engine::Vector3::zero;
        figure->Init(anchor.Get(), place, [this](uint32_t coins) { OnBreakTumblet(coins); });
        if (Rope* line = rope.Get()) line->GenerateRope(figure);
    }
    if (auto group = levels.GetTemplateTumbletObstacles(level)) {
        tumbletObstacles_ = engine::Object::Instantiate(group.get(), GetTransform());
        if (engine::GameObject* instance = tumbletObstacles_.Get())
            for (TumbletObstacle* obstacle : instance->GetComponentsInChildren<TumbletObstacle>(true))
                obstacle->target = figure ? figure->GetTransform() : nullptr;
    }
    if (auto group = levels.GetTemplateLevelObstacles(level))
        levelObstacles_ = engine::Object::Instantiate(group.get(), GetTransform());

    engine::Transform* aim = figure ? figure->Target() : nullptr;
    if (Shooter* main = shooter_.Get()) main->StartLevel(aim);
    for (auto& [helper, info] : shadowsInfo_)
        if (Shooter* shadow = helper.Get()) shadow->StartLevel(aim);
    missedShells_ = 0.0f;
    obstaclesHitShells_ = 0.0f;
    // Raised last, so listeners find the new level's figure, rope, obstacles and shooters set up
    // and the shell tallies at zero.
    OnStartLevel.Raise();
}

// Cleanup and the return to Playing come before the base call, because the owner may start the
// next level from inside it; done afterwards, they would delete the new level's obstacles.
void Arena::Hided(const ArenaResult& result) {
    if (engine::GameObject* group = levelObstacles_.Get()) engine::Object::Destroy(group);
    levelObstacles_ = nullptr;
    RemoveTumbletObstacles();
    SetCurrentState(State::Playing);
    Unit<ArenaResult>::Hided(result);
}

void Arena::Report(const ArenaResult& result) {
    if (reported_) return;
    // Set before Hided: a Show nested in it clears the flag for the new level, and setting it on
    // return would make that level drop its own report.
    reported_ = true;
    Hided(result);
}

void Arena::HideDisplay() {
    if (UILevel* ui = UILevel::Template.Instance()) ui->Hide(UnitResult());
}

// A null collider counts as a miss as well. Example: three shells ending on the figure, on an
// obstacle and on nothing add 2 to missedShells_ and 1 to obstaclesHitShells_.
void Arena::OnShellDestroy(engine::Collider2D* collider) {
    if (!collider || !collider->GetComponent<Tumblet>()) {
        missedShells_ += 1.0f;
        if (collider && collider->GetComponent<Obstacle>()) obstaclesHitShells_ += 1.0f;
    }
    --shellCount_;
    // While a shell is in flight it can still break the figure, so the loss waits for the last
    // one: out of ammo with two shells left, the count goes 2, 1, 0 and LoseCheck starts at 0.
    if (shellCount_ == 0 && state_ == State::OutOfAmmo) StartCoroutine(LoseCheck());
}

engine::Routine Arena::LoseCheck() {
    if (Shooter* main = shooter_.Get()) main->FinishLevel("lose");
    // One frame of grace: if the figure breaks meanwhile, OnBreakTumblet has set Win and the loss
    // is abandoned. The report is not made here but in TumbletLeft, the callback handed to Leave.
    co_yield nullptr;
    if (state_ != State::OutOfAmmo) co_return;
    SetCurrentState(State::Lose);
    if (Tumblet* figure = tumblet_.Get())
        figure->Leave(lang::Delegate<void(legacy_ui::ITweener&)>(this, &Arena::TumbletLeft));
}

// A broken figure outranks empty ammunition: without the test, the last shells would start a
// LoseCheck for a level already won.
void Arena::OnOutOfAmmo() {
    if (state_ != State::Win) SetCurrentState(State::OutOfAmmo);
}

void Arena::TumbletLeft(legacy_ui::ITweener&) {
    // The figure broke while it rose: the win reports the level.
    if (state_ == State::Win || reported_) return;
    if (Tumblet* figure = tumblet_.Get()) figure->GetGameObject()->SetActive(false);
    HideDisplay();
    IngameCurrencySystem* system = IngameCurrencySystemInstance();
    Shooter* main = shooter_.Get();
    // Collected currency is paid before the result is built, since the result reads the shooter's
    // tally: 40 coins and a Coin price of 5 are reported as 45. Gems go to the player record and
    // are not part of the result.
    if (system && main)
        main->SetCoins(main->Coins() + system->GetIngameCurrencyPrice(IngameCurrencyType::Coin));
    float gems = system ? system->GetIngameCurrencyPrice(IngameCurrencyType::Gem) : 0.0f;
    if (gems > 0.0f) Player::AddGems(gems);
    ArenaResult result(false, main ? main->Coins() : 0.0f, missedShells_, obstaclesHitShells_, false);
    // Before the report: the owner may start the next level from inside it, with a rope of its own.
    if (system) system->ResetIngameCurrenciesPrice();
    if (Rope* line = rope.Get()) line->DestroyRope();
    Report(result);
}

// The figure's coins join the tally now, and FinishWin reads it after the delay. A break after the
// report, or a second one during the wait, starts no further FinishWin.
void Arena::OnBreakTumblet(uint32_t coins) {
    SetCurrentState(State::Win);
    Shooter* main = shooter_.Get();
    if (main) {
        main->SetCoins(main->Coins() + static_cast<float>(coins));
        main->FinishLevel("win");
    }
    RemoveTumbletObstacles();
    HideDisplay();
    if (!reported_ && !finishing_.IsRunning()) finishing_ = StartCoroutine(FinishWin());
}

engine::Routine Arena::FinishWin() {
    co_await engine::WaitForSeconds{finishDelay};
    // Cleared before Report, because the owner may call Show from inside it, and Show would then
    // stop the very coroutine that is running.
    finishing_ = {};
    Shooter* main = shooter_.Get();
    Report(ArenaResult(true, main ? main->Coins() : 0.0f, missedShells_, obstaclesHitShells_, false));
}

// Listeners see Lose, then Playing from Hided. While reported_ stays set, the leaving figure's
// TumbletLeft returns at once, so no currency is paid and no second result follows.
void Arena::RestartGame() {
    SetCurrentState(State::Lose);
    if (Shooter* main = shooter_.Get()) main->FinishLevel("restart");
    RemoveTumbletObstacles();
    HideDisplay();
    if (finishing_.IsRunning()) StopCoroutine(finishing_);
    finishing_ = {};
    if (Tumblet* figure = tumblet_.Get()) {
        if (Rope* line = rope.Get()) line->DestroyRope();
        figure->Leave(lang::Delegate<void(legacy_ui::ITweener&)>(this, &Arena::TumbletLeft));
    }
    Shooter* main = shooter_.Get();
    // Reported even when the level had reported already: the restored record starts a level of its own.
    reported_ = true;
    Hided(ArenaResult(false, main ? main->Coins() : 0.0f, missedShells_, obstaclesHitShells_, true));
}

// Matches the helpers to the config list: an empty list removes them all, otherwise helpers are
// reused by position and created for the indices beyond. Example: with two helpers and a list of
// three, 0 and 1 get new info and index 2 is created and initialised with number 3.
void Arena::InitShadows() {
    const std::vector<ShadowInfo>& list = ShooterShadowsConfig::GetShadowsInfo();
    if (list.empty() && !shadowsInfo_.empty()) {
        while (!shadowsInfo_.empty()) {
            // Copied out because pop_back destroys the entry that holds it.
            engine::Ref<Shooter> helper = shadowsInfo_.back().first;
            shadowsInfo_.pop_back();
            if (Shooter* shadow = helper.Get()) {
                shadow->FinishLevel("win");
                engine::Object::Destroy(shadow->GetGameObject());
            }
        }
    }
    size_t n = shadowsInfo_.size();
    engine::Transform* aim = tumblet_ ? tumblet_->Target() : nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        Shooter* shadow = nullptr;
        if (i < n) {
            shadowsInfo_[i].second = list[i];
            shadow = shadowsInfo_[i].first.Get();
        } else if (shooterShadowTemplate) {
            engine::GameObject* object =
                engine::Object::Instantiate(shooterShadowTemplate.get(), shadowsTransformParent.Get());
            shadow = object ? object->GetComponent<Shooter>() : nullptr;
            if (!shadow) continue;
            if (Shooter* main = shooter_.Get())
                shadow->GetTransform()->SetLocalPosition(main->GetTransform()->LocalPosition());
            shadowsInfo_.emplace_back(shadow, list[i]);
            shadow->SetIsMovingDisabled(true);
            // The delayed call may outlive the helper, so it captures a Ref and tests it instead
            // of keeping a raw pointer.
            engine::Ref<Shooter> walker = shadow;
            framework::Scheduler::Instance()->CallMethodWithDelay(
                this, lang::Delegate<void()>([walker] {
                    if (Shooter* s = walker.Get()) s->SetIsMovingDisabled(false);
                }),
                ShooterShadowsConfig::GetShadowDelay(static_cast<int>(i)));
        }
        if (!shadow) continue;
        shadow->Init(nullptr, list[i], static_cast<int>(i) + 1);
        shadow->StartLevel(aim);
    }
}

void DescribeType(lang::TypeBuilder<Arena::State>& t) {
    t.Named("Game.Arena+State")
        .Value("Playing", Arena::State::Playing)
        .Value("OutOfAmmo", Arena::State::OutOfAmmo)
        .Value("Win", Arena::State::Win)
        .Value("Lose", Arena::State::Lose);
}

// Registered under the nested name, in line with the Result alias inside Arena.
void DescribeType(lang::TypeBuilder<ArenaResult>& t) {
    t.Named("Game.Arena+Result")
        .Base<UnitResult>()
        .Field("Win", &ArenaResult::Win)
        .Field("Coins", &ArenaResult::Coins)
        .Field("MissedShells", &ArenaResult::MissedShells)
        .Field("ObstaclesHitShells", &ArenaResult::ObstaclesHitShells)
        .Field("IsForcedRestart", &ArenaResult::IsForcedRestart);
}

// Only the scene values are listed; the private members are runtime state.
void DescribeType(lang::TypeBuilder<Arena>& t) {
    t.Named("Game.Arena")
        .Base<Unit<ArenaResult>>()
        .Field("rope", &Arena::rope)
        .Field("anchor", &Arena::anchor)
        .Field("placeTumblet", &Arena::placeTumblet)
        .Field("finishDelay", &Arena::finishDelay)
        .Field("shooterShadowTemplate", &Arena::shooterShadowTemplate)
        .Field("shadowsTransformParent", &Arena::shadowsTransformParent);
}

}  // namespace game
