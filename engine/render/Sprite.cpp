/*
 * Builds sprites from an image and its optional JSON sidecar, and finds them again by game path.
 * Load and LoadSheet both go through LoadSheetData, which fills one cached Sheet for each
 * resources root and path. Create and Grid work from a texture already in hand and bypass that
 * cache. Sprites share their data through a pointer to const, so copying one is cheap and clearing
 * the cache leaves those in use intact.
 */
#include "engine/render/Sprite.h"

#include <charconv>
#include <filesystem>
#include <unordered_map>

#include "engine/core/JsonMember.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {

// The map holds positions in frames, which stay right while the vector grows. When two frames have
// the same name, the later one takes the name and the earlier can still be reached by its number.
struct Sheet {
    std::vector<Sprite> frames;
    std::unordered_map<std::string, size_t> byName;
    Sprite whole;
};

std::unordered_map<std::string, std::shared_ptr<Sheet>>& Sheets() {
    static std::unordered_map<std::string, std::shared_ptr<Sheet>> m;
    return m;
}

Vector2 ReadPivot(const Json& j, Vector2 def) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return {j[0].get<float>(), j[1].get<float>()};
    return def;
}

void ReadBorder(const Json& j, float* out) {
    if (j.is_array() && j.size() == 4)
        for (int i = 0; i < 4; ++i)
            if (j[i].is_number()) out[i] = j[i].get<float>();
}

std::shared_ptr<Sheet> LoadSheetData(const std::string& path) {
    // The root is part of the key, so the same path under another resources root is a separate
    // sheet.
    const std::string key = Paths::ResourcesRoot() + "\n" + path;
    if (auto it = Sheets().find(key); it != Sheets().end()) return it->second;
    auto sheet = std::make_shared<Sheet>();
    // Stored before loading, so a failure is cached too: later calls get the empty sheet without
    // trying the file again until ClearCache.
    Sheets()[key] = sheet;
    Texture texture = Texture::Load(path);
    if (!texture) return sheet;

    const std::string file = std::filesystem::path(path).filename().string();
    // Without a usable sidecar this stays an empty object, and the lookups below fall back to
    // their defaults.
    Json meta = Json::object();
    if (Resources::Resolve(path, {".sprite.json"})) {
        if (auto text = Resources::LoadText(path + ".sprite")) {
            auto parsed = ParseJson(*text);
            if (parsed && parsed->is_object()) {
                meta = std::move(*parsed);
            } else {
                Log::ErrorOnce("sprite-sheet:" + path, "sprite sheet \"" + path + ".sprite.json\" is not a JSON object; using the whole image");
            }
        }
    }
    const std::string where = "sprite sheet \"" + path + ".sprite.json\"";
    const float metaPpu = JsonMember(meta, "pixelsPerUnit", 100.f, where);
    // Sprite::size() divides by this, so zero and negative values are replaced.
    const float ppu = metaPpu > 0 ? metaPpu : 100.f;
    const Vector2 pivot = ReadPivot(meta.value("pivot", Json()), {0.5f, 0.5f});
    // Builds one sprite of this sheet. A frame's path is one that Load can split again, such as
    // "Sprites/Fx/sheet#red", so a sprite written to JSON can be found when read back; the whole
    // image keeps the plain path.
    auto make = [&](Rect rect, Vector2 pv, const std::string& name, const Json* border) {
        auto d = std::make_shared<Sprite::Data>();
        d->texture = texture;
        d->rect = rect;
        d->pivot = pv;
        d->pixelsPerUnit = ppu;
        d->name = name;
        d->path = name == file ? path : path + "#" + name;
        if (border) ReadBorder(*border, d->border);
        return Sprite(std::move(d));
    };
    const Json wholeBorder = meta.value("border", Json());
    sheet->whole = make({0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())}, pivot,
                        file, &wholeBorder);

    if (auto g = meta.find("grid"); g != meta.end() && g->is_object()) {
        int cols = JsonMember(*g, "columns", 1, where), rows = JsonMember(*g, "rows", 1, where);
        // No more columns or rows than pixels, so that the whole-number division below gives cells
        // of at least one pixel.
        if (cols > 0 && rows > 0 && cols <= texture.width() && rows <= texture.height()) {
            // Cells are whole pixels: an image 100 wide in 3 columns gets cells of 33, and the
            // last pixel column belongs to no frame.
            float cw = static_cast<float>(texture.width() / cols), ch = static_cast<float>(texture.height() / rows);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    // Numbered across, then down: with 4 columns, row 1 and column 2 make frame 6.
                    std::string name = file + "_" + std::to_string(r * cols + c);
                    sheet->byName[name] = sheet->frames.size();
                    sheet->frames.push_back(make({c * cw, r * ch, cw, ch}, pivot, name, nullptr));
                }
        } else {
            Log::ErrorOnce("sprite-grid:" + path, "sprite sheet \"" + path + "\" has a bad grid");
        }
    }
    // Listed frames come after the grid's and continue its numbering: after a 4 x 2 grid, the
    // first one without a name ends in "_8". A skipped entry uses up no number, so those after it
    // move down by one.
    if (auto s = meta.find("sprites"); s != meta.end() && s->is_array()) {
        for (auto& e : *s) {
            if (!e.is_object()) continue;
            const Json r = e.value("rect", Json());
            if (!r.is_array() || r.size() != 4 || !r[0].is_number() || !r[1].is_number() || !r[2].is_number() ||
                !r[3].is_number()) {
                Log::ErrorOnce("sprite-rect:" + path, "sprite sheet \"" + path + "\" has a frame without a rect of four numbers");
                continue;
            }
            Rect rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
            // A rect may touch the right and bottom edges but not pass them.
            if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > texture.width() ||
                rect.yMax() > texture.height()) {
                Log::ErrorOnce("sprite-rect:" + path, "sprite sheet \"" + path + "\" has a frame outside the image");
                continue;
            }
            std::string name = JsonMember(e, "name", file + "_" + std::to_string(sheet->frames.size()), where);
            const Json border = e.value("border", Json());
            sheet->byName[name] = sheet->frames.size();
            // A frame without its own pivot takes the sheet's, but the border isn't inherited:
            // without one it stays zero.
            sheet->frames.push_back(make(rect, ReadPivot(e.value("pivot", Json()), pivot), name, &border));
        }
    }
    return sheet;
}

}  // namespace

Sprite Sprite::Load(const std::string& path) {
    auto hash = path.find('#');
    if (hash == std::string::npos) return LoadSheetData(path)->whole;
    const std::string base = path.substr(0, hash), frame = path.substr(hash + 1);
    auto sheet = LoadSheetData(base);
    // Names win over numbers: "#3" is the frame named "3" if there is one, otherwise the fourth
    // frame.
    if (auto it = sheet->byName.find(frame); it != sheet->byName.end()) return sheet->frames[it->second];
    size_t index = 0;
    auto [p, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), index);
    // The whole text must be a number within range, so "3x" doesn't pass for frame 3.
    if (ec == std::errc() && p == frame.data() + frame.size() && index < sheet->frames.size())
        return sheet->frames[index];
    // Silent when the image itself didn't load, since the frame's name isn't the trouble then.
    if (sheet->whole) Log::ErrorOnce("sprite-frame:" + path, "sprite sheet \"" + base + "\" has no frame \"" + frame + "\"");
    return {};
}

std::vector<Sprite> Sprite::LoadSheet(const std::string& path) {
    auto sheet = LoadSheetData(path);
    if (!sheet->frames.empty()) return sheet->frames;
    if (sheet->whole) return {sheet->whole};
    return {};
}

// A rect without area stands for the whole texture. The path stays empty, so such a sprite is
// written to JSON as null.
Sprite Sprite::Create(const Texture& texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
                      const std::string& name) {
    if (!texture) return {};
    auto d = std::make_shared<Data>();
    d->texture = texture;
    d->rect = rect.width > 0 && rect.height > 0
                  ? rect
                  : Rect{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    d->pivot = pivot;
    d->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    d->name = name;
    return Sprite(std::move(d));
}

std::vector<Sprite> Sprite::Grid(const Texture& texture, int columns, int rows, Vector2 pivot, float ppu) {
    std::vector<Sprite> out;
    if (!texture || columns <= 0 || rows <= 0) return out;
    float cw = static_cast<float>(texture.width() / columns), ch = static_cast<float>(texture.height() / rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) out.push_back(Create(texture, {c * cw, r * ch, cw, ch}, pivot, ppu));
    return out;
}

// Sprites handed out earlier stay valid, but they compare unequal to the same path loaded
// afterwards, because equality is by data pointer.
void Sprite::ClearCache() { Sheets().clear(); }

// The accessors return references, so an empty sprite needs a static object to refer to; the same
// goes for border, name and path below.
const Texture& Sprite::texture() const {
    static const Texture none;
    return data_ ? data_->texture : none;
}
const float* Sprite::border() const {
    static const float none[4] = {0, 0, 0, 0};
    return data_ ? data_->border : none;
}
bool Sprite::hasBorder() const {
    const float* b = border();
    return b[0] > 0 || b[1] > 0 || b[2] > 0 || b[3] > 0;
}
const std::string& Sprite::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}
const std::string& Sprite::path() const {
    static const std::string none;
    return data_ ? data_->path : none;
}

}  // namespace engine
