// The stored settings across restarts and over a damaged file.
#include "storage/Settings.h"

#include "platform/ServiceTest.h"

namespace kestal {
namespace {

class StoredSettings : public test::ServiceTest {
protected:
    /// A visit to another data folder makes the settings forget what they hold in memory.
    void restart() {
        files::setUp(packaged, root / "elsewhere");
        // Proves that the old value has left memory, so whatever a test reads after restart()
        // comes from the file.
        EXPECT_EQ(settings::getString("name"), "");
        files::setUp(packaged, data);
    }
};

TEST_F(StoredSettings, SurviveARestart) {
    // The length is given because the text contains a NUL: two quotes, six bytes for the two
    // characters, then backslash, newline, NUL and 0xFF make 12. The last byte is not valid UTF-8
    // and must survive as well.
    const std::string awkward("\"赵云\"\\\n\0\xff", 12);
    settings::setString("name", awkward);
    settings::setBool("1.2.0", true);
    settings::setString("gone", "soon");
    settings::erase("gone");
    settings::flush();
    restart();

    EXPECT_EQ(settings::getString("name"), awkward);
    EXPECT_TRUE(settings::getBool("1.2.0"));
    EXPECT_EQ(settings::getString("gone"), "");
    // A key read as the other type gives that type's empty value, false or "", and not a
    // conversion.
    EXPECT_FALSE(settings::getBool("name"));
    EXPECT_EQ(settings::getString("1.2.0"), "");
}

TEST_F(StoredSettings, AreWrittenByTheNextFrameWithoutAFlush) {
    settings::setString("name", "kept");
    // Stands in for the next frame: the change has posted its own write.
    mainThread::runPosted();
    restart();
    EXPECT_EQ(settings::getString("name"), "kept");
}

TEST_F(StoredSettings, ACorruptFileReadsAsEmptyAndIsMended) {
    // In turn a cut object, an array in place of an object, an empty file, a value of the wrong
    // type, and nesting deep enough to exhaust the stack of a parser that recurses without a
    // limit.
    for (const std::string& content : std::vector<std::string>{R"({"name": "cut", "sou)", "[1]", "", R"({"name": 7})",
                                                               std::string(1'000'000, '[')}) {
        files::replace(data / "settings.json", content);
        restart();
        EXPECT_EQ(settings::getString("name"), "");
    }
    settings::setString("name", "new");
    settings::flush();
    restart();
    EXPECT_EQ(settings::getString("name"), "new");
}

TEST_F(StoredSettings, AreWrittenOnlyWhenOneChanged) {
    const std::string asFound = R"({"1.2.0":true,"name":"kept"})";
    files::replace(data / "settings.json", asFound);
    restart();
    // As at every log-in.
    settings::setString("name", "kept");
    settings::setBool("1.2.0", true);
    settings::erase("absent");
    settings::flush();
    mainThread::runPosted();
    EXPECT_EQ(files::readPath(data / "settings.json"), asFound);

    settings::setBool("1.2.0", false);
    settings::flush();
    restart();
    EXPECT_FALSE(settings::getBool("1.2.0"));
}

TEST_F(StoredSettings, AChangeThatCouldNotBeWrittenIsWrittenAtTheNextFlush) {
    const auto cannotWrite = [this] {
        return std::ranges::count_if(
            logged, [](const std::string& line) { return line.find("Cannot write") != std::string::npos; });
    };
    EXPECT_EQ(settings::getString("name"), "");
    // Where the file goes stands a folder, which no file replaces.
    std::filesystem::create_directories(data / "settings.json" / "in the way");
    // Sets the same value each time. From the second call on it no longer differs from memory, so
    // a further attempt to write shows that the failed change is still remembered as unsaved.
    const auto logIn = [] {
        settings::setString("name", "new");
        settings::flush();
        mainThread::runPosted();
    };
    logIn();
    // The flush and the posted task together make one attempt, not two.
    EXPECT_EQ(cannotWrite(), 1);
    logIn();
    EXPECT_EQ(cannotWrite(), 2);

    std::filesystem::remove_all(data / "settings.json");
    logIn();
    EXPECT_EQ(cannotWrite(), 2);
    restart();
    EXPECT_EQ(settings::getString("name"), "new");
}

}  // namespace
}  // namespace kestal
