/*
 * Builds a fixed demonstration scene in code. The camera comes first, scaled from the screen's
 * height, and the world objects are then placed in its units; an overlay canvas with its own
 * reference resolution is added last. Small helpers make a positioned object, a text or an
 * anchored interface child and hand back the result, so the caller can go on setting it up.
 */
#include "app/EngineTestContent.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Log.h"

namespace app {
namespace {

// Turns its object about z.
class Spinner : public engine::Behaviour {
  public:
    // At 45 degrees a second a full turn takes 8 seconds.
    float degreesPerSecond = 45.0f;

  protected:
    void Update() override {
        // Scaling by the frame's time keeps the speed the same at any frame rate: a frame of 0.02
        // s turns the object by 0.9 degrees.
        GetTransform()->Rotate({0.0f, 0.0f, degreesPerSecond * engine::Time::DeltaTime()});
    }
};

engine::GameObject* Place(const char* name, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    return go;
}

engine::TextMesh* Text(const char* name, const char* text, engine::Vector3 at, int size) {
    auto* t = Place(name, at)->AddComponent<engine::TextMesh>();
    t->SetText(text);
    t->SetFontSize(size);
    // The title shares its z with the panel behind it, so the sorting layer, not the depth, has to
    // put the text on top.
    t->SetSortingLayerName("Foreground");
    return t;
}

// A child of `parent` with a RectTransform anchored at `anchor` of the parent's rectangle.
engine::RectTransform* UiChild(engine::Component* parent, const char* name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
    auto* rect = engine::RectTransform::CreateChild(parent, name);
    // With both anchors at one point the rectangle does not stretch with its parent: the size
    // delta is its full width and height, and the position is an offset from that point.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Text* UiText(engine::Component* parent, const char* name, const char* text, engine::Vector2 anchor,
                     engine::Vector2 position, engine::Vector2 size, int fontSize) {
    auto* label =
        UiChild(parent, name, anchor, position, size)->GetGameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label covers most of the button, so it stays out of pointer hits and leaves them to the
    // face below.
    label->SetRaycastTarget(false);
    return label;
}

// An overlay canvas over the scene: a title and a button that logs each press.
void BuildTestInterface() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    // Sizes and positions on this canvas are in units of a 1080 by 1920 screen and scale with the
    // real one.
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    // The raycaster also serves as the parent handle below, since UiChild accepts any component of
    // the parent object.
    auto* raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();

    // The anchor is the middle of the top edge, so the negative y moves the title down into view.
    UiText(raycaster, "Title", "<b>UI canvas</b> <color=#F6AE2D>live</color>", {0.5f, 1.0f}, {0.0f, -90.0f},
           {1000.0f, 110.0f}, 60);

    auto* buttonRect = UiChild(raycaster, "Button", {0.5f, 0.5f}, {0.0f, -190.0f}, {480.0f, 130.0f});
    auto* face = buttonRect->GetGameObject()->AddComponent<engine::Image>();
    face->SetSprite(engine::Sprites::Load("Engine/TestContent/Panel"));
    face->SetType(engine::ImageType::Sliced);
    auto* button = buttonRect->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    UiText(button, "Label", "Press me", {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 120.0f}, 48);
    // The count is shared because the listener outlives this function; copies of the listener
    // would still count together. The first press logs 1.
    auto presses = std::make_shared<int>(0);
    button->OnClick().AddListener(
        [presses] { lang::Log::Info("app", "Test button pressed (" + std::to_string(++*presses) + ")"); });
}

}  // namespace

void BuildEngineTestContent() {
    // 100 pixels a unit on the phone screen.
    float halfHeight = static_cast<float>(engine::Screen::Height()) / 200.0f;
    auto* cameraObject = Place("Main Camera", {0.0f, 0.0f, -10.0f});
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The size is half the visible height: a screen 1920 pixels high gives 9.6, so y runs from
    // -9.6 to 9.6 and the fountain at -7.5 is in view.
    camera->SetOrthographicSize(halfHeight);
    camera->SetBackgroundColor({0.12f, 0.14f, 0.2f, 1.0f});

    auto* panel = Place("Panel", {0.0f, 4.0f, 0.0f})->AddComponent<engine::SpriteRenderer>();
    panel->SetSprite(engine::Sprites::Load("Engine/TestContent/Panel"));
    // Slicing stretches the middle of the sprite and keeps its borders, so the panel is sized by
    // SetSize and not by scale. It spans y 2.4 to 5.6, which holds the two texts at 4.4 and 3.4.
    panel->SetDrawMode(engine::SpriteDrawMode::Sliced);
    panel->SetSize({8.0f, 3.2f});
    panel->SetSortingLayerName("Background");

    Text("Title", "Arena engine", {0.0f, 4.4f, 0.0f}, 80);
    Text("Hint", "F12 writes a screenshot", {0.0f, 3.4f, 0.0f}, 36)->SetColor({0.96f, 0.97f, 0.92f, 1.0f});

    auto* ball = Place("Ball", {-2.4f, 0.0f, 0.0f})->AddComponent<engine::SpriteRenderer>();
    ball->SetSprite(engine::Sprites::Load("Engine/TestContent/Ball"));
    auto* star = Place("Star", {2.4f, 0.0f, 0.0f});
    star->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprites::Load("Engine/TestContent/Star"));
    star->AddComponent<Spinner>();

    auto* wave = Place("Wave", {0.0f, -3.5f, 0.0f})->AddComponent<engine::LineRenderer>();
    std::vector<engine::Vector3> points;
    // The bound is inclusive: 41 points make 40 steps of 0.225 from x -4.5 to 4.5. Each y already
    // contains the -3.5 the object was placed at, so keep the two in step.
    for (int i = 0; i <= 40; ++i) {
        float x = -4.5f + 9.0f * static_cast<float>(i) / 40.0f;
        points.push_back({x, -3.5f + 0.6f * std::sin(x * 1.6f), 0.0f});
    }
    wave->SetPositions(points);
    wave->SetWidthMultiplier(0.15f);
    wave->SetStartColor({0.25f, 0.85f, 0.6f, 1.0f});
    wave->SetEndColor({0.95f, 0.6f, 0.25f, 1.0f});

    auto* fountain = Place("Fountain", {0.0f, -7.5f, 0.0f})->AddComponent<engine::ParticleSystem>();
    fountain->SetSprite(engine::Sprites::Load("Engine/TestContent/Spark"));
    // Taken by reference, so the settings below reach the system itself and not a copy.
    engine::ParticleMainModule& main = fountain->Main();
    main.startLifetime = {1.2f, 1.8f};
    main.startSpeed = {5.0f, 7.0f};
    main.startSize = {0.15f, 0.3f};
    main.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
    main.startColorMax = engine::Color{1.0f, 0.4f, 0.3f, 1.0f};
    main.gravityModifier = 0.6f;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // At 60 a second and lifetimes of 1.2 to 1.8 seconds, about 72 to 108 particles are alive once
    // the flow is steady.
    fountain->Emission().rateOverTime = 60.0f;
    // A cone of 50 degrees around straight up: the arc starts at local +x, so turn the emitter.
    fountain->Shape().radius = 0.2f;
    fountain->Shape().arc = 50.0f;
    // Half the arc is 25, and 90 - 25 = 65, so the spray covers 65 to 115 degrees. A new arc needs
    // a new angle here.
    fountain->GetTransform()->SetEulerAngles({0.0f, 0.0f, 65.0f});

    BuildTestInterface();
}

}  // namespace app
