// Which file a name finds, and that no name leads out of the game's folders.
#include <sys/stat.h>

#include "platform/ServiceTest.h"

namespace kestal {
namespace {

using FileLookUp = test::ServiceTest;

TEST_F(FileLookUp, DownloadedFilesWinOverPackagedOnes) {
    files::replace(packaged / "both.txt", "packaged");
    files::replace(packaged / "old.txt", "old");
    files::replace(data / "both.txt", "downloaded");
    // The packaged folder is not listed, yet old.txt is found there: it is the fallback after the
    // search paths.
    files::setSearchPaths({data});

    EXPECT_EQ(files::read("both.txt"), "downloaded");
    EXPECT_EQ(files::read("old.txt"), "old");
    EXPECT_EQ(files::findPackaged("both.txt"), packaged / "both.txt");
    EXPECT_EQ(files::read("none.txt"), std::nullopt);
}

TEST_F(FileLookUp, NoNameLeavesTheSearchPaths) {
    files::replace(root / "secret", "outside");
    files::replace(packaged / "a", "inside");
    // The folder must exist so that "ui/../../secret" is a path that the system could follow to
    // the file outside.
    std::filesystem::create_directory(packaged / "ui");
    files::setSearchPaths({data});

    for (const std::string& name :
         std::vector<std::string>{"../secret", "ui/../../secret", root / "secret", {"a\0.png", 6}, "ui", ""}) {
        // The name with a NUL inside would find the existing file "a" if it were cut there. A
        // folder and an empty name find nothing either.
        EXPECT_EQ(files::find(name), "") << name;
    }
}

TEST_F(FileLookUp, WhatCannotBeReadWholeReadsAsAbsent) {
    files::replace(data / "terabyte.plist", "<plist/>");
    std::filesystem::resize_file(data / "terabyte.plist", std::uintmax_t{1} << 40);  // sparse
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that did not
    // look at the file's kind first would hang here.
    ASSERT_EQ(mkfifo((data / "pipe.plist").c_str(), 0600), 0);
    std::filesystem::create_directory(data / "folder.plist");
    files::replace(data / "small.plist", "<plist/>");

    for (const char* name : {"terabyte.plist", "pipe.plist", "folder.plist", "/dev/zero"}) {
        // Joining with an absolute path yields that path alone, so the last name reads the endless
        // device itself and not something under the data folder.
        EXPECT_EQ(files::readPath(data / name), std::nullopt) << name;
    }
    EXPECT_EQ(files::readPath(data / "small.plist"), "<plist/>");
}

}  // namespace
}  // namespace kestal
