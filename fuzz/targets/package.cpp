// An update package as a server hands it over: any bytes, installed into a folder of its own.
#include "net/Package.h"
#include "Files.h"

using namespace kestal;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("KESTAL_FUZZ_LOG")) log::divert([](log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto root = fuzz::downloads(), archive = root / "package.zip", work = root / "work", folder = root / "files";
    std::filesystem::remove_all(work);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(folder);
    std::ofstream(archive, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    installPackage({.archive = archive, .workFolder = work, .folder = folder, .version = "1.2.0"});
    // Whatever the package said, nothing may land outside the folder.
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const auto name = entry.path().filename();
        if (name != "package.zip" && name != "work" && name != "files") {
            std::fprintf(stderr, "the package wrote %s outside its folder\n", entry.path().c_str());
            std::abort();
        }
    }
    return 0;
}
