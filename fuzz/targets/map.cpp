// A battle map in TMX, beside the packaged maps so that its tileset is found.
#include "Files.h"
#include "scene/TileMap.h"

using namespace kestal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::offer("map/fuzz.tmx", data, size);
    TileMap::create("map/fuzz.tmx");
    Ref::drainPool();
    return 0;
}
