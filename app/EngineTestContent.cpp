#include "app/EngineTestContent.h"

#include <cmath>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/render/TextMesh.h"

namespace app {
namespace {

// Turns its object about z.
class Spinner : public engine::Behaviour {
public:
    float degreesPerSecond = 45.0f;

protected:
    void Update() override { GetTransform()->Rotate({0.0f, 0.0f, degreesPerSecond * engine::Time::DeltaTime()}); }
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
    t->SetSortingLayerName("Foreground");
    return t;
}

}  // namespace

void BuildEngineTestContent() {
    // 100 pixels a unit on the phone screen.
    float halfHeight = static_cast<float>(engine::Screen::Height()) / 200.0f;
    auto* cameraObject = Place("Main Camera", {0.0f, 0.0f, -10.0f});
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(halfHeight);
    camera->SetBackgroundColor({0.12f, 0.14f, 0.2f, 1.0f});

    auto* panel = Place("Panel", {0.0f, 4.0f, 0.0f})->AddComponent<engine::SpriteRenderer>();
    panel->SetSprite(engine::Sprites::Load("Engine/TestContent/Panel"));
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
    engine::ParticleMainModule& main = fountain->Main();
    main.startLifetime = {1.2f, 1.8f};
    main.startSpeed = {5.0f, 7.0f};
    main.startSize = {0.15f, 0.3f};
    main.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
    main.startColorMax = engine::Color{1.0f, 0.4f, 0.3f, 1.0f};
    main.gravityModifier = 0.6f;
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    fountain->Emission().rateOverTime = 60.0f;
    // A cone of 50 degrees around straight up: the arc starts at local +x, so turn the emitter.
    fountain->Shape().radius = 0.2f;
    fountain->Shape().arc = 50.0f;
    fountain->GetTransform()->SetEulerAngles({0.0f, 0.0f, 65.0f});
}

}  // namespace app
