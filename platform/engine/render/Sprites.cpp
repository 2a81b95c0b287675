/*
 * Makes sprites from PNG files, JSON descriptions or both, and keeps the results by path in one
 * cache shared by the whole process. Load looks in the cache, then picks the files: a JSON goes
 * through FromJson, which takes its texture from the PNG or rasterises a SpriteShape, and a lone
 * PNG goes through LoadPng. Parsing helpers return false with a message, which travels up to Load
 * and is logged there once. PNG pixels are usually decoded later than the sprite is made, so the
 * file is opened a second time.
 */
#include "platform/engine/render/Sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/engine/render/SpriteShape.h"
#include "platform/engine/sdl/SdlSurfaces.h"
#include "platform/lang/Log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "render";
using Json = nlohmann::json;

// The mutex guards both root and sprites. Load holds it while it reads files, so two threads
// asking for one path load it once, and others wait meanwhile. It is not recursive: code that runs
// under Load must not call back into a method that locks it.
struct Cache {
    std::mutex mutex;
    std::filesystem::path root = "assets";
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;  ///< null: failed, already logged
};

// A local static is built on first use, and the language makes that safe between threads, so
// sprites may be loaded during the start-up of other globals.
Cache& State() {
    static Cache cache;
    return cache;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes out once the whole colour has parsed, so a failure leaves the caller's colour as it was.
// Array components are taken as they are, without clamping to 0..1.
bool ParseColor(const Json& j, Color& out, std::string& error) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            uint8_t bytes[4] = {0, 0, 0, 255};
            bool ok = true;
            // Takes the digits in pairs: "#FF8000" gives 255, 128, 0 and keeps the preset alpha of
            // 255. The length check above guarantees that s[i + 1] exists.
            for (size_t i = 1, b = 0; i < s.size(); i += 2, ++b) {
                int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
                if (hi < 0 || lo < 0)
                    ok = false;
                else
                    bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
            }
            if (ok) {
                out = Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
                return true;
            }
        }
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {0, 0, 0, 1};
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number())
                ok = false;
            else
                c[i] = j[i].get<float>();
        }
        if (ok) {
            out = Color(c[0], c[1], c[2], c[3]);
            return true;
        }
    }
    error = "a colour is \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], not " + j.dump();
    return false;
}

// A missing key is a success that leaves out untouched, so callers put the default there first. A
// key that is present with null or a string is an error.
bool ReadNumber(const Json& doc, const char* key, float& out, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    out = it->get<float>();
    return true;
}

// Follows the same rule for missing keys as ReadNumber. The numbers before a bad entry have
// already been stored when this returns false, so the caller must give up rather than use them.
bool ReadVector(const Json& doc, const char* key, float* out, size_t count, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array() || it->size() != count) {
        error = std::string("\"") + key + "\" must be a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) {
            error = std::string("\"") + key + "\" must be a list of " + std::to_string(count) + " numbers";
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// Fills in a shape that starts with its defaults. It checks types and the size; the number of
// polygon points and the sign of the radius and outline width are left to Rasterize, which
// FromJson calls next.
bool ParseShape(const Json& doc, SpriteShape& shape, std::string& error) {
    // find, not [], throughout: [] on a const document is undefined for a missing key.
    auto kindIt = doc.find("shape");
    if (kindIt == doc.end() || !kindIt->is_string()) {
        error = "\"shape\" must be one of circle, box, roundedBox, polygon";
        return false;
    }
    const std::string& k = kindIt->get_ref<const std::string&>();
    if (k == "circle")
        shape.kind = SpriteShapeKind::Circle;
    else if (k == "box")
        shape.kind = SpriteShapeKind::Box;
    else if (k == "roundedBox")
        shape.kind = SpriteShapeKind::RoundedBox;
    else if (k == "polygon")
        shape.kind = SpriteShapeKind::Polygon;
    else {
        error = "unknown shape '" + k + "' (circle, box, roundedBox, polygon)";
        return false;
    }
    float width = static_cast<float>(shape.width), height = static_cast<float>(shape.height);
    if (shape.kind == SpriteShapeKind::Circle && doc.contains("radius") && !doc.contains("width")) {
        float r = 0.0f;
        if (!ReadNumber(doc, "radius", r, error)) return false;
        // Rounded up to whole pixels: a radius of 10.2 asks for an image 21 pixels a side. A
        // "height" in the document still replaces this one below.
        width = height = std::ceil(2.0f * r);
    }
    if (!ReadNumber(doc, "width", width, error) || !ReadNumber(doc, "height", height, error)) return false;
    // Checked while still float, because converting a value outside int's range is undefined.
    // Written as a negated range so that NaN is refused as well. Afterwards fractions are dropped:
    // 64.9 becomes 64.
    if (!(width >= 1.0f && width <= 4096.0f && height >= 1.0f && height <= 4096.0f)) {
        error = "the size must be 1 to 4096 pixels a side";
        return false;
    }
    shape.width = static_cast<int>(width);
    shape.height = static_cast<int>(height);
    if (shape.kind == SpriteShapeKind::RoundedBox && !ReadNumber(doc, "radius", shape.radius, error))
        return false;
    if (shape.kind == SpriteShapeKind::Polygon) {
        auto pts = doc.find("points");
        if (pts == doc.end() || !pts->is_array()) {
            error = "a polygon needs \"points\": [[x, y], ...]";
            return false;
        }
        for (const Json& p : *pts) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                error = "each polygon point is [x, y]";
                return false;
            }
            shape.points.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
    }
    // Three cases: no key keeps the default white, null removes the fill, and anything else must
    // be a colour.
    if (auto it = doc.find("fill"); it != doc.end()) {
        if (it->is_null())
            shape.fill.reset();
        else {
            Color c;
            if (!ParseColor(*it, c, error)) return false;
            shape.fill = c;
        }
    }
    if (auto it = doc.find("outline"); it != doc.end()) {
        if (!it->is_object()) {
            error = "\"outline\" is {\"color\": ..., \"width\": pixels}";
            return false;
        }
        // An outline given without a width is one pixel wide, since the shape's own default of 0
        // would draw nothing.
        shape.outlineWidth = 1.0f;
        if (!ReadNumber(*it, "width", shape.outlineWidth, error)) return false;
        if (auto c = it->find("color"); c != it->end() && !ParseColor(*c, shape.outlineColor, error))
            return false;
    }
    return true;
}

// ok tells whether the file could be opened. An empty file counts as opened and gives an empty
// text, which FromJson then refuses as not being a JSON object.
std::string ReadFile(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A PNG file's size from its header (the signature, then IHDR's width and height, big-endian), so its
// pixels can wait until something reads them. False for anything else, which is decoded at once.
bool PngSize(const std::filesystem::path& file, int& width, int& height) {
    static constexpr unsigned char kHead[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // The 16 fixed bytes, then four each for width and height; a shorter file fails the read
    // below.
    unsigned char b[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(b), sizeof b) || std::memcmp(b, kHead, sizeof kHead) != 0)
        return false;
    auto word = [&](int at) {
        // Widened to 32 bits before shifting, since a byte of 128 or more shifted by 24 would not
        // fit a signed int. Bytes 0, 0, 1, 44 make 256 + 44 = 300.
        return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
               uint32_t{b[at + 3]};
    };
    const uint32_t w = word(16), h = word(20);
    const auto max = static_cast<uint32_t>(Texture2D::kMaxSide);
    if (w < 1 || h < 1 || w > max || h > max) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The caller owns the surface returned and must free it with SDL_FreeSurface; null means error has
// been set.
SDL_Surface* ReadImage(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) error = std::string("cannot read the image: ") + IMG_GetError();
    return loaded;
}

}  // namespace

void Sprites::SetAssetsRoot(std::filesystem::path root) {
    Cache& c = State();
    std::lock_guard lock(c.mutex);
    // Setting the same root again keeps the cache. With a new root the keys, which are relative to
    // it, would name different files, so the sprites and remembered failures go.
    if (c.root == root) return;
    c.root = std::move(root);
    c.sprites.clear();
}

std::filesystem::path Sprites::AssetsRoot() {
    Cache& c = State();
    std::lock_guard lock(c.mutex);
    // The copy is made before the lock is released, so a concurrent SetAssetsRoot cannot change it
    // halfway.
    return c.root;
}

std::shared_ptr<Texture2D> Sprites::LoadPng(const std::filesystem::path& file, std::string* error) {
    int width = 0, height = 0;
    if (PngSize(file, width, height)) {
        // The callback outlives this call, so it holds its own copies of the path and size. The
        // file must still be there when the pixels are first read; a failure at that point is
        // reported through why, as this function has long returned its texture.
        auto texture = std::make_shared<Texture2D>(
            width, height, [file, width, height](std::vector<Color32>& pixels, std::string& why) {
                SDL_Surface* loaded = ReadImage(file, why);
                if (!loaded) return false;
                bool ok = detail::CopySurfacePixels(loaded, width, height, pixels, why);
                SDL_FreeSurface(loaded);
                return ok;
            });
        texture->SetName(file.stem().string());
        return texture;
    }
    // Reached when the header is not one PngSize accepts: the image is decoded now, because its
    // size is not known without that. The local string lets ReadImage write a message even if the
    // caller passed no error.
    std::string why;
    SDL_Surface* loaded = ReadImage(file, why);
    if (!loaded) {
        if (error) *error = why;
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture = detail::TextureFromSurface(loaded, error);
    SDL_FreeSurface(loaded);
    if (texture) texture->SetName(file.stem().string());
    return texture;
}

std::shared_ptr<Texture2D> Sprites::DecodeImage(std::string_view bytes, std::string* error) {
    // The stream reads the caller's bytes in place, without a copy; they need to last only until
    // decoding ends, before this returns. The 1 passed to IMG_Load_RW makes it close the stream,
    // on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!loaded) {
        if (error) *error = std::string("cannot read the image: ") + IMG_GetError();
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture = detail::TextureFromSurface(loaded, error);
    SDL_FreeSurface(loaded);
    return texture;
}

bool Sprites::SavePng(const Texture2D& texture, const std::filesystem::path& file, std::string* error) {
    // SDL only reads the pixels while saving.
    void* pixels = const_cast<Color32*>(texture.TopDownPixels().data());
    // The surface borrows the texture's pixels rather than copying them, so freeing it leaves them
    // alone. The rows are tightly packed, four bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.Width(), texture.Height(), 32,
                                                              texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    std::error_code ec;
    // A failure here is not reported by itself: saving into the missing directory then fails and
    // supplies the message.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

std::shared_ptr<Sprite> Sprites::FromJson(std::string_view text, std::string_view name, std::string* errorOut,
                                          const std::filesystem::path& pngFile) {
    std::string error;
    auto fail = [&]() {
        if (errorOut) *errorOut = error;
        return std::shared_ptr<Sprite>();
    };
    // The last argument turns exceptions off, so malformed text gives a discarded value, tested
    // next.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return fail();
    }
    std::shared_ptr<Texture2D> texture;
    std::error_code ec;
    // An existing PNG wins: "shape" is then not even read, though the settings below still apply.
    // A PNG that cannot be loaded is an error and does not fall back to the shape.
    if (!pngFile.empty() && std::filesystem::exists(pngFile, ec)) {
        texture = LoadPng(pngFile, &error);
        if (!texture) return fail();
    } else {
        SpriteShape shape;
        if (!doc.contains("shape")) {
            error = "no \"shape\" and no PNG beside it";
            return fail();
        }
        if (!ParseShape(doc, shape, error)) return fail();
        texture = shape.Rasterize(&error);
        if (!texture) return fail();
    }
    texture->SetName(std::string(name));
    float pixelsPerUnit = 100.0f, pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
    if (!ReadNumber(doc, "pixelsPerUnit", pixelsPerUnit, error) ||
        !ReadVector(doc, "pivot", pivot, 2, error) || !ReadVector(doc, "border", border, 4, error))
        return fail();
    // Negated so that NaN is refused along with zero and negative values.
    if (!(pixelsPerUnit > 0.0f)) {
        error = "\"pixelsPerUnit\" must be above 0";
        return fail();
    }
    if (auto it = doc.find("filterMode"); it != doc.end()) {
        if (*it == "Point")
            texture->SetFilterMode(FilterMode::Point);
        else if (*it == "Bilinear")
            texture->SetFilterMode(FilterMode::Bilinear);
        else {
            error = "\"filterMode\" is Point or Bilinear";
            return fail();
        }
    }
    SpriteBorder b{border[0], border[1], border[2], border[3]};
    float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // Opposite borders may meet but not overlap: in an image 32 pixels wide, left 20 and right 12
    // fit, while left 20 and right 13 do not.
    if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0 || b.left + b.right > w ||
        b.bottom + b.top > h) {
        error = "\"border\" does not fit inside the image";
        return fail();
    }
    auto sprite = Sprite::Create(texture, {pivot[0], pivot[1]}, pixelsPerUnit, b);
    sprite->SetName(std::string(name));
    return sprite;
}

std::shared_ptr<Sprite> Sprites::Load(std::string_view path) {
    Cache& c = State();
    std::lock_guard lock(c.mutex);
    std::string key(path);
    // A null found here is a remembered failure; returning it avoids reading the files and logging
    // again.
    if (auto it = c.sprites.find(key); it != c.sprites.end()) return it->second;

    std::filesystem::path base = c.root / key;
    std::filesystem::path png = base, json = base;
    // Appended rather than set with replace_extension, which would cut a dotted name: "Coin.v2"
    // becomes "Coin.v2.png", not "Coin.png".
    png += ".png";
    json += ".json";
    std::string name = std::filesystem::path(key).filename().string();
    std::string error;
    std::shared_ptr<Sprite> sprite;
    std::error_code ec;
    // The JSON is looked for first because it carries the settings and FromJson finds the PNG
    // itself. A PNG alone gets Sprite::Create's defaults.
    if (std::filesystem::exists(json, ec)) {
        bool ok = false;
        std::string text = ReadFile(json, ok);
        if (!ok)
            error = "cannot read " + json.filename().string();
        else
            sprite = FromJson(text, name, &error, png);
    } else if (std::filesystem::exists(png, ec)) {
        if (auto texture = LoadPng(png, &error)) {
            texture->SetName(name);
            sprite = Sprite::Create(texture);
            sprite->SetName(name);
        }
    } else {
        error = "neither " + png.filename().string() + " nor " + json.filename().string() + " exists";
    }
    if (!sprite) lang::Log::Error(kCategory, "Sprites: cannot load '" + key + "': " + error);
    // Failures are stored as null too. The key is moved away here, so the log line above has to
    // come first.
    c.sprites.emplace(std::move(key), sprite);
    return sprite;
}

void Sprites::ClearCache() {
    Cache& c = State();
    std::lock_guard lock(c.mutex);
    c.sprites.clear();
}

// Counts sprites that loaded; remembered failures are skipped.
size_t Sprites::CachedCount() {
    Cache& c = State();
    std::lock_guard lock(c.mutex);
    size_t n = 0;
    for (auto& [k, v] : c.sprites)
        if (v) ++n;
    return n;
}

}  // namespace engine
