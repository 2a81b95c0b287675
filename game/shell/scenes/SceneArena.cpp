#include "game/shell/scenes/SceneArena.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/boosters/CoinsBooster.h"
#include "game/core/boosters/ShooterUpgradesBooster.h"
#include "game/core/offers/IngameOffersController.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/screens/UIAnnouncers.h"
#include "game/shell/screens/UILevel.h"
#include "platform/engine/core/GameObject.h"

namespace game {

lang::Event<> SceneArena::OnPlay;

void SceneArena::Awake() {
    arena_ = GetComponentInChildren<Arena>(true);
}

void SceneArena::Start() {
    if (Arena* arena = arena_.Get()) arena->Init();
}

void SceneArena::ResumeBoosters() {
    if (auto booster = ShooterUpgradesBooster::asset().Value()) booster->TryToResumeBooster();
    if (auto booster = CoinsBooster::asset().Value()) booster->TryToResumeBooster();
}

void SceneArena::PauseBoosters() {
    if (auto booster = ShooterUpgradesBooster::asset().Value()) booster->DisableBooster();
    if (auto booster = CoinsBooster::asset().Value()) booster->DisableBooster();
}

void SceneArena::Play(std::function<void()> onFinish) {
    onFinishArena_ = std::move(onFinish);
    if (Arena* arena = arena_.Get())
        arena->Show([this](const ArenaResult& result) { FinishArena(result); }, nullptr);
    if (UILevel* display = UILevel::Template.Instance()) display->Show(nullptr, nullptr);
    if (UIAnnouncers* announcers = UIAnnouncers::Template.Instance()) announcers->Show();
    OnPlay.Raise();
    if (IngameOffersController* offers = IngameOffersController::Template.Instance()) offers->Configure();
    // The offer dialog muffles the level; the next level sounds normal again.
    if (TutorialManager::IsShootTutorialPassed())
        if (AudioManager* audio = AudioManager::Instance()) audio->NormalizeAudio();
    ResumeBoosters();
}

void SceneArena::FinishArena(const ArenaResult& result) {
    arenaResult_ = result;
    if (result.IsForcedRestart) {
        if (Arena* arena = arena_.Get())
            arena->Show([this](const ArenaResult& next) { FinishArena(next); }, nullptr);
        if (UILevel* display = UILevel::Template.Instance()) display->Show(nullptr, nullptr);
    } else if (onFinishArena_) {
        // Kept: the callback may start the next level, which stores a new one.
        std::function<void()> finished = onFinishArena_;
        finished();
    }
    PauseBoosters();
}

void DescribeType(lang::TypeBuilder<SceneArena>& t) {
    t.Named("Game.SceneArena").Base<engine::Behaviour>();
}

}  // namespace game
