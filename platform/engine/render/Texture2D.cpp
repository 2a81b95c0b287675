#include "platform/engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>

#include "platform/lang/Exceptions.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture2D::Texture2D(int width, int height)
    : width_(width), height_(height), id_(g_nextTextureId.fetch_add(1)) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw lang::ArgumentOutOfRangeException("width", "Texture2D: each side must be 1 to 8192 pixels.");
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
}

Texture2D::Texture2D(const Texture2D& other)
    : width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      name_(other.name_),
      filterMode_(other.filterMode_),
      id_(g_nextTextureId.fetch_add(1)) {}

void Texture2D::SetFilterMode(FilterMode mode) {
    if (mode == filterMode_) return;
    filterMode_ = mode;
    ++version_;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, const Color32& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = c;
}

void Texture2D::Fill(const Color32& c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void DescribeType(lang::TypeBuilder<Texture2D>& t) {
    t.Named("Engine.Texture2D");
}

void DescribeType(lang::TypeBuilder<FilterMode>& t) {
    t.Named("Engine.FilterMode").Value("Point", FilterMode::Point).Value("Bilinear", FilterMode::Bilinear);
}

}  // namespace engine
