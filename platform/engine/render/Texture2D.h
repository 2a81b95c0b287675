#pragma once
// An image in memory: RGBA, 8 bits a channel, straight (not premultiplied) alpha. Pixel (0, 0) is the
// bottom-left corner, as texture coordinates and screen points count. Sprites, text runs and screenshots are
// textures; the backends upload one to the device the first time it is drawn and again after Apply().
// A texture may be made with its size only and its pixels made when first read or written (a picture file
// decoded, a shape rasterised): a run that draws nothing never holds them.
// Main thread, or one thread at a time.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"

namespace engine {

enum class FilterMode {
    Point,     ///< nearest texel: hard pixels
    Bilinear,  ///< blended between texels
};

class Texture2D {
  public:
    /// Fills the pixels (rows from the top, Width() x Height(), transparent when called); false with `error`
    /// set when it cannot.
    using PixelMaker = std::function<bool(std::vector<Color32>& topDown, std::string& error)>;

    /// Transparent black. Throws ArgumentOutOfRangeException for a side below 1 or above kMaxSide.
    Texture2D(int width, int height);
    /// The pixels come from `make` when first read or written. A maker that fails leaves them transparent
    /// and logs why once (category "render"); a null maker gives the transparent texture at once.
    Texture2D(int width, int height, PixelMaker make);
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D&) = delete;

    static constexpr int kMaxSide = 8192;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    FilterMode GetFilterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);

    /// Pixels outside the image read as the nearest edge pixel.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }
    /// Pixels outside the image are ignored. Call Apply() when done so backends upload the change.
    void SetPixel(int x, int y, const Color32& c);
    /// Every pixel set to c.
    void Fill(const Color32& c);
    /// Marks the pixels as changed.
    void Apply() { ++version_; }

    /// Rows from the top of the image down, each Width() pixels: the order of image files and devices.
    const std::vector<Color32>& TopDownPixels() const { return Pixels(); }
    std::vector<Color32>& TopDownPixels() { return Pixels(); }
    /// False while a maker's pixels have not been asked for yet.
    bool PixelsMade() const { return made_.load(std::memory_order_acquire); }

    /// Unique in the process; a backend's cache key.
    uint64_t Id() const { return id_; }
    /// Goes up with every Apply() and filter change.
    uint32_t Version() const { return version_; }

  private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    std::vector<Color32>& Pixels() const {
        if (!made_.load(std::memory_order_acquire)) MakePixels();
        return pixels_;
    }
    void MakePixels() const;

    int width_;
    int height_;
    mutable std::vector<Color32> pixels_;
    mutable PixelMaker maker_;
    mutable std::mutex makeMutex_;  ///< readers on two threads make the pixels once
    mutable std::atomic<bool> made_{true};
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    uint64_t id_;
    uint32_t version_ = 1;
};

/// "Engine.Texture2D" (an asset: no fields), "Engine.FilterMode".
void DescribeType(lang::TypeBuilder<Texture2D>& t);
void DescribeType(lang::TypeBuilder<FilterMode>& t);

}  // namespace engine
