#include "scene/TileMap.h"

#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "base/Log.h"
#include "render/Canvas.h"
#include "storage/Files.h"

namespace kestal {

bool TileMap::init(const std::string& file) {
    if (read(file)) return true;
    log::missing("the map \"{}\" is absent or broken", file);
    return false;
}

bool TileMap::read(const std::string& file) {
    const auto content = files::read(file);
    pugi::xml_document document;
    if (!content || !document.load_buffer(content->data(), content->size())) return false;

    const auto number = [](pugi::xml_node node, const char* name) {
        constexpr int largest = 16384;
        return std::clamp(node.attribute(name).as_int(), 0, largest);
    };
    const auto map = document.child("map"), set = map.child("tileset");
    const int columns = number(map, "width"), rows = number(map, "height"), setColumns = number(set, "columns");
    const Size cell(number(map, "tilewidth"), number(map, "tileheight"));
    const Size cut(number(set, "tilewidth"), number(set, "tileheight"));
    const float margin = number(set, "margin"), spacing = number(set, "spacing");
    const int firstId = set.attribute("firstgid").as_int(1);
    if (columns == 0 || rows == 0 || setColumns == 0 || cell.width == 0 || cell.height == 0 || firstId < 1)
        return false;

    tileset = pictures::texture(
        (std::filesystem::path(file).parent_path() / set.child("image").attribute("source").value()).string());
    if (!tileset) return false;
    setSize({cell.width * columns, cell.height * rows});

    for (const auto layer : map.children("layer")) {
        std::istringstream ids(layer.child("data").text().get());
        char comma = 0;
        for (int place = 0; place < columns * rows; ++place, ids >> comma) {
            int id = 0;
            if (!(ids >> id)) return false;
            if (id < firstId) continue;
            const int index = id - firstId;
            tiles.push_back({{{margin + (cut.width + spacing) * (index % setColumns),
                               margin + (cut.height + spacing) * (index / setColumns)},
                              cut},
                             {{cell.width * (place % columns), cell.height * (rows - 1 - place / columns)}, cell}});
        }
    }
    return true;
}

void TileMap::draw(Canvas& canvas, const DrawState& state) const {
    for (const auto& tile : tiles) canvas.drawPicture(*tileset, tile.source, tile.place, state.transform, state.tint);
}

}  // namespace kestal
