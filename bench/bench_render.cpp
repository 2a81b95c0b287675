// The cost of a drawn frame on the default phone screen (1080 x 1920): 2,000 sprites and 200 world texts,
// headless. "Built" runs the engine frame with the null backend (culling, geometry, sorting); "Drawn" also
// rasterises into the offscreen image; "ChangingTexts" gives every text a new string each frame, so its
// glyphs are rasterised again. BM_PlainSdlCopies is the floor: the same 2,000 sprite pictures and 200 text
// pictures as SDL_RenderCopy calls at whole pixels into the same kind of software renderer, with no engine
// around them. Targets: the drawn frame at most 1.1 times the floor, and no allocation per sprite or text in
// a steady frame.
// BM_Canvas* draw a user interface instead: one overlay canvas with 500 images and 100 texts (canvas update,
// layout pass, geometry and sorting; "Drawn" also rasterises).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/SpriteShape.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace {

// Both the engine scene and the plain SDL floor use these counts, so their times per frame compare
// directly.
constexpr int kSprites = 2000;
constexpr int kTexts = 200;

// Twelve different pictures: the kind repeats every 3 and the colour and size every 4, so no pair
// repeats within 12. For i = 7 it is a yellow box (7 % 3 = 1, 7 % 4 = 3) with a side of 48 + 8 * 3
// = 72.
std::vector<std::shared_ptr<engine::Sprite>> Pictures() {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    const engine::SpriteShapeKind kinds[] = {engine::SpriteShapeKind::Circle, engine::SpriteShapeKind::Box,
                                             engine::SpriteShapeKind::RoundedBox};
    const engine::Color colours[] = {engine::Color::red, engine::Color::green, engine::Color::cyan,
                                     engine::Color::yellow};
    for (int i = 0; i < 12; ++i) {
        engine::SpriteShape s;
        s.kind = kinds[i % 3];
        s.width = s.height = 48 + 8 * (i % 4);
        s.fill = colours[i % 4];
        s.outlineWidth = 3.0f;
        out.push_back(engine::Sprite::Create(s.Rasterize()));
    }
    return out;
}

// The fixture is initialised before the constructor's body runs, as the objects created there need
// a running engine. The text pointers refer to components of that world and are good for as long
// as it lives.
struct Scene {
    explicit Scene(bool drawn)
        : fixture([&] {
              // The settings are built in a lambda because the fixture takes them at construction,
              // ahead of the body.
              engine::EngineSettings s;
              s.render.offscreen = drawn;
              s.render.sortingLayers = {"Background", "Default", "Foreground"};
              return s;
          }()) {
        auto* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        // Half the height of the view: 19.2 units over 1920 pixels make 100 pixels per unit, and
        // the 1080 pixels of width are 10.8 units. The sprites' ranges, 5.4 and 9.6 to either
        // side, fill just that area.
        cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(9.6f);
        auto pictures = Pictures();
        const char* layers[] = {"Background", "Default", "Foreground"};
        // A fixed seed gives the same layout on each run, so times can be compared between runs.
        engine::RandomGenerator random(5);
        for (int i = 0; i < kSprites; ++i) {
            auto* go = engine::GameObject::Create("Sprite");
            // Braces evaluate their elements from left to right, so x is drawn before y with any
            // compiler. As plain function arguments the order would be open and the layout could
            // differ.
            go->GetTransform()->SetPosition({random.Range(-5.4f, 5.4f), random.Range(-9.6f, 9.6f), 0.0f});
            auto* r = go->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(pictures[static_cast<size_t>(i) % pictures.size()]);
            // The picture index repeats every 12, a multiple of 3, so layer and shape kind go
            // together: circles in Background, boxes in Default, rounded boxes in Foreground.
            r->SetSortingLayerName(layers[i % 3]);
            // Orders are random, so creation order is not drawing order and the sorting has real
            // work; with so few values among 2,000 sprites, many of them tie.
            r->SetSortingOrder(random.Range(0, 10));
        }
        for (int i = 0; i < kTexts; ++i) {
            auto* go = engine::GameObject::Create("Text");
            go->GetTransform()->SetPosition({random.Range(-4.5f, 4.5f), random.Range(-9.0f, 9.0f), 0.0f});
            auto* t = go->AddComponent<engine::TextMesh>();
            // Runs from +0 to +1990, the same strings that BM_PlainSdlCopies renders for its text
            // pictures.
            t->SetText("+" + std::to_string(10 * i));
            t->SetFontSize(40);
            t->SetSortingLayerName("Foreground");
            // Kept for BM_FrameDrawnChangingTexts, which sets new strings on them.
            texts.push_back(t);
        }
        fixture.StepFrame();  // glyphs and device textures made once
    }
    engine::testing::EngineFixture fixture;
    std::vector<engine::TextMesh*> texts;
};

void BM_FrameBuilt(benchmark::State& state) {
    Scene scene(false);
    // Counting starts after the scene is built and stepped once, so set-up allocations are left
    // out.
    bench::AllocationScope allocations;
    for (auto _ : state) scene.fixture.StepFrame();
    allocations.Report(state);
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
}
BENCHMARK(BM_FrameBuilt)->Unit(benchmark::kMillisecond);

void BM_FrameDrawn(benchmark::State& state) {
    Scene scene(true);
    scene.fixture.StepFrame();  // the device textures made
    bench::AllocationScope allocations;
    for (auto _ : state) scene.fixture.StepFrame();
    allocations.Report(state);
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
}
BENCHMARK(BM_FrameDrawn)->Unit(benchmark::kMillisecond);

void BM_FrameDrawnChangingTexts(benchmark::State& state) {
    Scene scene(true);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // A text's number rises by 7 per frame, so its string differs from its last one: the first
        // text shows +7, then +14, and the one after it +8, then +15.
        for (size_t i = 0; i < scene.texts.size(); ++i)
            scene.texts[i]->SetText("+" + std::to_string(frame * 7 + i));
        scene.fixture.StepFrame();
    }
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
}
BENCHMARK(BM_FrameDrawnChangingTexts)->Unit(benchmark::kMillisecond);

// The user interface counterpart of Scene, with the same rule: the fixture is initialised with its
// settings before the body creates any object.
struct CanvasScene {
    static constexpr int kImages = 500;
    static constexpr int kCanvasTexts = 100;

    explicit CanvasScene(bool drawn)
        : fixture([&] {
              engine::EngineSettings s;
              s.render.offscreen = drawn;
              return s;
          }()) {
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        auto pictures = Pictures();
        engine::RandomGenerator random(7);
        // Makes one object under the canvas at a random place and returns it, so that the caller
        // can add the component to show. Images and texts draw from the same generator, so a
        // change in the number of images also moves the texts.
        auto place = [&](const char* name, engine::Vector2 size) {
            auto* go = engine::GameObject::Create(name);
            go->GetTransform()->SetParent(canvas->GetTransform(), false);
            auto* rect = engine::RectTransform::Of(go);
            rect->SetAnchoredPosition({random.Range(-500.0f, 500.0f), random.Range(-900.0f, 900.0f)});
            rect->SetSizeDelta(size);
            return go;
        };
        for (int i = 0; i < kImages; ++i)
            place("Image", {64, 64})
                ->AddComponent<engine::Image>()
                ->SetSprite(pictures[static_cast<size_t>(i) % pictures.size()]);
        for (int i = 0; i < kCanvasTexts; ++i) {
            auto* t = place("Text", {200, 60})->AddComponent<engine::Text>();
            t->SetFontSize(36);
            // The number is wrapped in a bold tag, so the text has markup to handle as well as
            // plain letters; for i = 3 it is a bold +30 followed by coins.
            t->SetText("<b>+" + std::to_string(10 * i) + "</b> coins");
        }
        // Takes the first frame of the new canvas out of the measured time.
        fixture.StepFrame();
    }
    engine::testing::EngineFixture fixture;
};

void BM_CanvasBuilt(benchmark::State& state) {
    CanvasScene scene(false);
    for (auto _ : state) scene.fixture.StepFrame();
    state.SetItemsProcessed(state.iterations() * (CanvasScene::kImages + CanvasScene::kCanvasTexts));
}
BENCHMARK(BM_CanvasBuilt)->Unit(benchmark::kMillisecond);

void BM_CanvasDrawn(benchmark::State& state) {
    CanvasScene scene(true);
    for (auto _ : state) scene.fixture.StepFrame();
    state.SetItemsProcessed(state.iterations() * (CanvasScene::kImages + CanvasScene::kCanvasTexts));
}
BENCHMARK(BM_CanvasDrawn)->Unit(benchmark::kMillisecond);

void BM_PlainSdlCopies(benchmark::State& state) {
    // The software renderer draws into this surface, so it has to outlive the renderer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    // The temporary vector lives until the loop ends. That is long enough, because
    // SDL_UpdateTexture copies the pixels into the texture.
    for (const auto& p : Pictures()) {
        const engine::Texture2D& t = *p->Texture();
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 t.Width(), t.Height());
        // SDL expects the top row first, hence the top-down pixels; the last argument is the
        // length of a row in bytes, at four bytes per pixel.
        SDL_UpdateTexture(texture, nullptr, t.TopDownPixels().data(), t.Width() * 4);
        // Alpha blending mixes a picture with what lies beneath it, so the floor pays for
        // transparency too and not just for plain copies.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures.push_back(texture);
    }
    engine::RandomGenerator random(5);
    std::vector<SDL_Rect> places;
    for (int i = 0; i < kSprites; ++i) {
        // Repeats the size formula of Pictures for picture i % 12 and must change with it. For i =
        // 19 the picture is 7, and 7 % 4 = 3 gives 72.
        int side = 48 + 8 * (i % 12 % 4);
        // Taking the side off the upper bound keeps the whole picture on the screen: with a side
        // of 72, x goes no higher than 1008.
        places.push_back({random.Range(0, 1080 - side), random.Range(0, 1920 - side), side, side});
    }
    // The texts as the engine rasterises them (40 pixels: font size 40 under the scene's camera).
    std::vector<SDL_Texture*> texts;
    std::vector<SDL_Rect> textPlaces;
    for (int i = 0; i < kTexts; ++i) {
        auto run = engine::Font::Default()->RenderRun("+" + std::to_string(10 * i), 40);
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 run->Width(), run->Height());
        SDL_UpdateTexture(texture, nullptr, run->TopDownPixels().data(), run->Width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        texts.push_back(texture);
        // The same bounds as for the sprites, but with the run's own size, since the width depends
        // on the string.
        textPlaces.push_back({random.Range(0, 1080 - run->Width()), random.Range(0, 1920 - run->Height()),
                              run->Width(), run->Height()});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i)
            SDL_RenderCopy(renderer, textures[static_cast<size_t>(i) % textures.size()], nullptr,
                           &places[static_cast<size_t>(i)]);
        // SDL draws in call order, so the texts land on top of the sprites with no sorting.
        for (int i = 0; i < kTexts; ++i)
            SDL_RenderCopy(renderer, texts[static_cast<size_t>(i)], nullptr,
                           &textPlaces[static_cast<size_t>(i)]);
        // SDL may queue draw commands. The flush makes the rasterising happen inside the timed
        // iteration; without it the loop could time little more than the queueing.
        SDL_RenderFlush(renderer);
    }
    state.SetItemsProcessed(state.iterations() * (kSprites + kTexts));
    // Textures go first, because destroying the renderer would free them as well and leave these
    // pointers dangling. The surface goes last, as the renderer draws into it.
    for (SDL_Texture* t : texts) SDL_DestroyTexture(t);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_PlainSdlCopies)->Unit(benchmark::kMillisecond);

// The lambda runs during static initialisation, which registers the targets without a call from
// elsewhere. Benchmarks are named by string, so renaming one means changing its name here too.
const bool kTargets = [] {
    bench::RatioTarget("BM_FrameDrawn", "BM_PlainSdlCopies", 1.1);
    // A steady frame of 2,200 pictures: a handful of allocations at most, none per sprite or text.
    bench::AllocationTarget("BM_FrameDrawn", 10.0);
    // The same limit holds without rasterising: a single allocation per text would already make
    // 200.
    bench::AllocationTarget("BM_FrameBuilt", 10.0);
    return true;
}();

}  // namespace
