// The time to install an update of many small files on the disk that holds the data folder, from the downloaded
// archive to the last file in place. What is unpacked reaches the disk with one sync for the whole package.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "net/Package.h"
#include "support/TempFolder.h"
#include "support/Zip.h"

namespace kestal {
namespace {

namespace fs = std::filesystem;

constexpr int smallFileBytes = 1024;
constexpr int foldersOfFiles = 100;

void installSmallFiles(benchmark::State& state) {
    std::vector<test::ZipEntry> entries;
    for (int file = 0; file < state.range(0); ++file) {
        entries.push_back({fmt::format("ui/{}/{}.png", file % foldersOfFiles, file),
                           std::string(smallFileBytes, static_cast<char>('a' + file % 26)) + std::to_string(file)});
    }
    const auto archive = test::zipOf(entries);
    const test::TempFolder root;
    const PackageInstall install{.archive = root / "tmpdir.update/package.zip",
                                 .workFolder = root / "tmpdir.update",
                                 .folder = root / "tmpdir",
                                 .version = "1.2.0"};
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(install.folder);
        fs::remove_all(install.workFolder);
        fs::create_directories(install.folder);
        fs::create_directories(install.workFolder);
        files::replace(install.archive, archive);
        // What the last round left to write is not this round's.
        sync();
        state.ResumeTiming();
        if (!installPackage(install)) state.SkipWithError("the package was not installed");
    }
}

BENCHMARK(installSmallFiles)->Arg(20'000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kestal
