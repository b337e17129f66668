// A map from a TMX file: orthogonal, embedded tilesets, layers in CSV.
#pragma once

#include "render/Pictures.h"
#include "scene/Node.h"

namespace kestal {

class TileMap : public Node {
public:
    /// Null when the file is absent or broken.
    static TileMap* create(const std::string& file) { return make<TileMap>(file); }
    bool init(const std::string& file);

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    bool read(const std::string& file);

    struct Tile {
        Texture* tileset;  ///< held by `tilesets`
        Rect source;
        Rect place;
    };
    std::vector<Handle<Texture>> tilesets;
    std::vector<Tile> tiles;
};

}  // namespace kestal
