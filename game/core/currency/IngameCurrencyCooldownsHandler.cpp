/*
 * Limits how often pickup feedback may run, with one independent gate each for text, sound and
 * vibration. The three Try methods pass their own gate and cooldown to TryPass, which runs the
 * callback, closes the gate and starts a timer; CustomUpdate moves the timers on until they open
 * the gates. Between calls a gate has a timer only while it is closed.
 */
#include "game/core/currency/IngameCurrencyCooldownsHandler.h"

namespace game {

void IngameCurrencyCooldownsHandler::TryPass(Gate& gate, float cooldown,
                                             const std::function<void()>& callback) {
    // A refused call is dropped, not queued: with a cooldown of 0.5 s, a pickup 0.3 s after the
    // first gives no feedback.
    if (!gate.available) return;
    // Closed before the callback, so a nested try on the same gate is refused.
    gate.available = false;
    if (callback) callback();
    Gate* open = &gate;
    gate.timer = std::make_unique<HelperTypes::SimpleTimer>(cooldown, [open] { open->available = true; });
    // A cooldown of 0 has opened the gate inside the timer's constructor.
    if (gate.available) gate.timer.reset();
}

void IngameCurrencyCooldownsHandler::Tick(Gate& gate, float deltaTime) {
    if (!gate.timer) return;
    gate.timer->CustomUpdate(deltaTime);
    // Dropped here, not inside its own callback.
    if (gate.available) gate.timer.reset();
}

void IngameCurrencyCooldownsHandler::CustomUpdate(float deltaTime) {
    Tick(text_, deltaTime);
    Tick(sounds_, deltaTime);
    Tick(vibration_, deltaTime);
}

void IngameCurrencyCooldownsHandler::TrySpawnIngameOfferText(const std::function<void()>& callback) {
    TryPass(text_, settings_.textCooldown, callback);
}

void IngameCurrencyCooldownsHandler::TryPlayIngameOfferSound(const std::function<void()>& callback) {
    TryPass(sounds_, settings_.soundsCooldown, callback);
}

void IngameCurrencyCooldownsHandler::TryPlayIngameOfferVibration(const std::function<void()>& callback) {
    TryPass(vibration_, settings_.vibrationCooldown, callback);
}

void DescribeType(lang::TypeBuilder<IngameCurrencyCooldownsHandler::Settings>& t) {
    using S = IngameCurrencyCooldownsHandler::Settings;
    t.Named("Game.IngameCurrencyCooldownsHandler+Settings")
        .Field("currencyType", &S::currencyType)
        .Field("textCooldown", &S::textCooldown)
        .Field("soundsCooldown", &S::soundsCooldown)
        .Field("vibrationCooldown", &S::vibrationCooldown);
}

}  // namespace game
