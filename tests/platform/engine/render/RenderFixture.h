#pragma once
// A headless engine that draws into its offscreen image, on a small phone screen (100 x 200 pixels) so
// pictures are cheap to check: with the fixture's camera (orthographic size 10 at the origin) one world
// unit is 10 pixels and world (0, 0) is screen pixel (50, 100). Sprites made here have 10 pixels a unit,
// so one of their pixels is one screen pixel.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/SpriteShape.h"
#include "platform/engine/testing/EngineFixture.h"

namespace enginetest {

inline engine::EngineSettings RenderSettingsForTests() {
    engine::EngineSettings s;
    s.screen.width = 100;
    s.screen.height = 200;
    s.render.offscreen = true;
    s.render.sortingLayers = {"Background", "Default", "Foreground"};
    s.render.background = engine::Color::black;
    return s;
}

constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kGreen{0, 255, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};
constexpr engine::Color32 kWhite{255, 255, 255, 255};
constexpr engine::Color32 kBlack{0, 0, 0, 255};
/// The fixture camera's background.
constexpr engine::Color32 kBackdrop{40, 40, 40, 255};

class RenderFixture : public engine::testing::EngineFixture {
  public:
    explicit RenderFixture(engine::EngineSettings settings = RenderSettingsForTests())
        : engine::testing::EngineFixture(std::move(settings)) {}

    /// A camera at (0, 0, -10) showing 20 units of height over the dark backdrop.
    engine::Camera* MakeCamera(const std::string& name = "Main Camera") {
        auto* go = engine::GameObject::Create(name);
        go->SetTag("MainCamera");
        go->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10.0f);
        camera->SetBackgroundColor(engine::Color(kBackdrop));
        return camera;
    }

    /// A solid shape sprite of w x h pixels, 10 pixels a unit.
    static std::shared_ptr<engine::Sprite> Solid(engine::Color32 color, int w = 20, int h = 20,
                                                 engine::SpriteShapeKind kind = engine::SpriteShapeKind::Box,
                                                 engine::SpriteBorder border = {}) {
        engine::SpriteShape shape;
        shape.kind = kind;
        shape.width = w;
        shape.height = h;
        shape.fill = engine::Color(color);
        return engine::Sprite::Create(shape.Rasterize(), {0.5f, 0.5f}, 10.0f, border);
    }

    engine::SpriteRenderer* MakeSprite(const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                       engine::Vector3 position, const std::string& layer = "Default",
                                       int order = 0) {
        auto* go = engine::GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    /// Runs a frame and keeps its picture.
    void Draw(float dt = kDefaultFrame) {
        StepFrame(dt);
        image_ = GetEngine().Render().CaptureScreen();
        ASSERT_TRUE(image_);
    }

    /// Screen pixel (bottom-left origin) of the last picture.
    engine::Color32 Pixel(int x, int y) const { return image_->GetPixel32(x, y); }
    /// The pixel under a world point, through the fixture camera.
    engine::Color32 PixelAt(float wx, float wy) const {
        return Pixel(static_cast<int>(50.0f + wx * 10.0f), static_cast<int>(100.0f + wy * 10.0f));
    }
    const std::shared_ptr<engine::Texture2D>& Image() const { return image_; }

  private:
    std::shared_ptr<engine::Texture2D> image_;
};

/// Channels within `tolerance` of each other.
inline ::testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 3) {
    auto close = [&](uint8_t a, uint8_t b) {
        return std::abs(static_cast<int>(a) - static_cast<int>(b)) <= tolerance;
    };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    auto text = [](engine::Color32 c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
               std::to_string(c.a) + ")";
    };
    return ::testing::AssertionFailure() << "colour " << text(actual) << ", expected " << text(expected);
}

}  // namespace enginetest
