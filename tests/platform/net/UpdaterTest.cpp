// The package updater against a real server on loopback, with good packages and with hostile ones.
#include "net/Updater.h"

#include <fstream>
#include <future>

#include "platform/ServiceTest.h"
#include "support/LoopbackServer.h"
#include "support/Zip.h"

namespace kestal {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using httplib::Request, httplib::Response;
using test::zipOf;
using Error = PackageUpdater::Error;

// Runs a PackageUpdater against an HTTP server in the same process and checks what remains on
// disk, in the stored version and in the list of endings. A test sets `package`, and start() hands
// the updater two addresses, one that echoes the version asked for and one that serves those
// bytes. update() starts a run the same way and then pumps the main loop until a callback has
// recorded an ending. A success is recorded as an empty optional and a failure as its error, so
// one list tells both and its length counts the finished runs.
class Updater : public test::ServiceTest {
protected:
    Updater() {
        fs::create_directories(folder / "ui");
        files::replace(folder / "game.db", "old");
        // The test chooses the offered version through the address: `is=1.2.0` is answered with
        // "1.2.0" and a line end. The updater has to drop that line end, as the stored version is
        // compared without it.
        server.Get("/version", [](const Request& request, Response& response) {
            response.body = request.get_param_value("is") + "\r\n";
        });
        // Reads `package` when a request comes, so a test may assign other bytes between two runs.
        server.Get("/package", [this](const Request&, Response& response) { response.body = package; });
    }

    void start(const std::string& version, const std::string& packagePath = "/package") {
        updater->start(server.url("/version?is=" + version), server.url(packagePath));
    }

    /// The error that a whole run ends in; none after a success.
    std::optional<Error> update(const std::string& version, const std::string& packagePath = "/package") {
        // Emptied first, so that the element read below belongs to this run; at() throws if the
        // wait ended without one.
        endings.clear();
        start(version, packagePath);
        EXPECT_TRUE(runUntil([&] { return !endings.empty(); }));
        return endings.at(0);
    }

    /// Every file of the test, wherever it landed, with its content.
    std::map<fs::path, std::string> allFiles() const {
        std::map<fs::path, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
            // A link to a folder counts as a folder here and the walk does not descend through it,
            // so `way-out` adds nothing to the listing.
            if (!entry.is_directory()) found[entry] = files::readPath(entry).value_or("unreadable");
        }
        return found;
    }

    const fs::path folder = data / "downloads";
    std::string package = zipOf({{"game.db", "new"}});
    std::vector<int> percents;
    std::vector<std::optional<Error>> endings;
    std::function<void()> afterSuccess = [] {};
    test::LoopbackServer<> server;
    // Declared last and so destroyed first, while the server and the vectors that its callbacks
    // write to still exist. The optional lets a test destroy it early.
    std::optional<PackageUpdater> updater{
        std::in_place, folder, std::chrono::seconds(8),
        PackageUpdater::Callbacks{.onProgress = [this](int percent) { percents.push_back(percent); },
                                  .onSuccess =
                                      [this] {
                                          // Recorded before afterSuccess runs, which may count the
                                          // endings and may destroy the updater that is making
                                          // this call.
                                          endings.emplace_back();
                                          afterSuccess();
                                      },
                                  .onError = [this](Error error) { endings.emplace_back(error); }}};
};

TEST_F(Updater, InstallsBesideOpenFilesAndThenStoresTheVersion) {
    const std::string picture(300'000, 'p');
    package = zipOf({{"game.db", "new"}, {"sound/", "", S_IFDIR}, {"ui/新/a.png", picture, S_IFREG, ZIP_CM_STORE}});
    // Stays open across the install and must still read "old" below. That holds when the new file
    // is renamed over the name; writing into the existing file would change what this stream sees.
    std::ifstream openDatabase(folder / "game.db");

    EXPECT_EQ(update("1.2.0"), std::nullopt);
    EXPECT_THAT(allFiles(), UnorderedElementsAre(Pair(folder / "game.db", "new"), Pair(folder / "ui/新/a.png", picture),
                                                 Pair(data / "settings.json", HasSubstr("1.2.0"))));
    EXPECT_EQ(*std::istream_iterator<std::string>(openDatabase), "old");
    ASSERT_GT(percents.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.back(), 100);

    // The same version is refused while it is stored; once forgotten, the identical package
    // installs again.
    EXPECT_EQ(update("1.2.0"), Error::noNewVersion);
    PackageUpdater::forgetVersion();
    EXPECT_EQ(update("1.2.0"), std::nullopt);
}

TEST_F(Updater, TheBarMovesOnWhileThePackageIsUnpacked) {
    std::vector<test::ZipEntry> entries;
    for (int file = 0; file < 40; ++file) entries.push_back({"ui/" + std::to_string(file) + ".png", "p"});
    package = zipOf(entries);
    EXPECT_EQ(update("1.2.0"), std::nullopt);
    // So small a download moves the bar once or twice; each file unpacked and each renamed moves it too.
    EXPECT_GE(percents.size(), 20u);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(Updater, ACallbackMayRestartOrDestroyIt) {
    // The first success leaves one ending and starts 1.3.0 from inside the callback; the second
    // leaves two and destroys the updater from there.
    afterSuccess = [&] { endings.size() == 1 ? start("1.3.0") : updater.reset(); };
    start("1.2.0");
    ASSERT_TRUE(runUntil([&] { return !updater; }));
    EXPECT_EQ(PackageUpdater::storedVersion(), "1.3.0");
}

TEST_F(Updater, ABadPackageChangesNoFile) {
    const test::ZipEntry good{"game.db", "new"};
    // Stored uncompressed, so that "intact" can be found in the archive's bytes. Changed to
    // "Xntact", it no longer matches its checksum.
    const auto whole = zipOf({good, {"b.txt", "intact", S_IFREG, ZIP_CM_STORE}});
    fs::create_directory_symlink(packaged, folder / "way-out");
    // Where `good` is used it comes first, so an updater that installed entries as it met them
    // would leave "new" in game.db and fail the comparison.
    const std::pair<const char*, std::string> cases[] = {
        {"parent folder", zipOf({good, {"ui/../../escaped", "x"}})},
        {"absolute", zipOf({good, {root / "escaped", "x"}})},
        {"link", zipOf({good, {"link", packaged, S_IFLNK}})},
        {"through an installed link", zipOf({good, {"way-out/escaped", "x"}})},
        {"file over a folder", zipOf({good, {"ui", "x"}})},
        {"file and folder of one name", zipOf({good, {"x", "x"}, {"x/y", "y"}})},
        {"name too long", zipOf({good, {"new/" + std::string(300, 'n'), "x"}})},
        {"bomb", zipOf({good, {"zeros", std::string(24 << 20, '\0')}})},
        {"corrupt", std::string(whole).replace(whole.find("intact"), 1, "X")},
        {"cut short", whole.substr(0, whole.size() - 30)},
        {"no archive", "<html>"},
        {"empty", ""},
    };
    const auto before = allFiles();
    for (const auto& [what, bytes] : cases) {
        package = bytes;
        EXPECT_EQ(update("1.2.0"), Error::badPackage) << what;
        EXPECT_EQ(allFiles(), before) << what;
        EXPECT_EQ(PackageUpdater::storedVersion(), "") << what;
    }
}

TEST_F(Updater, AFailedDownloadChangesNoFile) {
    server.Get("/dropped", [this](const Request&, Response& response) {
        // Announces one byte more than it sends and then gives up, so the body ends before its
        // stated length.
        response.set_content_provider(package.size() + 1, "application/zip",
                                      [this](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(package.data(), package.size());
                                          return false;
                                      });
    });
    const auto before = allFiles();
    EXPECT_EQ(update("1.2.0", "/absent"), Error::network);
    EXPECT_EQ(update("1.2.0", "/dropped"), Error::network);
    EXPECT_EQ(update(""), Error::network);
    EXPECT_EQ(update("%3Chtml%3E"), Error::network);
    EXPECT_EQ(allFiles(), before);
}

TEST_F(Updater, DestroyingItWaitsForNoServerAndReportsNothing) {
    std::atomic<bool> stalling = false;
    std::promise<void> release;
    // Blocks until the test releases it. If destroying the updater waited for this answer, the
    // release would come only after the 30 seconds had run out, and the expectation would fail.
    server.Get("/stall", [&, released = release.get_future().share()](const Request&, Response&) {
        stalling = true;
        EXPECT_EQ(released.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    });
    const auto before = allFiles();
    start("1.2.0", "/stall");
    ASSERT_TRUE(runUntil([&] { return stalling.load(); }));
    updater.reset();
    release.set_value();

    // Runs what may have been posted to the main thread, so that a late report would show up in
    // `endings` now.
    mainThread::runPosted();
    EXPECT_THAT(endings, IsEmpty());
    EXPECT_EQ(allFiles(), before);
}

}  // namespace
}  // namespace kestal
