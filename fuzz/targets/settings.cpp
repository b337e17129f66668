// The settings file as another program or a broken disk may have left it. What is read must survive being written.
#include "storage/Settings.h"
#include "Files.h"
#include "base/MainThread.h"

using namespace kestal;

namespace {

const std::filesystem::path first = fuzz::downloads() / "first", second = fuzz::downloads() / "second";

/// The store reads the file again whenever the data folder changes.
void readFrom(const std::filesystem::path& folder) {
    files::setUp(KESTAL_RESOURCES, second);
    settings::getString("");
    files::setUp(KESTAL_RESOURCES, folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(first);
    std::ofstream(first / "settings.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), size);
    readFrom(first);
    const std::string account = settings::getString("account");
    settings::setBool("music", !settings::getBool("music"));
    mainThread::runPosted();

    readFrom(first);
    if (settings::getString("account") != account) {
        std::fprintf(stderr, "a stored text changed on its way through the file\n");
        std::abort();
    }
    return 0;
}
