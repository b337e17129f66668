// A picture file, PNG, JPEG or compressed sheet, read for its size and then decoded as drawing it would.
#include "Files.h"
#include "render/Pictures.h"
#include "render/Texture.h"

using namespace kestal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pictures::forgetAll();
    fuzz::offer("fuzz.png", data, size);
    if (Texture* texture = pictures::texture("fuzz.png")) texture->decode();
    Ref::drainPool();
    return 0;
}
