/*
 * Plays the user of a game that runs on virtual time, which moves on with each frame and with the
 * waits of a dialog box. Widgets are looked up among the visible nodes, touched at their centre
 * through the director, and most gestures on them end by running frames until requests and scene
 * changes have been quiet for a while. The constructor diverts the log and the sounds into this
 * object and the destructor undoes that. Helpers that cannot go on throw, while checks that merely
 * fail are recorded and let the test continue.
 */
#include "support/Stage.h"

#include <SDL.h>

#include "audio/Audio.h"
#include "base/Log.h"
#include "gui/TextField.h"
#include "net/Http.h"
#include "storage/Files.h"

// The sanitizer guesses where the thread-local data of a loaded library (here the graphics driver) ends, now and then
// wrongly, and its leak check then crashes.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace kestal::test {
namespace {

constexpr int fingerId = 0;
constexpr Size galleryWindow{1136, 640};

// "1920x1080" sets both sides. Whatever cannot be read keeps the gallery's value: "960" gives 960
// by 640.
Size testWindow() {
    Size size = galleryWindow;
    if (const char* wanted = std::getenv("KESTAL_TEST_WINDOW")) std::sscanf(wanted, "%fx%f", &size.width, &size.height);
    return size;
}

// A hidden node hides its whole subtree. Parents come before their children and earlier siblings
// before later ones, an order on which `shown` relies.
void gatherVisible(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    found.push_back(&node);
    for (Node* child : node.children()) gatherVisible(*child, found);
}

// Finds the nearest list above the node; a list is not around itself.
ListView* listAround(const Node* node) {
    for (Node* above = node->parent(); above; above = above->parent()) {
        if (auto* list = dynamic_cast<ListView*>(above)) return list;
    }
    return nullptr;
}

std::string describe(const Node* node) { return fmt::format("widget {} \"{}\"", node->tag(), node->name()); }

/// The window's frames on the test's clock, where a wait takes no time but moves the clock on. Once it reaches
/// `answerAt`, the player presses the key.
class VirtualFrameClock final : public FrameClock {
public:
    VirtualFrameClock(std::atomic<double>& elapsed, double answerAt, SDL_Keycode key)
        : elapsed(elapsed), answerAt(answerAt), key(key) {}

    TimePoint now() override {
        return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(elapsed)));
    }
    void waitUntil(TimePoint until, bool orEvent) override {
        // With an event in the queue such a wait ends at once and the clock stands still, so the
        // event is dealt with before more time passes.
        if (orEvent && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        double reached = std::chrono::duration<double>(until.time_since_epoch()).count();
        if (key != SDLK_UNKNOWN && reached >= answerAt) {
            // The wait is cut short so that the key falls on its moment: with `answerAt` at 5 s, a
            // wait until 5.01 s ends at 5 s.
            reached = answerAt;
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            // The exchange clears the key, so it is pressed only once.
            event.key.keysym.sym = std::exchange(key, SDLK_UNKNOWN);
            SDL_PushEvent(&event);
        }
        // A wait for a moment already past must not turn the test's clock back.
        elapsed = std::max(elapsed.load(), reached);
    }

private:
    std::atomic<double>& elapsed;
    double answerAt;
    SDL_Keycode key;
};

}  // namespace

Stage::Stage() {
    log::divert([this](log::Level level, const std::string& line) {
        if (std::getenv("KESTAL_TEST_LOG")) fmt::print(stderr, "{:8.2f} {}\n", now(), line);
        // A message of this level fails the test on the spot unless the test has said that it
        // expects some.
        if (level == log::Level::missing && !missingTolerated) ADD_FAILURE() << line;
        logLines.push_back(line);
    });
    audio::observe([this](const std::string& name) { sounds.push_back(name); });
    files::setUp(KESTAL_RESOURCES, dataFolder.path());
    Director::getInstance()->setFrameSize(testWindow());
    Director::getInstance()->setDesignResolution(testWindow());
}

Stage::~Stage() {
    // Ending the scene may still log and play sounds, so the observers, which write into this
    // object, are removed last.
    Director::getInstance()->end();
    http::shutDown();
    audio::observe({});
    log::divert({});
}

void Stage::giveUp(const std::string& reason) { throw std::runtime_error(reason); }

void Stage::frame() {
    // Time moves first, so that whatever runs in this frame already sees the new time.
    elapsed = elapsed + frameSeconds;
    Director::getInstance()->advance(frameSeconds);
}

void Stage::wait(float seconds) {
    // Counting whole frames keeps rounding errors from adding up; less than half a frame waits for
    // none.
    for (auto frames = std::lround(seconds / frameSeconds); frames > 0; --frames) frame();
}

bool Stage::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tried before the first frame and once more at the deadline, so something
    // that happens in the very last frame still counts.
    for (const double deadline = now() + seconds; !condition(); frame()) {
        if (now() < deadline) continue;
        ADD_FAILURE() << "what was waited for did not happen in " << seconds << " s";
        return false;
    }
    return true;
}

// Return stands for yes and Escape for no. The result is the number of frames that the window
// showed while the box was open.
std::uint64_t Stage::answerBoxAfter(float seconds, bool yes, const std::string& title, const std::string& message) {
    VirtualFrameClock clock(elapsed, now() + seconds, yes ? SDLK_RETURN : SDLK_ESCAPE);
    Window& window = offscreen();
    const auto shown = window.framesShown();
    window.setClock(&clock);
    window.ask(title, message, "确定", "取消");
    // The clock lives on this stack frame, so the window must let go of it before the return.
    window.setClock(nullptr);
    return window.framesShown() - shown;
}

void Stage::settle() {
    constexpr float slideSeconds = 0.55f;
    double quietSince = now();
    waitUntil([&] {
        // Each frame with a request or scene change under way starts the quiet time afresh. It has
        // to last longer than 0.55 s without a break.
        if (http::pendingCount() > 0 || Director::getInstance()->isChangingScene()) quietSince = now();
        return now() - quietSince > slideSeconds;
    });
}

std::vector<Node*> Stage::visibleNodes(Node* within) const {
    std::vector<Node*> found;
    if (Node* root = within ? within : scene()) gatherVisible(*root, found);
    return found;
}

Node* Stage::shown(int tag, Node* within) const {
    const auto nodes = visibleNodes(within);
    // Searched from the back, so of several nodes with the same tag the one visited last, such as
    // one in a later sibling, is found.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) { return node->tag() == tag; });
    return found == nodes.rend() ? nullptr : *found;
}

std::vector<std::string> Stage::texts(Node* within) const {
    std::vector<std::string> found;
    for (const auto* label : all<Label>(within)) {
        if (!label->text().empty()) found.push_back(label->text());
    }
    return found;
}

std::vector<std::string> Stage::textsApart(Node* within, std::initializer_list<const Node*> apart) const {
    std::vector<std::string> found;
    for (const auto* label : all<Label>(within)) {
        bool inside = false;
        // Climbs from the label itself to the root, so a label is left out when it or anything
        // above it is in `apart`.
        for (const Node* node = label; node && !inside; node = node->parent()) inside = std::ranges::count(apart, node);
        if (!inside && !label->text().empty()) found.push_back(label->text());
    }
    return found;
}

Widget* Stage::row(int listTag, std::size_t index) const {
    if (index >= rowCount(listTag)) giveUp(fmt::format("list {} has no row {}", listTag, index));
    return find<ListView>(listTag)->rows()[index];
}

Vec2 Stage::reach(Node* target) {
    if (!target) giveUp("there is nothing to touch");
    // Scrolling moves the target, so this has to come before its bounds are read.
    if (auto* list = listAround(target)) list->reveal(target);
    const Vec2 centre = target->boundsInWorld().centre();
    if (!Rect{{}, winSize()}.contains(centre)) giveUp(describe(target) + " is out of the window");
    return centre;
}

void Stage::press(Node* target) {
    finger = reach(target);
    Director::getInstance()->touchBegan(fingerId, finger);
    // The touch goes to a place, not to a widget, so something lying on top may take it. The press
    // counts only if the target or a node within it has claimed the touch.
    if (!Director::getInstance()->touches().isClaimedWithin(*target)) {
        giveUp(describe(target) + " is covered, disabled or takes no touch");
    }
}

void Stage::release() { Director::getInstance()->touchEnded(fingerId, finger); }

void Stage::tap(Node* target) {
    press(target);
    release();
    settle();
}

// Unlike `tap`, this neither checks what is hit nor settles, so the caller sees the state right
// after the touch.
void Stage::tapAt(Vec2 location) {
    Director::getInstance()->touchBegan(fingerId, finger = location);
    release();
}

void Stage::drag(Vec2 from, Vec2 to) {
    constexpr int steps = 10;
    Director::getInstance()->touchBegan(fingerId, from);
    for (int step = 1; step <= steps; ++step) {
        frame();
        // From x = 0 to x = 100 the finger is moved to 10, 20 and so on up to 100, one frame
        // apart, and is lifted there.
        Director::getInstance()->touchMoved(fingerId, finger = from + (to - from) * (static_cast<float>(step) / steps));
    }
    release();
}

void Stage::drag(Node* from, Node* to) {
    drag(reach(from), reach(to));
    settle();
}

void Stage::type(int tag, const std::string& typed) {
    tap(tag);
    // The tap should have given the field the focus; anything else under this tag leaves nothing
    // being edited.
    TextField* field = TextField::beingEdited();
    if (!field) giveUp(fmt::format("widget {} is no text field", tag));
    while (!field->text().empty()) field->eraseLast();
    field->insert(typed);
    TextField::endEditing();
}

void Stage::snapshot(const std::string& layout, const std::string& variant) {
    const auto nodes = visibleNodes(nullptr);
    const auto root = std::ranges::find(nodes, layout + ".ExportJson", &Node::name);
    if (root == nodes.end()) giveUp("the layout " + layout + " is not on show");
    // One unit wider on each side, so that rounding at the edge is no failure.
    const Rect window{{-1, -1}, {winSize().width + 2, winSize().height + 2}};
    for (const auto* widget : all<Widget>(*root)) {
        const auto* label = dynamic_cast<const Label*>(widget);
        EXPECT_FALSE(label && label->overflows()) << describe(widget) << " has no room for \"" << label->text() << '"';
        const Rect area = widget->boundsInWorld();
        // Two opposite corners are enough to tell that an upright rectangle lies inside.
        const bool inside = window.contains(area.origin) && window.contains({area.right(), area.top()});
        // As a screen takes away a button that is not for the player yet.
        const bool putFarAway = area.origin.x > 2 * window.right() && area.origin.y > 2 * window.top();
        // Only what can be touched must be within reach, and rows of a list may lie outside
        // because they scroll.
        EXPECT_TRUE(inside || putFarAway || !widget->isTouchEnabled() || listAround(widget))
            << describe(widget) << " leaves the window";
    }
    screenshot(variant.empty() ? layout : layout + "-" + variant);
}

void Stage::screenshot(const std::string& name) {
    std::filesystem::path folder = KESTAL_GALLERY;
    // Another window size gets a folder of its own, such as 1920x1080, and leaves the standard
    // pictures alone.
    if (testWindow() != galleryWindow) folder /= fmt::format("{}x{}", testWindow().width, testWindow().height);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(offscreen().saveScreenshot(folder / (name + ".png")));
}

void Stage::draw() { offscreen().drawNow(); }

// Opened on first use and then shared by all stages of the process.
Window& Stage::offscreen() {
    // Never closed: unloading the graphics driver would make its own allocations look like leaks.
    static Window* opened = Window::openOffscreen(testWindow()).release();
    if (!opened) giveUp("there is no OpenGL to draw with");
    return *opened;
}

int Stage::timesLogged(const std::string& fragment) const {
    // Counts lines, not occurrences: a line that has the fragment twice counts once.
    return static_cast<int>(
        std::ranges::count_if(logLines, [&](const auto& line) { return line.find(fragment) != line.npos; }));
}

}  // namespace kestal::test
