#pragma once
// The render fixture's small headless screen (100 x 200 pixels, drawn offscreen) with helpers for user
// interfaces: an overlay canvas at scale 1 has one canvas unit per screen pixel and its centre at screen
// pixel (50, 100), so an element at anchored position (x, y) under the canvas centre is at (50 + x, 100 + y).

#include <memory>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/render/RenderFixture.h"

namespace uitest {

using enginetest::kBackdrop;
using enginetest::kBlack;
using enginetest::kBlue;
using enginetest::kGreen;
using enginetest::kRed;
using enginetest::kWhite;
using enginetest::Near;

class UiFixture : public enginetest::RenderFixture {
  public:
    /// A root canvas with a raycaster.
    engine::Canvas* MakeCanvas(const std::string& name, int order = 0,
                               engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay) {
        auto* go = engine::GameObject::Create(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetSortingOrder(order);
        go->AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }

    /// A child object with a RectTransform anchored at its parent's centre.
    static engine::RectTransform* MakeRect(engine::Component* parent, const std::string& name,
                                           engine::Vector2 position, engine::Vector2 size) {
        auto* rect = engine::RectTransform::CreateChild(parent, name);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    /// An untextured image (a rectangle of `color`).
    static engine::Image* MakeImage(engine::Component* parent, const std::string& name, engine::Color32 color,
                                    engine::Vector2 position, engine::Vector2 size) {
        auto* image = MakeRect(parent, name, position, size)->GetGameObject()->AddComponent<engine::Image>();
        image->SetColor(engine::Color(color));
        return image;
    }

    engine::EventSystem* MakeEventSystem() {
        return engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    /// Presses at `down` and releases at `up`, a frame each (screen pixels).
    void Click(engine::Vector2 down, engine::Vector2 up) {
        engine::ScriptedInput::MouseDown(down);
        StepFrame();
        engine::ScriptedInput::MouseUp(up);
        StepFrame();
    }
    void Click(engine::Vector2 at) { Click(at, at); }
};

}  // namespace uitest
