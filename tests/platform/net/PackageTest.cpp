// Installing a package when the process may be killed at any moment: the next start finds the old files whole or
// the new ones whole, and the stored version says which.
#include "net/Package.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "net/Updater.h"
#include "platform/ServiceTest.h"
#include "storage/Settings.h"
#include "support/Zip.h"

namespace kestal {
namespace {

namespace fs = std::filesystem;
using Files = std::map<fs::path, std::string>;

class Package : public test::ServiceTest {
protected:
    /// Every regular file below the folder, by its place there.
    static Files filesIn(const fs::path& folder) {
        Files found;
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
            if (entry.is_regular_file()) found[fs::relative(entry, folder)] = files::readPath(entry).value();
        }
        return found;
    }

    static Files overlaid(Files under, const Files& over) {
        for (const auto& [place, content] : over) under[place] = content;
        return under;
    }

    void installed(const Files& content) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::remove_all(workFolder, ignored);
        for (const auto& [place, text] : content) {
            fs::create_directories((folder / place).parent_path());
            files::replace(folder / place, text);
        }
        settings::erase("packageVersion");
        settings::flush();
    }

    static std::string zipOf(const Files& content) {
        std::vector<test::ZipEntry> entries;
        for (const auto& [place, text] : content) entries.push_back({place.string(), text});
        return test::zipOf(entries);
    }

    PackageInstall installOf(const std::string& archive, const std::string& version) const {
        fs::create_directories(workFolder);
        files::replace(workFolder / "package.zip", archive);
        return {.archive = workFolder / "package.zip", .workFolder = workFolder, .folder = folder, .version = version};
    }

    /// Installs in a child process, which is killed at that step; false when it ended otherwise.
    [[nodiscard]] static bool killedAt(PackageInstall install, std::int64_t step) {
        install.onStep = [step](std::int64_t done, std::int64_t) {
            if (done == step) kill(getpid(), SIGKILL);
        };
        const pid_t child = fork();
        if (child == 0) _exit(installPackage(install) ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    const fs::path folder = data / "tmpdir";
    const fs::path workFolder = data / "tmpdir.update";
    const Files old{{"a.txt", "old a"}, {"b.txt", "old b"}, {"ui/c.png", "old c"}};
    const Files first{{"b.txt", "new b"}, {"ui/c.png", "new c"}, {"ui/d.png", "new d"}, {"sound/e.mp3", "new e"}};
    const Files second{{"a.txt", "newest a"}, {"ui/d.png", "newest d"}};
};

TEST_F(Package, KilledAtAnyStepItIsFoundOldOrNewWholeAndTheVersionSaysWhich) {
    // Each file is unpacked, then the package is committed, then each file is renamed into place.
    const std::int64_t unpacked = std::ssize(first), steps = 2 * unpacked + 1;
    std::int64_t counted = 0;
    installed(old);
    auto counting = installOf(zipOf(first), "1.2.0");
    counting.onStep = [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, steps);
        counted = done;
    };
    ASSERT_TRUE(installPackage(counting));
    ASSERT_EQ(counted, steps);

    for (std::int64_t step = 1; step <= steps; ++step) {
        SCOPED_TRACE(fmt::format("killed at step {} of {}", step, steps));
        const bool committed = step > unpacked;
        const auto expected = committed ? overlaid(old, first) : old;

        // The next start.
        installed(old);
        ASSERT_TRUE(killedAt(installOf(zipOf(first), "1.2.0"), step));
        PackageUpdater::settle(folder);
        EXPECT_EQ(filesIn(folder), expected);
        EXPECT_EQ(PackageUpdater::storedVersion(), committed ? "1.2.0" : "");
        EXPECT_FALSE(fs::exists(workFolder));

        // The next install in the same run, as when the killed one's report never came.
        installed(old);
        ASSERT_TRUE(killedAt(installOf(zipOf(first), "1.2.0"), step));
        ASSERT_TRUE(clearWorkFolder(workFolder, folder));
        ASSERT_TRUE(installPackage(installOf(zipOf(second), "1.3.0")));
        PackageUpdater::settle(folder);
        EXPECT_EQ(filesIn(folder), overlaid(expected, second));
        EXPECT_EQ(PackageUpdater::storedVersion(), "1.3.0");
        EXPECT_FALSE(fs::exists(workFolder));
    }
}

}  // namespace
}  // namespace kestal
