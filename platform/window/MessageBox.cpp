/*
 * Lays out a question once, on construction, then draws it and tests presses against that fixed
 * layout. The constructor breaks the message into lines, sizes the frame around them and places
 * the buttons; drawing paints from back to front and changes nothing. A press only notes which
 * button was hit, and the release that follows turns it into an answer, which Window::ask waits
 * for while it goes on running frames. Coordinates are the scene's, with y growing upwards.
 */
#include "window/MessageBox.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/Utf8.h"
#include "gui/Label.h"
#include "render/Canvas.h"

namespace kestal {
namespace {

// As the game's own pop-ups that ask a question: a frame at least 520 by 300, its title on a ribbon across the top
// edge, and the buttons along its foot.
constexpr Size smallestFrame{520, 300};
constexpr float widestFrame = 920;
// Also leaves room for the ribbon, which stands out 24 above the frame: half its height of 56,
// less the 4 it is lowered.
constexpr float sceneMargin = 40;
constexpr float textInset = 48;
// Clears the ribbon, which hangs 32 below the frame's top edge.
constexpr float textAbove = 56;
// Clears the buttons, whose upper edge is at 62 + 26 = 88 above the frame's foot.
constexpr float textBelow = 100;
constexpr Size ribbonSize{300, 56};
constexpr float ribbonBelowTop = 4;
constexpr Size buttonSize{150, 52};
constexpr float buttonAboveBottom = 62;
// From the middle to each button's centre: two buttons 150 wide stand 200 apart, which leaves a
// gap of 50.
constexpr float buttonSpread = 100;
constexpr float titleFontSize = 27;
constexpr float textFontSize = 24;
constexpr float captionFontSize = 23;
constexpr float rim = 3;

constexpr Color shade{0, 0, 0, 150};
constexpr Color ink{42, 28, 22};
constexpr Color paper{243, 230, 200};
constexpr Color gold{224, 179, 80};
constexpr Color wine{94, 26, 23};
constexpr Color red{184, 53, 43};
constexpr Color umber{74, 52, 42};
constexpr Color pressedTint{220, 214, 205};

Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

Fill fillOf(const BoxSkin::Picture& picture) { return Fill(picture.name, Fill::Mode::stretch, picture.inset); }

/// The skin's picture, or a flat plate with a gold rim where there is none.
void drawGround(Canvas& canvas, const DrawState& state, const Fill& picture, const Rect& area, Color flat) {
    if (picture.frame) {
        picture.draw(canvas, state, area);
        return;
    }
    // The rim is a larger plate that shows around the flat one, so it has to be drawn first.
    canvas.fill(around(area.centre(), {area.size.width + 2 * rim, area.size.height + 2 * rim}), state.transform,
                state.tint * gold);
    canvas.fill(area, state.transform, state.tint * flat);
}

void drawLettering(Canvas& canvas, const DrawState& inherited, const Rect& area, std::span<const font::Line> lines,
                   float fontSize, Color color, std::optional<Color> outline = {}) {
    TextStyle style{fontSize, {0.5f, 0.5f}, area.size};
    style.outlined = outline.has_value();
    style.outlineColor = outline.value_or(style.outlineColor);
    DrawState state = inherited;
    // The shift to the area comes inside the inherited transform, so a caption shrinks together
    // with its pressed button.
    state.transform = state.transform * Transform{{1, 0}, {0, 1}, area.origin};
    drawLines(canvas, state, lines, style, fontSize, area.size, color);
}

std::vector<font::Line> oneLine(const std::string& text, float fontSize) {
    return font::breakLines(utf8::decode(text), fontSize, 0);
}

}  // namespace

MessageBox::MessageBox(Size scene, std::string title, const std::string& message, const std::string& yes,
                       const std::string& no, const BoxSkin& skin)
    : scene(scene), framePicture(fillOf(skin.frame)), ribbonPicture(fillOf(skin.ribbon)), title(std::move(title)) {
    // Wide enough for each line of the message to stay whole, as far as the scene allows.
    const auto text = utf8::decode(message);
    float widest = 0;
    for (const auto& line : font::breakLines(text, textFontSize, 0)) widest = std::max(widest, line.width);
    // A widest line of 600 gives a frame of 696, and one of 1000 is held to 920 or to the scene's
    // width less 80. The clamps here and below need a scene of at least 600 by 380, or their
    // bounds would cross.
    const float width =
        std::clamp(widest + 2 * textInset, smallestFrame.width, std::min(widestFrame, scene.width - 2 * sceneMargin));
    // Broken again at the final width, since a line wider than the limit has to wrap.
    messageLines = font::breakLines(text, textFontSize, width - 2 * textInset);
    const float textHeight = static_cast<float>(messageLines.size()) * textFontSize * font::lineSpacing;
    const float height =
        std::clamp(textAbove + textHeight + textBelow, smallestFrame.height, scene.height - 2 * sceneMargin);
    frame = around(scene.centre(), {width, height});

    const Vec2 row{frame.centre().x, frame.bottom() + buttonAboveBottom};
    const Vec2 aside{no.empty() ? 0 : buttonSpread, 0};
    buttons.push_back({yes, true, around(row + aside, buttonSize), fillOf(skin.yes)});
    if (!no.empty()) buttons.push_back({no, false, around(row - aside, buttonSize), fillOf(skin.no)});
}

void MessageBox::draw(Canvas& canvas) const {
    const Rect ribbon = around({frame.centre().x, frame.top() - ribbonBelowTop},
                               {std::min(ribbonSize.width, frame.size.width - 120), ribbonSize.height});
    const auto body = Rect::between({frame.left() + textInset, frame.bottom() + textBelow},
                                    {frame.right() - textInset, frame.top() - textAbove});
    canvas.fill({{}, scene}, {}, shade);
    drawGround(canvas, {}, framePicture, frame, paper);
    drawGround(canvas, {}, ribbonPicture, ribbon, wine);
    drawLettering(canvas, {}, ribbon, oneLine(title, titleFontSize), titleFontSize, paper, wine);
    auto shown = std::span(messageLines);
    // Where the scene's height has limited the frame, lines that do not fit are left off the end,
    // but the first is drawn regardless.
    const auto room = static_cast<std::size_t>(body.size.height / (textFontSize * font::lineSpacing));
    drawLettering(canvas, {}, body, shown.first(std::min(shown.size(), std::max<std::size_t>(room, 1))), textFontSize,
                  ink);
    for (const auto& [caption, answer, area, picture] : buttons) {
        // Sinks while it is pressed, as the game's buttons do.
        DrawState state;
        if (pressed == answer) {
            constexpr float sunk = 0.96f;
            // Scales about the button's centre: with the centre at x = 500, 500 * 0.96 + 500 *
            // 0.04 is 500 again.
            state = {Transform{{sunk, 0}, {0, sunk}, area.centre() * (1 - sunk)}, pressedTint};
        }
        drawGround(canvas, state, picture, area, answer ? red : umber);
        drawLettering(canvas, state, area, oneLine(caption, captionFontSize), captionFontSize, paper, ink);
    }
}

std::optional<bool> MessageBox::release(Vec2 location) {
    const auto answer = answerAt(location);
    // The press is forgotten whatever the release hits, so a finger that slides to the other
    // button or off both gives no answer and leaves nothing sunk.
    return std::exchange(pressed, std::nullopt) == answer ? answer : std::nullopt;
}

std::optional<bool> MessageBox::answerAt(Vec2 location) const {
    for (const auto& button : buttons) {
        if (button.area.contains(location)) return button.answer;
    }
    return std::nullopt;
}

}  // namespace kestal
