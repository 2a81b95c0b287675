#pragma once
// The in-level offers over the project's shipped assets, without a level running unless a case starts one:
// the offers' controller made from its template, settings that hold chosen shipped offers, and waits
// measured in seconds of the manual clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/offers/IngameOffer.h"
#include "game/core/offers/IngameOfferHandler.h"
#include "game/core/offers/IngameOfferSettings.h"
#include "game/core/offers/IngameOffersController.h"
#include "game/core/offers/IngameOffersSettings.h"
#include "platform/engine/resources/Resources.h"
#include "tests/game/core/arena/ArenaFixture.h"

namespace game::testing {

class OffersFixture : public ArenaFixture {
  protected:
    explicit OffersFixture(bool drawn = false) : ArenaFixture(drawn) {}

    static std::shared_ptr<IngameOfferSettings> ShippedOffer(const std::string& name) {
        auto offer = engine::Resources::Load<IngameOfferSettings>("Game/Game/Offers/" + name + "/Settings");
        EXPECT_NE(offer, nullptr) << name;
        return offer;
    }
    /// The shipped offers' settings, cut down to the offers named (the timings stay the A/B record's).
    static std::shared_ptr<IngameOffersSettings> SettingsWith(const std::vector<std::string>& names) {
        auto shipped =
            engine::Resources::Load<IngameOffersSettings>("Game/Game/Offers/_Common/IngameOffersSettings");
        EXPECT_NE(shipped, nullptr);
        auto settings = std::make_shared<IngameOffersSettings>();
        if (shipped) settings->animationSettings = shipped->animationSettings;
        for (const std::string& name : names) settings->ingameOffers.push_back(ShippedOffer(name));
        return settings;
    }
    IngameOffersController* Controller() {
        IngameOffersController* controller = IngameOffersController::Template.Instance();
        EXPECT_NE(controller, nullptr);
        return controller;
    }
    IngameOfferHandler* Handler() { return Controller() ? Controller()->ActiveOfferHandler() : nullptr; }
    IngameOffer* Shown() { return Handler() ? Handler()->ShownOffer() : nullptr; }

    /// Seconds of frames of `dt` until `done` holds (at most `limit`); -1 when it never did.
    float SecondsUntil(const std::function<bool()>& done, float limit, float dt = 1.0f / 60.0f) {
        float waited = 0.0f;
        while (!done()) {
            if (waited > limit) return -1.0f;
            StepFrame(dt);
            waited += dt;
        }
        return waited;
    }
};

}  // namespace game::testing
