/*
 * Holds an image's pixels in memory and makes them on demand. Every read or write goes through
 * Pixels(), which calls MakePixels() while made_ is false, so a maker runs on first use and is
 * then dropped. Storage runs from the top row down while callers count y from the bottom; Index()
 * converts between the two.
 */
#include "platform/engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture2D::Texture2D(int width, int height) : Texture2D(width, height, nullptr) {}

Texture2D::Texture2D(int width, int height, PixelMaker make)
    : width_(width), height_(height), id_(g_nextTextureId.fetch_add(1)) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw lang::ArgumentOutOfRangeException("width", "Texture2D: each side must be 1 to 8192 pixels.");
    if (!make) {
        // No maker means the pixels exist at once; made_ keeps its default of true, so
        // MakePixels() is never reached.
        pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
        return;
    }
    maker_ = std::move(make);
    made_.store(false, std::memory_order_release);
}

// Reading other.Pixels() makes the source's pixels if they were still pending, so the copy needs
// no maker. It takes a fresh id, and its version starts again at 1.
Texture2D::Texture2D(const Texture2D& other)
    : width_(other.width_),
      height_(other.height_),
      pixels_(other.Pixels()),
      name_(other.name_),
      filterMode_(other.filterMode_),
      id_(g_nextTextureId.fetch_add(1)) {}

void Texture2D::MakePixels() const {
    std::lock_guard lock(makeMutex_);
    // Another thread may have made the pixels while this one waited for the lock.
    if (made_.load(std::memory_order_relaxed)) return;
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    pixels_.assign(count, Color32(0, 0, 0, 0));
    std::string error;
    const bool made = maker_(pixels_, error);
    if (!made || pixels_.size() != count) {
        // A maker may have written part of them, or resized them before it failed.
        pixels_.assign(count, Color32(0, 0, 0, 0));
        lang::Log::Error("render", "Texture '" + name_ + "': " +
                                       (made ? "its pixels came in the wrong size"
                                             : "cannot make its pixels (" + error + ")") +
                                       "; it stays transparent.");
    }
    maker_ = nullptr;  // frees what the maker held (a path, a shape)
    // Set last: the release pairs with the acquire in Pixels(), so a thread that sees true also
    // sees the finished pixels.
    made_.store(true, std::memory_order_release);
}

void Texture2D::SetFilterMode(FilterMode mode) {
    if (mode == filterMode_) return;
    filterMode_ = mode;
    ++version_;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // For a 4-wide image, x = -2 reads column 0 and x = 9 reads column 3.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return Pixels()[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, const Color32& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Pixels()[Index(x, y)] = c;
}

void Texture2D::Fill(const Color32& c) {
    std::vector<Color32>& pixels = Pixels();
    std::fill(pixels.begin(), pixels.end(), c);
}

void DescribeType(lang::TypeBuilder<Texture2D>& t) {
    t.Named("Engine.Texture2D");
}

void DescribeType(lang::TypeBuilder<FilterMode>& t) {
    t.Named("Engine.FilterMode").Value("Point", FilterMode::Point).Value("Bilinear", FilterMode::Bilinear);
}

}  // namespace engine
