// Every answer that a screen listens for, with that screen open. KESTAL_FUZZ_SCREEN names the screen, one of the
// hostile peer's table ("Hub" when unset). The first byte picks the listener and how the answer comes: in the place of
// the one that the route asks for, or unasked while the screen is open. The rest is the payload. With KESTAL_FUZZ_SEEDS
// set to a folder, writes an input there for each listener, made from the answers met on the way, and ends.
#include <fstream>

#include "Game.h"
#include "flows/HostilePeer.h"

namespace kestal::test {

class FuzzScreen : public HostilePeer {
public:
    static http::Response sound(const Recording& recording) {
        return recording.listener->isAskedFor ? recording.exchanges[recording.listenedFor].response : refusal();
    }

    /// What the driver would otherwise pile up over millions of inputs.
    void forget() {
        sent.clear();
        sounds.clear();
        javaCalls.clear();
    }

    /// One input for each listener: the answer that the local server gave on the way there, or a refusal.
    void writeSeeds(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        for (std::size_t index = 0; index < recordings.size(); ++index) {
            const Recording& recording = recordings[index];
            const auto answer = Answer{.payload = sound(recording).body}.as<MsgPackage>();
            std::ofstream(folder / fmt::format("{}-{}", GetParam().name, index), std::ios::binary)
                << static_cast<char>(2 * index + (recording.listener->isAskedFor ? 0 : 1)) << answer.byte();
        }
    }

    void fuzz() {
        tolerateMissing();
        fuzz::quietLog();
        fuzz::removeAtExit(dataFolder.path());
        if (const char* seeds = std::getenv("KESTAL_FUZZ_SEEDS")) {
            writeSeeds(seeds);
            std::exit(0);
        }
        const Recording* open = nullptr;
        Weak<Node> openScene, openPanel;
        fuzz::runFuzzer([&](const std::string& input) {
            forget();
            if (input.empty() || recordings.empty()) return;
            const auto choice = static_cast<unsigned char>(input[0]);
            const Recording& recording = recordings[choice / 2 % recordings.size()];
            const auto answer = responseWith(recording.listener->code(), input.substr(1));
            if (recording.listener->isAskedFor && choice % 2 == 0) {
                open = nullptr;
                meet(recording, "in place", answer);
                return;
            }
            // Following a route is slow, so the screen is left open for as long as the answers keep it so.
            if (open != &recording || scene() != openScene.get() || current<PopUpPanel>() != openPanel.get()) {
                meet(recording, "open", sound(recording));
                open = &recording;
                openScene = scene();
                openPanel = current<PopUpPanel>();
            }
            receive(answer);
            rest();
        });
    }
};

TEST_P(FuzzScreen, Answers) { fuzz(); }

/// "list" prints the names of all.
std::vector<Screen> chosenScreen() {
    const char* wanted = std::getenv("KESTAL_FUZZ_SCREEN");
    if (wanted && std::string_view(wanted) == "list") {
        for (const Screen& screen : allScreens()) std::printf("%s\n", screen.name.c_str());
        std::exit(0);
    }
    for (const Screen& screen : allScreens()) {
        if (screen.name == (wanted ? wanted : "Hub")) return {screen};
    }
    return {};
}

INSTANTIATE_TEST_SUITE_P(, FuzzScreen, testing::ValuesIn(chosenScreen()), testing::PrintToStringParamName());

}  // namespace kestal::test
