/*
 * Keeps the lists of enabled cameras, renderers, masks and draw sources, and turns them once per
 * frame into a RenderFrame that a backend draws. The lists hold plain pointers, so whatever is
 * added must be removed before it is destroyed. Render builds the frame in three steps: close the
 * holes in the renderer list, sort the cameras, then let renderers and sources fill one pass per
 * camera and the overlay. The frame stays in place afterwards, which is how a screenshot can draw
 * it again through a second backend. One instance at a time is reachable through Current.
 */
#include "platform/engine/render/RenderSystem.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/device/IHostWindow.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/null/NullRenderBackend.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/IDrawSource.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/engine/render/SpriteMask.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/engine/sdl/SdlRenderBackend.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/TypeRegistry.h"

namespace engine {
namespace {

constexpr const char* kCategory = "render";
RenderSystem* g_current = nullptr;

// Tests the bit of the object's layer: with layer 5, a mask of 32 shifted right by 5 gives 1, so
// the object is drawn. The cast to unsigned makes the shift fill with zeros when the mask is
// negative, as with all bits set.
bool InMask(int mask, const Component& c) {
    int layer = c.GetGameObject()->Layer();
    return (static_cast<unsigned>(mask) >> layer & 1u) != 0;
}

// Reports an exception instead of passing it on, so one failing source does not keep the sources
// after it, or the rest of the frame, from being drawn.
template <class F>
void GuardSource(F&& draw) {
    try {
        draw();
    } catch (...) {
        World::ReportFailure(nullptr, "A draw source", std::current_exception());
    }
}

}  // namespace

RenderSystem::RenderSystem(const RenderSettings& settings, bool headless, std::string assetsRoot)
    : settings_(settings) {
    // Thrown before g_current is set. A constructor that throws runs no destructor, so the
    // existing instance stays current.
    if (g_current) throw lang::InvalidOperationException("RenderSystem: one exists already.");
    RegisterTypes();
    SortingLayer::Configure(settings_.sortingLayers);
    Font::SetDefaultPath(settings_.fontPath);
    Sprites::SetAssetsRoot(std::move(assetsRoot));
    if (headless && settings_.offscreen) backend_ = SdlRenderBackend::Offscreen();
    // Also covers an offscreen backend that came back null. The other methods call backend_
    // without checking it, so it must hold an object from here on.
    if (!backend_) backend_ = std::make_unique<NullRenderBackend>();
    g_current = this;
}

RenderSystem::~RenderSystem() {
    frame_ = {};
    backend_.reset();
    screenshotBackend_.reset();
    if (g_current == this) g_current = nullptr;
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

void RenderSystem::RegisterTypes() {
    lang::TypeRegistry::Register<Camera, Renderer, SpriteRenderer, SpriteMask, LineRenderer, TrailRenderer,
                                 MeshFilter, MeshRenderer, ParticleSystem, TextMesh, Material, Sprite,
                                 Texture2D, Mesh>();
}

void RenderSystem::AttachWindow(IHostWindow& window) {
    // A window that offers no backend leaves the present one in use.
    if (auto b = window.CreateRenderBackend()) backend_ = std::move(b);
}

void RenderSystem::ReleaseBackend() {
    // Replaced rather than reset, because Render goes on calling backend_.
    backend_ = std::make_unique<NullRenderBackend>();
    screenshotBackend_.reset();
}

const char* RenderSystem::BackendName() const {
    return backend_->Name();
}

std::vector<Camera*> RenderSystem::Cameras() const {
    return cameras_;
}

void RenderSystem::AddSource(IDrawSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void RenderSystem::RemoveSource(IDrawSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void RenderSystem::AddCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) != cameras_.end()) return;
    // Numbers rise and are not reused, so a camera that is disabled and enabled again goes behind
    // the others of its depth.
    camera.enableSequence_ = ++cameraSequence_;
    cameras_.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}

void RenderSystem::AddRenderer(Renderer& renderer) {
    // renderSlot_ is the renderer's index in renderers_, negative while it is not listed. It makes
    // a second add harmless and lets removal skip the search.
    if (renderer.renderSlot_ >= 0) return;
    renderer.renderSlot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&renderer);
}

void RenderSystem::RemoveRenderer(Renderer& renderer) {
    if (renderer.renderSlot_ < 0) return;
    // Leaves a hole instead of erasing, since erasing would shift the later renderers away from
    // their stored slots and upset a BuildFrame loop in progress.
    renderers_[static_cast<size_t>(renderer.renderSlot_)] = nullptr;
    renderer.renderSlot_ = -1;
    ++rendererHoles_;
}

void RenderSystem::AddMask(SpriteMask& mask) {
    if (std::find(masks_.begin(), masks_.end(), &mask) == masks_.end()) masks_.push_back(&mask);
}

void RenderSystem::RemoveMask(SpriteMask& mask) {
    masks_.erase(std::remove(masks_.begin(), masks_.end(), &mask), masks_.end());
}

size_t RenderSystem::RendererCount() const {
    return renderers_.size() - rendererHoles_;
}

// Moves the renderers forward over the holes, keeping their order: [A, null, B] becomes [A, B] and
// B's slot changes from 2 to 1. The write index never passes the read position, so no entry is
// lost. Must not run while renderers draw.
void RenderSystem::Compact() {
    if (rendererHoles_ == 0) return;
    size_t out = 0;
    for (Renderer* r : renderers_) {
        if (!r) continue;
        r->renderSlot_ = static_cast<int>(out);
        renderers_[out++] = r;
    }
    renderers_.resize(out);
    rendererHoles_ = 0;
}

void RenderSystem::BuildFrame() {
    Compact();
    frame_.Reset(Screen::Width(), Screen::Height());
    frame_.background = settings_.background;
    // Cameras by depth; equal depths in the order they were enabled.
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth() : a->enableSequence_ < b->enableSequence_;
    });
    for (Camera* camera : cameras_) {
        Rect viewport = camera->PixelRect();
        if (viewport.width <= 0.0f || viewport.height <= 0.0f) continue;
        // Valid only until the next AddPass, which may grow the vector and move the passes.
        DrawPass& pass = frame_.AddPass();
        pass.viewport = viewport;
        pass.camera = camera->GetInstanceID();
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) pass.clearColor = camera->BackgroundColor();
        // Projecting the origin and the two unit points gives the mapping for ToScreen. If they
        // land on (540, 960), (640, 960) and (540, 1060), the axes are (100, 0) and (0, 100), and
        // the point (2, 1) maps to (740, 1060).
        Vector3 o = camera->WorldToScreenPoint(Vector3::zero);
        Vector3 x = camera->WorldToScreenPoint(Vector3::right), y = camera->WorldToScreenPoint(Vector3::up);
        pass.origin = {o.x, o.y};
        pass.axisX = {x.x - o.x, x.y - o.y};
        pass.axisY = {y.x - o.x, y.y - o.y};

        cameraMasks_.clear();
        for (SpriteMask* m : masks_)
            if (InMask(camera->CullingMask(), *m)) cameraMasks_.push_back(m);
        DrawContext context;
        context.camera = camera;
        context.list = &pass.list;
        context.view = camera->ViewBounds();
        context.pixelsPerUnit = camera->PixelsPerUnit();
        context.cameraPosition = camera->GetTransform()->Position();
        context.masks = cameraMasks_;
        // By index: a renderer disabled meanwhile leaves a hole, one enabled meanwhile waits a frame.
        for (size_t i = 0, n = renderers_.size(); i < n; ++i) {
            Renderer* r = renderers_[i];
            if (!r || !InMask(camera->CullingMask(), *r)) continue;
            World::Guard(*r, "Drawing", [&] { r->Draw(context); });
        }
        sourceScratch_.assign(sources_.begin(), sources_.end());  // a source may go while it draws
        for (IDrawSource* source : sourceScratch_) GuardSource([&] { source->DrawForCamera(context); });
        pass.list.Sort();
    }
    // Added last and without a clear colour, so it lies over the cameras' pictures. It exists even
    // when no camera draws.
    DrawPass& overlay = frame_.AddPass();
    overlay.viewport = Rect(0.0f, 0.0f, static_cast<float>(frame_.width), static_cast<float>(frame_.height));
    sourceScratch_.assign(sources_.begin(), sources_.end());
    for (IDrawSource* source : sourceScratch_) GuardSource([&] { source->DrawOverlay(overlay.list); });
    overlay.list.Sort();
}

void RenderSystem::Render() {
    // Raised before building, so code that draws reads the number of the frame being built; the
    // first is 1.
    ++frameNumber_;
    BuildFrame();
    backend_->Draw(frame_);
}

std::shared_ptr<Texture2D> RenderSystem::CaptureScreen() {
    // A backend that can return its own pixels saves drawing the frame a second time.
    if (auto image = backend_->ReadPixels()) return image;
    if (!screenshotBackend_) screenshotBackend_ = SdlRenderBackend::Offscreen();
    if (!screenshotBackend_) return nullptr;
    // Before the first Render the frame has no size. Reset gives it the screen's size and no
    // passes, leaving just the background to draw.
    if (frame_.width < 1) frame_.Reset(Screen::Width(), Screen::Height());
    screenshotBackend_->Draw(frame_);
    auto image = screenshotBackend_->ReadPixels();
    if (!image) {
        lang::Log::Error(kCategory, "Screenshot: no image could be made of the frame.");
        // Dropped so that the next capture starts with a new backend.
        screenshotBackend_.reset();
    }
    return image;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
    std::shared_ptr<Texture2D> image = CaptureScreen();
    if (!image) return false;
    std::string error;
    if (!Sprites::SavePng(*image, file, &error)) {
        lang::Log::Error(kCategory, "Screenshot: cannot write '" + file.string() + "': " + error);
        return false;
    }
    lang::Log::Info(kCategory, "Screenshot written to " + file.string());
    return true;
}

}  // namespace engine
