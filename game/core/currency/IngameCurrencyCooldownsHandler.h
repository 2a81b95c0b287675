#pragma once
// The three feedback gates of one currency type on the field: within a cooldown only the first pickup of
// that type shows a pickup text, plays its sound or vibrates. A cooldown of 0 opens its gate again at once.
// Its owner (the field-currency system) ticks it every frame. Main thread.

#include <functional>
#include <memory>

#include "game/core/currency/IngameCurrencyType.h"
#include "game/core/util/HelperTypes.h"
#include "platform/lang/Type.h"

namespace game {

class IngameCurrencyCooldownsHandler {
  public:
    /// Designer data: one entry per currency type.
    struct Settings {
        IngameCurrencyType currencyType = IngameCurrencyType::None;
        float textCooldown = 0.0f;
        float soundsCooldown = 0.0f;
        float vibrationCooldown = 0.0f;
    };

    explicit IngameCurrencyCooldownsHandler(const Settings& settings) : settings_(settings) {}
    // The gates' timers point back into the handler, so it stays where it was made.
    IngameCurrencyCooldownsHandler(const IngameCurrencyCooldownsHandler&) = delete;
    IngameCurrencyCooldownsHandler& operator=(const IngameCurrencyCooldownsHandler&) = delete;

    /// Moves the closed gates' timers on by `deltaTime` seconds.
    void CustomUpdate(float deltaTime);
    /// Runs `callback` and closes the gate when the gate is open; nothing otherwise.
    void TrySpawnIngameOfferText(const std::function<void()>& callback);
    void TryPlayIngameOfferSound(const std::function<void()>& callback);
    void TryPlayIngameOfferVibration(const std::function<void()>& callback);

    const Settings& GetSettings() const { return settings_; }
    bool IsTextAvailable() const { return text_.available; }
    bool IsSoundsAvailable() const { return sounds_.available; }
    bool IsVibrationAvailable() const { return vibration_.available; }

  private:
    struct Gate {
        bool available = true;
        std::unique_ptr<HelperTypes::SimpleTimer> timer;  ///< while closed
    };
    static void TryPass(Gate& gate, float cooldown, const std::function<void()>& callback);
    static void Tick(Gate& gate, float deltaTime);

    Settings settings_;
    Gate text_, sounds_, vibration_;
};

/// "Game.IngameCurrencyCooldownsHandler+Settings": currencyType, textCooldown, soundsCooldown,
/// vibrationCooldown.
void DescribeType(lang::TypeBuilder<IngameCurrencyCooldownsHandler::Settings>& t);

}  // namespace game
