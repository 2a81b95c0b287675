/*
 * Plays the game frame by frame: it looks at what is on screen and answers with at most one press.
 * Update first finishes the last press, then counts down a planned end or a pause, and only then
 * lets Act choose. Act checks the screens in a fixed order, an advertisement first and the field
 * last, and its result decides whether a pause follows. The random choices share one seeded
 * generator, so adding, removing or reordering a draw changes the rest of a session.
 */
#include "app/Autoplay.h"

#include <optional>
#include <string>

#include "app/ScreenPoint.h"
#include "game/core/arena/Arena.h"
#include "game/core/arena/TapZone.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/profile/Player.h"
#include "game/shell/scenes/ArenaResource.h"
#include "game/shell/scenes/SceneArena.h"
#include "game/shell/screens/EventSystemController.h"
#include "game/shell/screens/Story.h"
#include "game/shell/screens/UIInfo.h"
#include "game/shell/screens/UILevel.h"
#include "game/shell/screens/UILevelResult.h"
#include "game/shell/screens/UIPlayerMenu.h"
#include "game/shell/screens/UISettings.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/ui/Button.h"
#include "platform/lang/Log.h"
#include "platform/sdk/mediation/MaxAdOverlay.h"
#include "platform/sdk/mediation/MaxSdk.h"
#include "services/consent/GDPRWindowController.h"

namespace app {
namespace {

constexpr const char* kCategory = "autoplay";
// Frames a dialog is looked at before its button is pressed (as a player reads it).
constexpr int kReadFrames = 45;
// The field, away from the display's buttons: the middle of the sky between the floor and the figure.
constexpr engine::Vector2 kField{540.0f, 760.0f};

// Null stands for no object, an inactive one or one without the component, so callers test a
// single pointer before they touch a dialog.
template <class T>
T* Live(game::ResourceInstance<T>& holder) {
    engine::GameObject* object = holder.instance.Get();
    return object && object->ActiveInHierarchy() ? object->GetComponent<T>() : nullptr;
}

bool IsUsable(engine::Button* button) {
    return button && button->GetGameObject()->ActiveInHierarchy() && button->IsInteractable();
}

// The match is case-sensitive and finds parts of names: "ButtonCollect" has "Collect", "collected"
// has not.
bool HasWord(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (name.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

Autoplay* Autoplay::Start(const Options& options) {
    engine::GameObject* object = engine::GameObject::Create("Autoplay");
    engine::Object::DontDestroyOnLoad(object);
    auto* player = object->AddComponent<Autoplay>();
    // Options and seed arrive only after AddComponent returns, so Awake must not rely on them.
    player->options_ = options;
    player->random_.InitState(options.seed);
    lang::Log::Info(kCategory, "A plain player plays" +
                                   (options.levels > 0 ? " " + std::to_string(options.levels) + " levels"
                                                       : std::string()));
    return player;
}

void Autoplay::Awake() {
    // The callback holds this, so the subscription is kept in a member and let go in OnDestroy; a
    // later result must not reach a dead object.
    result_ = game::SceneArena::OnShowLevelResult.Subscribe(lang::Delegate<void()>([this] {
        ++results_;
        settingsOpenedThisLevel_ = false;
    }));
}

void Autoplay::OnDestroy() {
    result_.Reset();
}

void Autoplay::TapAt(engine::Vector2 at) {
    // Only the press goes out here; the next Update lets go at the same point, so a tap spans two
    // frames.
    engine::ScriptedInput::MouseDown(at);
    releasePending_ = true;
    releaseAt_ = at;
}

bool Autoplay::Press(const engine::GameObject& target) {
    std::optional<engine::Vector2> at = ScreenPoint::Of(target);
    if (!at) return false;
    TapAt(*at);
    return true;
}

bool Autoplay::PressButton(engine::Button* button) {
    if (!IsUsable(button)) return false;
    return Press(*button->GetGameObject());
}

void Autoplay::Update() {
    // The release comes before the quit and pause counters, so no press is left held while they
    // run.
    if (releasePending_) {
        engine::ScriptedInput::MouseUp(releaseAt_);
        releasePending_ = false;
        return;
    }
    // A negative value means no end is planned. Set to 90, the counter reads 90 down to 0 over 91
    // frames, and the run quits on the last.
    if (quitIn_ >= 0) {
        if (quitIn_-- == 0) {
            lang::Log::Info(kCategory, "Done after " + std::to_string(results_) + " level results");
            if (engine::Engine* engine = engine::Engine::Current()) engine->Quit();
        }
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // A successful act is followed by a pause of a few frames: a draw of 5.7 becomes 5. After a
    // false, Act runs again on the next frame.
    if (Act()) wait_ = static_cast<int>(random_.Range(3.0f, 9.0f));
}

bool Autoplay::Act() {
    const bool input = game::EventSystemController::IsEnabled();
    // A full-screen advertisement takes every press: the player watches it to its end, then closes it.
    if (std::optional<sdk::MaxShownAd> ad = sdk::MaxSdk::ShownAd()) {
        if (ad->remainingSeconds > 0.0f || !ad->canClose) return false;
        for (sdk::MaxAdOverlay* overlay : engine::Object::FindObjectsOfType<sdk::MaxAdOverlay>())
            if (engine::GameObject* close = overlay->CloseButton(); close && Press(*close)) return true;
        return false;
    }
    // The consent window of a first start: its accept button, which is the only way on.
    for (services::GDPRWindowController* consent :
         engine::Object::FindObjectsOfType<services::GDPRWindowController>())
        if (PressButton(consent->_acceptButton.Get())) return true;

    // With input off this dialog is passed over; with input on it holds back the steps below, even
    // when its button cannot be pressed yet.
    if (game::UIInfo* info = Live(game::UIInfo::Template); info && input)
        return PressButton(info->okButton.Get());

    if (game::Story* story = Live(game::Story::Template)) {
        // A player who taps the story and skips it, or one who watches it to its end.
        if (++storyFrames_ == 1) skipsStory_ = Chance(0.5f);
        // The choice to skip is drawn once, on the first counted frame. The counter moves only
        // when Act gets here, so pause frames do not count toward 150 or 240.
        if (!skipsStory_) return false;
        if (storyFrames_ == 150) return Press(*story->GetGameObject());
        if (storyFrames_ == 240) return PressButton(story->skipButton.Get());
        return false;
    }

    if (game::UISettings* settings = Live(game::UISettings::Template);
        settings && input && settings->IsShowing())
        return PressButton(settings->buttonClose.Get());

    if (game::UILevelResult* result = Live(game::UILevelResult::Template); result && !result->IsHiding()) {
        // Only looks with input on are counted, so the press comes on the 45th of them.
        if (!input || ++resultFrames_ < kReadFrames) return false;
        resultFrames_ = 0;
        // The last result of a counted run is collected plainly, so the run ends with no video still playing.
        const bool last = options_.levels > 0 && results_ >= options_.levels;
        // The tests run left to right, so a random value is drawn only when a video is offered and
        // this is not the last result.
        if (!last && result->IsVideoOffered() && Chance(0.3f) &&
            PressButton(result->buttonCollectBonus.Get()))
            return true;
        if (PressButton(result->buttonCollectBig.Get()) || PressButton(result->buttonCollect.Get())) {
            if (last) quitIn_ = 90;
            return true;
        }
        return false;
    }

    if (game::UIPlayerMenu* menu = Live(game::UIPlayerMenu::Template)) {
        if (!input || ++menuFrames_ < kReadFrames) return false;
        menuFrames_ = 0;
        // Buying changes the profile directly, without a press, so the same look can still close
        // the menu.
        if (Chance(0.6f)) Buy();
        return PressButton(menu->buttonClose.Get());
    }

    // Other dialogs of their own: their collect, claim or ok button.
    if (input)
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>()) {
            const std::string& name = button->GetGameObject()->Name();
            if (HasWord(name, {"Collect", "Claim", "Ok"}) && PressButton(button)) return true;
        }

    // A level in play: tap the field (the tutorial's hint asks for the same).
    game::ArenaResource* resource =
        game::ArenaResource::Template().instance.Get()
            ? game::ArenaResource::Template().instance->GetComponent<game::ArenaResource>()
            : nullptr;
    game::SceneArena* scene = resource ? resource->GetSceneArena() : nullptr;
    game::Arena* arena = scene ? scene->GetArena() : nullptr;
    game::UILevel* display = Live(game::UILevel::Template);
    if (!arena || !display || arena->CurrentState() != game::Arena::State::Playing || game::TapZone::isLocked)
        return false;
    // Drawn at each look until it hits, about once in 250. The flag is set before the press, so a
    // button that cannot be pressed is not tried again until the next result clears it.
    if (!settingsOpenedThisLevel_ && input && Chance(0.004f)) {
        settingsOpenedThisLevel_ = true;
        if (PressButton(display->settingsButton.Get())) return true;
    }
    // The point falls within x 380 to 700 and y 640 to 880. The braces fix the order of the two
    // draws, x before y, which keeps a seeded session repeatable.
    TapAt({kField.x + random_.Range(-160.0f, 160.0f), kField.y + random_.Range(-120.0f, 120.0f)});
    return true;
}

void Autoplay::Buy() {
    using game::Arsenal;
    using game::Player;
    const int weapon = Player::CurrentWeapon();
    // The next weapon when it is affordable, else the cheaper upgrade of the current one.
    for (int next = 0; next < Arsenal::Count(); ++next) {
        // Bought weapons are stepped over. The first unbought one settles the search: if the coins
        // do not reach, the break leaves later weapons unasked.
        if (Player::IsWeaponBought(next)) continue;
        if (Player::TryRemoveCoins(Arsenal::GetWeaponPrice(next))) {
            Player::BuyWeapon(next);
            Player::SetCurrentWeapon(next);
            lang::Log::Info(kCategory, "Bought weapon " + Arsenal::GetWeaponDesc(next));
            return;
        }
        break;
    }
    const float ammo = Arsenal::GetAmmoUpgradePrice(weapon);
    const float damage = Arsenal::GetDamageUpgradePrice(weapon);
    // Equal prices go to ammunition. At 50 for ammunition and 40 for damage, damage is chosen, and
    // nothing else is tried if the coins fall short.
    const bool ammoFirst = ammo <= damage;
    if (Player::TryRemoveCoins(ammoFirst ? ammo : damage)) {
        if (ammoFirst)
            Player::BuyAmmoUpgrade(weapon);
        else
            Player::BuyDamageUpgrade(weapon);
        lang::Log::Info(kCategory,
                        std::string("Upgraded the weapon's ") + (ammoFirst ? "ammunition" : "damage"));
    }
}

}  // namespace app
