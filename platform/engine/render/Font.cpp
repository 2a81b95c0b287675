/*
 * Opens a font file once per pixel size and style, measures text with it and hands out cached
 * textures of single lines. Requests for metrics or new runs go through Open, which finds or
 * creates the face and remembers a failure for the life of the Font. RenderRun measures at once
 * but leaves drawing to a callback in the texture, which holds the faces weakly. A list in order
 * of use and a map into that list form the cache and must change together.
 */
#include "platform/engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <map>

#include "platform/engine/sdl/SdlSurfaces.h"
#include "platform/lang/Log.h"
#include "platform/lang/Type.h"

namespace engine {
namespace {

constexpr const char* kCategory = "render";

struct DefaultFont {
    std::string path = Font::kDefaultPath;
    std::shared_ptr<Font> font;
};

DefaultFont& DefaultState() {
    static DefaultFont state;
    return state;
}

int ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, Font::kMaxPixelSize);
}

}  // namespace

// Sole owner of the opened faces. They are closed only here, so a raw face pointer stays good as
// long as this object lives.
struct Font::Faces {
    std::map<int, TTF_Font*> sizes;  ///< by pixel size and style
    ~Faces() {
        for (auto& [key, font] : sizes) TTF_CloseFont(font);
    }
};

Font::Font(std::string path, std::string script)
    : path_(std::move(path)), script_(std::move(script)), faces_(std::make_shared<Faces>()) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    DefaultFont& d = DefaultState();
    if (!d.font) d.font = std::make_shared<Font>(d.path);
    return d.font;
}

void Font::SetDefaultPath(std::string path) {
    DefaultFont& d = DefaultState();
    if (d.path == path) return;
    d.path = std::move(path);
    // Drops only this reference: whoever holds the old font keeps using it, and the next Default()
    // makes one for the new path. An unchanged path returns earlier, which keeps the font and its
    // cached runs.
    d.font.reset();
}

size_t Font::RunKeyHash::operator()(const RunKey& k) const {
    return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.size) * 1315423911u) ^
           (static_cast<size_t>(k.style) << 20);
}

_TTF_Font* Font::Open(int pixelSize, FontStyle style) {
    // One failure stops later attempts at any size, so the error is logged once. Runs already
    // cached are still served, because RenderRun looks there first.
    if (failed_) return nullptr;
    // The style takes the low two bits, so pairs cannot collide: size 16 with BoldAndItalic is 67,
    // size 17 with Normal is 68.
    int key = pixelSize * 4 + static_cast<int>(style);
    if (auto it = faces_->sizes.find(key); it != faces_->sizes.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        lang::Log::Error(kCategory, std::string("Font: the font library could not start: ") + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!font) {
        lang::Log::Error(kCategory,
                         "Font: cannot open '" + path_ + "'; text is not drawn: " + TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    int s = TTF_STYLE_NORMAL;
    if ((static_cast<int>(style) & static_cast<int>(FontStyle::Bold)) != 0) s |= TTF_STYLE_BOLD;
    if ((static_cast<int>(style) & static_cast<int>(FontStyle::Italic)) != 0) s |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, s);
    // A script that cannot be set is only a warning; the face is still kept and used.
    if (!script_.empty() && TTF_SetFontScriptName(font, script_.c_str()) != 0)
        lang::Log::Warning(kCategory, "Font: '" + path_ + "' cannot shape the script '" + script_ + "'");
    faces_->sizes.emplace(key, font);
    return font;
}

bool Font::IsValid() {
    return Open(16, FontStyle::Normal) != nullptr;
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* f = Open(ClampSize(pixelSize), FontStyle::Normal);
    return f ? TTF_FontLineSkip(f) : 0;
}

int Font::Ascent(int pixelSize) {
    TTF_Font* f = Open(ClampSize(pixelSize), FontStyle::Normal);
    return f ? TTF_FontAscent(f) : 0;
}

Vector2 Font::Measure(std::string_view text, int pixelSize, FontStyle style) {
    TTF_Font* f = Open(ClampSize(pixelSize), style);
    if (!f) return {};
    float line = static_cast<float>(TTF_FontLineSkip(f));
    if (text.empty()) return {0.0f, line};
    int w = 0, h = 0;
    // The library needs a terminated string, which a string_view does not promise.
    std::string s(text);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return {0.0f, line};
    return {static_cast<float>(w), line};
}

std::shared_ptr<Texture2D> Font::RenderRun(std::string_view text, int pixelSize, FontStyle style) {
    if (text.empty()) return nullptr;
    // Keyed by the clamped size, so requests for 600 and 512 pixels share one run.
    RunKey key{ClampSize(pixelSize), style, std::string(text)};
    if (auto it = runs_.find(key); it != runs_.end()) {
        // Splicing moves the node to the front without invalidating the iterator that runs_ holds
        // to it.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->second;
    }
    TTF_Font* f = Open(key.size, style);
    if (!f) return nullptr;
    int width = 0, height = 0;
    if (TTF_SizeUTF8(f, key.text.c_str(), &width, &height) != 0 || width < 1 || height < 1 ||
        width > Texture2D::kMaxSide || height > Texture2D::kMaxSide)
        return nullptr;
    // The library renders exactly the size it measures; the glyphs wait until something reads them.
    auto texture = std::make_shared<Texture2D>(
        width, height,
        [faces = std::weak_ptr<Faces>(faces_), f, text = key.text, width, height](
            std::vector<Color32>& pixels, std::string& error) {
            // The lock keeps the faces open for the whole callback; without it, f could point at a
            // closed face.
            auto open = faces.lock();
            if (!open) {
                error = "its font was closed";
                return false;
            }
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) {
                error = TTF_GetError();
                return false;
            }
            bool ok = detail::CopySurfacePixels(glyphs, width, height, pixels, error);
            SDL_FreeSurface(glyphs);
            return ok;
        });
    texture->SetName(key.text);
    lru_.emplace_front(key, texture);
    runs_.emplace(std::move(key), lru_.begin());
    if (lru_.size() > kRunCacheSize) {
        // The map entry goes first because its key is read from the list node that pop_back
        // destroys. A caller still holding the evicted texture keeps it alive.
        runs_.erase(lru_.back().first);
        lru_.pop_back();
    }
    return texture;
}

void DescribeType(lang::TypeBuilder<FontStyle>& t) {
    // Flags combine bitwise: BoldAndItalic (3) is Bold (1) with Italic (2), and Open tests each
    // bit separately.
    t.Named("Engine.FontStyle")
        .Value("Normal", FontStyle::Normal)
        .Value("Bold", FontStyle::Bold)
        .Value("Italic", FontStyle::Italic)
        .Value("BoldAndItalic", FontStyle::BoldAndItalic)
        .Flags();
}

}  // namespace engine
