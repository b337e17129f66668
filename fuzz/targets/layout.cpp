// A layout file as a server's update might bring it.
#include "gui/Layout.h"
#include "Files.h"

using namespace kestal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::offer("fuzz.ExportJson", data, size);
    loadLayout("fuzz.ExportJson");
    Ref::drainPool();
    return 0;
}
