#include "home/furniture/FurnitureLayout.h"

#include "engine/core/Resources.h"
#include "foundation/debug/NumberText.h"

namespace Tansy {

namespace {
std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

// Lines split at "\n", "\r" or "\r\n".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            // Without this skip, "\r\n" would end two lines and yield an extra empty one.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // Keeps a last line that has no line break after it; text that ends in a break adds nothing
    // here.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool ParseInt(const std::string& s, int& out) {
    // Trimming lets a line such as "1: 250, 130" carry blanks around its numbers.
    return ParseExactNumber(Trim(s), out);
}
}  // namespace

bool MapGenericFurniture::SetPrefab(const std::string& path) {
    // Checked before anything is destroyed, so a path without a template leaves the present child
    // in place and the caller can fall back to a picture.
    if (!engine::Templates::Load(path)) return false;
    if (transform()->childCount() > 0) engine::Destroy(transform()->children().front()->gameObject());
    return engine::Templates::Instantiate(path, transform()) != nullptr;
}

void MapGenericFurniture::SetSprite(const std::string& path) {
    if (!sprite) sprite = GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!sprite) {
        engine::Log::Warning("{} has no sprite to show {} on", gameObject()->name, path);
        return;
    }
    sprite->sprite = engine::Sprite::Load(path);
}

void IPlaceFurniture::Start() {
    for (int i = 0; i < static_cast<int>(rooms.size()); ++i) {
        const std::string room = RoomName(i);
        engine::Log::Info("Loading: {}", room);
        auto coords = engine::Resources::LoadText(kImageRoot + room + "/coords");
        if (!coords) {
            engine::Log::Warning("No coord file in {}", room);
            continue;
        }
        engine::Log::Info("Placing furniture in {}", room);
        PlaceRoom(i, *coords);
    }
}

void IPlaceFurniture::PlaceRoom(int index, const std::string& coords) {
    MapGenericFurniture* current = nullptr;
    for (const std::string& line : Lines(coords)) {
        if (Trim(line).empty()) continue;
        // The untrimmed line is tested, since Trim would remove the tab that marks a coordinate
        // line. The blank check above ensures there is a first character to read.
        if (line.front() != '\t') {
            // When Spawn fails, current becomes null, so the coordinate lines that follow are
            // skipped instead of moving the piece before.
            current = Spawn(index, Trim(line));
            continue;
        }
        if (!current) {
            engine::Log::Warning("Furniture Object not initialized!");
            continue;
        }
        Move(*current, Trim(line));
    }
}

MapGenericFurniture* IPlaceFurniture::Spawn(int index, const std::string& name) {
    auto* room = index < static_cast<int>(rooms.size()) ? rooms[index].Get() : nullptr;
    if (!room) {
        engine::Log::Warning("{}: {} has no room object", gameObject()->name, RoomName(index));
        return nullptr;
    }
    engine::GameObject* go = engine::Templates::Instantiate(furniturePrefab, room);
    auto* piece = go ? go->GetComponent<MapGenericFurniture>() : nullptr;
    if (!piece) {
        engine::Log::Error("{}: the stand-in template {} has no MapGenericFurniture", gameObject()->name,
                           furniturePrefab);
        if (go) engine::Destroy(go);
        return nullptr;
    }
    go->name = name;
    // A name used again, even in another room, takes over this entry; the earlier piece stays in
    // the scene but can no longer be found by name here.
    furniture[name] = piece;
    // Set before the picture is chosen because the version is part of its path, as in
    // "Images/Furniture/room_0/bed/1", and Move compares against it later.
    piece->currentVersion = 1;
    const std::string room_name = RoomName(index);
    if (!piece->SetPrefab(kTemplateRoot + room_name + "/" + name))
        piece->SetSprite(kImageRoot + room_name + "/" + name + "/" + std::to_string(piece->currentVersion));
    return piece;
}

void IPlaceFurniture::Move(MapGenericFurniture& piece, const std::string& line) const {
    // "<version>:<x>,<y>"
    const auto colon = line.find(':');
    const auto comma = line.find(',');
    int version = 0, x = 0, y = 0;
    // For "1:250,130" the colon is at 1 and the comma at 5, so the pieces are "1", "250" and
    // "130". A comma before the colon is refused first, as the middle length would otherwise
    // underflow.
    if (colon == std::string::npos || comma == std::string::npos || comma < colon ||
        !ParseInt(line.substr(0, colon), version) || !ParseInt(line.substr(colon + 1, comma - colon - 1), x) ||
        !ParseInt(line.substr(comma + 1), y)) {
        engine::Log::Warning("{}: a coordinate line that does not read version:x,y: \"{}\"", piece.gameObject()->name,
                             line);
        return;
    }
    // Lines for other versions are normal and pass without a warning. An offset of zero or less
    // stops here, before it is used as a divisor.
    if (version != piece.currentVersion || coordOffset <= 0) return;
    // Whole world units: the file's pixels are rounded down to the grid of coordOffset.
    auto& p = piece.transform()->localPosition;
    // Integer division drops the remainder: at offset 100, 250,130 moves the piece 2 right and 1
    // down. The move is added to the template's own position rather than replacing it.
    p.x += static_cast<float>(x / coordOffset);
    p.y -= static_cast<float>(y / coordOffset);
}

}  // namespace Tansy
