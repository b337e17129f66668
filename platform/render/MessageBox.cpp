/*
 * Lays out, paints and answers a box with one or two buttons. The constructor fixes the frame and
 * button areas once; a press stores the answer under the pointer, draw darkens that button, and
 * release clears it and reports an answer only if both fell on the same button. Heights grow
 * upwards, so a rectangle's origin is its lower left corner.
 */
#include "render/MessageBox.h"

#include <utility>

#include "base/Utf8.h"
#include "gui/Label.h"
#include "render/Canvas.h"

namespace kestal {
namespace {

constexpr Size frameSize{560, 310};
constexpr Size buttonSize{160, 52};
constexpr float titleHeight = 60;
constexpr float margin = 24;
constexpr float rim = 3;
constexpr float titleFontSize = 28;
constexpr float textFontSize = 24;

constexpr Color shade{0, 0, 0, 150};
constexpr Color ink{42, 28, 22};
constexpr Color paper{243, 230, 200};
constexpr Color gold{224, 179, 80};
constexpr Color wine{94, 26, 23};
constexpr Color red{184, 53, 43};
constexpr Color umber{74, 52, 42};

Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

void drawPlaque(Canvas& canvas, const Rect& area, Color color) {
    // The gold rim lies outside the area: a 160 by 52 button gets a backing of 166 by 58.
    canvas.fill(around(area.centre(), {area.size.width + 2 * rim, area.size.height + 2 * rim}), {}, gold);
    canvas.fill(area, {}, color);
}

/// Centres the text in `area` and leaves out the lines that do not fit.
void drawText(Canvas& canvas, const Rect& area, const std::string& text, float fontSize, Color color) {
    auto lines = font::breakLines(utf8::decode(text), fontSize, area.size.width);
    // The quotient is cut to whole lines: the body is 174 high and a line of it 31.2, so at most
    // five remain. The minimum keeps resize from adding empty lines.
    lines.resize(std::min<std::size_t>(lines.size(), area.size.height / (fontSize * font::lineSpacing)));
    DrawState state;
    state.transform.origin = area.origin;
    drawLines(canvas, state, lines, {}, fontSize, area.size, color);
}

}  // namespace

MessageBox::MessageBox(Size scene, std::string title, std::string message, const std::string& yes,
                       const std::string& no)
    : scene(scene), frame(around(scene.centre(), frameSize)), title(std::move(title)), message(std::move(message)) {
    const Vec2 row{frame.centre().x, frame.bottom() + margin + buttonSize.height / 2};
    const Vec2 aside{no.empty() ? 0 : buttonSize.width / 2 + margin, 0};
    // This button is always there and comes first, which draw relies on for buttons.front(). With
    // two, the centres lie 104 to either side of the middle, yes on the right, with 48 between the
    // buttons.
    buttons.push_back({yes, true, around(row + aside, buttonSize)});
    if (!no.empty()) buttons.push_back({no, false, around(row - aside, buttonSize)});
}

void MessageBox::draw(Canvas& canvas) const {
    const Rect heading{{frame.left(), frame.top() - titleHeight}, {frame.size.width, titleHeight}};
    const auto body =
        Rect::between({frame.left() + margin, buttons.front().area.top()}, {frame.right() - margin, heading.bottom()});
    canvas.fill({{}, scene}, {}, shade);
    drawPlaque(canvas, frame, paper);
    drawPlaque(canvas, heading, wine);
    drawText(canvas, heading, title, titleFontSize, gold);
    drawText(canvas, body, message, textFontSize, ink);
    for (const auto& [caption, answer, area] : buttons) {
        // An empty pressed equals neither true nor false, so no button is dark before a press.
        drawPlaque(canvas, area, pressed == answer ? ink : answer ? red : umber);
        drawText(canvas, area, caption, textFontSize, paper);
    }
}

std::optional<bool> MessageBox::release(Vec2 location) {
    const auto answer = answerAt(location);
    // When press and release both miss the buttons, the two empty values compare equal, and the
    // answer returned is empty as well.
    return std::exchange(pressed, std::nullopt) == answer ? answer : std::nullopt;
}

std::optional<bool> MessageBox::answerAt(Vec2 location) const {
    for (const auto& button : buttons) {
        if (button.area.contains(location)) return button.answer;
    }
    return std::nullopt;
}

}  // namespace kestal
