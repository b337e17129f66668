// A frame list: the names and places of the pictures on a sheet.
#include "Files.h"
#include "render/Pictures.h"

using namespace kestal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pictures::forgetAll();
    fuzz::offer("fuzz.plist", data, size);
    pictures::addFrames("fuzz.plist");
    Ref::drainPool();
    return 0;
}
