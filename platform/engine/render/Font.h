#pragma once
// A TrueType font (SDL2_ttf) at any pixel size: measures text and rasterises runs of one line into
// textures of white glyphs whose alpha is the coverage, so any colour can tint them. Runs are cached
// (least recently used go first). Main thread only (the font library is not thread-safe).
//
// The default font is DejaVu Sans from the fonts-dejavu-core package unless the settings name another
// file (RenderSettings::fontPath). A font file that cannot be opened is logged once; its runs are null and
// its measures zero, so text is missing but nothing else breaks.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Texture2D.h"

struct _TTF_Font;

namespace engine {

/// Flag set.
enum class FontStyle : uint8_t {
    Normal = 0,
    Bold = 1,    ///< emboldened outlines
    Italic = 2,  ///< slanted
    BoldAndItalic = 3,
};

class Font {
  public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMaxPixelSize = 512;
    /// Runs kept before the least recently used are dropped.
    static constexpr size_t kRunCacheSize = 2048;

    /// Opens nothing yet; sizes are opened on first use. `script` is the ISO 15924 code of the script its
    /// text is shaped for ("Deva" reorders and joins Devanagari); empty: the library's default shaping.
    explicit Font(std::string path, std::string script = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The font of RenderSettings::fontPath (set by the engine), made on first use.
    static std::shared_ptr<Font> Default();
    static void SetDefaultPath(std::string path);

    const std::string& Path() const { return path_; }
    const std::string& Script() const { return script_; }
    /// False once the file failed to open.
    bool IsValid();

    /// Pixel sizes are clamped into 1..kMaxPixelSize.
    /// Distance from one baseline to the next.
    int LineHeight(int pixelSize);
    /// Height above the baseline.
    int Ascent(int pixelSize);
    /// Size in pixels of one line of UTF-8 text (width, line height); zero width for empty text.
    Vector2 Measure(std::string_view text, int pixelSize, FontStyle style = FontStyle::Normal);
    /// One line of text as white glyphs; null for empty text or an unusable font. The size is measured now,
    /// the glyphs drawn when the pixels are first read (a run outliving its font then stays transparent).
    std::shared_ptr<Texture2D> RenderRun(std::string_view text, int pixelSize,
                                         FontStyle style = FontStyle::Normal);

    size_t CachedRuns() const { return runs_.size(); }

  private:
    _TTF_Font* Open(int pixelSize, FontStyle style);

    struct RunKey {
        int size;
        FontStyle style;
        std::string text;
        bool operator==(const RunKey&) const = default;
    };
    struct RunKeyHash {
        size_t operator()(const RunKey& k) const;
    };
    using Lru = std::list<std::pair<RunKey, std::shared_ptr<Texture2D>>>;
    /// The open sizes; runs not drawn yet hold it weakly, so they never draw with a closed font.
    struct Faces;

    std::string path_;
    std::string script_;
    bool failed_ = false;
    std::shared_ptr<Faces> faces_;
    Lru lru_;
    std::unordered_map<RunKey, Lru::iterator, RunKeyHash> runs_;
};

void DescribeType(lang::TypeBuilder<FontStyle>& t);

}  // namespace engine
