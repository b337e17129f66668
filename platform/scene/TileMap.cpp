/*
 * Turns a map file into one flat list of tiles, each with the part of a picture it shows and its
 * place in the node. All parsing happens once, in `init`; drawing just walks the list. Layers are
 * appended in the order of the file, so a later one is painted over an earlier one.
 */
#include "scene/TileMap.h"

#include <algorithm>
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

    // An absent attribute reads as 0 and a negative one is raised to 0, so the size check below
    // also rejects a file without a map element. The cap keeps columns * rows within 2^28, which
    // an int can hold.
    const auto number = [](pugi::xml_node node, const char* name) {
        constexpr int largest = 16384;
        return std::clamp(node.attribute(name).as_int(), 0, largest);
    };
    const auto map = document.child("map");
    const int columns = number(map, "width"), rows = number(map, "height");
    const Size cell(number(map, "tilewidth"), number(map, "tileheight"));
    if (columns == 0 || rows == 0 || cell.width == 0 || cell.height == 0) return false;

    // Each tileset's tiles run from its first id to the next one's.
    struct Set {
        int firstId = 1, columns = 0;
        Size cut;
        float margin = 0, spacing = 0;
        Texture* picture = nullptr;
    };
    std::vector<Set> sets;
    for (const auto set : map.children("tileset")) {
        const Set read{
            set.attribute("firstgid").as_int(1),
            number(set, "columns"),
            Size(number(set, "tilewidth"), number(set, "tileheight")),
            static_cast<float>(number(set, "margin")),
            static_cast<float>(number(set, "spacing")),
            pictures::texture(
                (std::filesystem::path(file).parent_path() / set.child("image").attribute("source").value()).string())};
        if (read.columns == 0 || read.firstId < 1 || !read.picture) return false;
        // The ids must rise strictly, because the binary search below relies on sorted sets.
        if (!sets.empty() && read.firstId <= sets.back().firstId) return false;
        // The tiles keep bare pointers to the picture; this handle is what holds it.
        tilesets.emplace_back(read.picture);
        sets.push_back(read);
    }
    if (sets.empty()) return false;
    setSize({cell.width * columns, cell.height * rows});

    for (const auto layer : map.children("layer")) {
        std::istringstream ids(layer.child("data").text().get());
        char comma = 0;
        // The comma is read in the loop's step, so the missing one after the last id does no harm.
        // Too few ids, or one too large for an int, fail the whole map.
        for (int place = 0; place < columns * rows; ++place, ids >> comma) {
            int id = 0;
            if (!(ids >> id)) return false;
            // Such an id, 0 included, leaves its cell empty. Skipping it also guarantees that the
            // search below has a set to step back to.
            if (id < sets.front().firstId) continue;
            // With sets starting at 1 and 65, id 70 belongs to the second and has index 5. If that
            // set has 4 columns, this is column 1 of row 1.
            const Set& set = *std::prev(std::ranges::upper_bound(sets, id, {}, &Set::firstId));
            const int index = id - set.firstId;
            // The file counts rows from the top, the node from the bottom: in a map of 10 columns
            // and 5 rows, place 23 is column 3 of row 2, and lies 5 - 1 - 2 = 2 cells up.
            tiles.push_back({set.picture,
                             {{set.margin + (set.cut.width + set.spacing) * (index % set.columns),
                               set.margin + (set.cut.height + set.spacing) * (index / set.columns)},
                              set.cut},
                             {{cell.width * (place % columns), cell.height * (rows - 1 - place / columns)}, cell}});
        }
    }
    return true;
}

void TileMap::draw(Canvas& canvas, const DrawState& state) const {
    for (const auto& tile : tiles)
        canvas.drawPicture(*tile.tileset, tile.source, tile.place, state.transform, state.tint);
}

}  // namespace kestal
