#include "gui/Label.h"

#include "base/Utf8.h"
#include "render/Canvas.h"

namespace kestal {
namespace {

constexpr float smallestShare = 0.6f;
constexpr std::size_t mostCharacters = 4000;

Size extent(std::span<const font::Line> lines, float fontSize) {
    Size size{0, fontSize * font::lineSpacing * static_cast<float>(lines.size())};
    for (const auto& line : lines) size.width = std::max(size.width, line.width);
    return size;
}

}  // namespace

Label::Label(const TextStyle& style) : textStyle(style) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

Widget* Label::copy() const {
    auto* twin = make<Label>(textStyle);
    twin->setText(content);
    return twin;
}

void Label::setText(std::string value) {
    if (value == content) return;
    content = std::move(value);
    layOut();
}

void Label::layOut() {
    const auto characters = utf8::decode(content).substr(0, mostCharacters);
    const Size box = textStyle.box;
    const auto fits = [&] {
        const Size needed = extent(lines, fontSize);
        return box.width <= 0 || (needed.width <= box.width && (lines.size() < 2 || needed.height <= box.height));
    };
    for (fontSize = textStyle.fontSize;; --fontSize) {
        lines = font::breakLines(characters, fontSize, textStyle.wraps ? box.width : 0);
        if (fits() || fontSize - 1 < textStyle.fontSize * smallestShare) break;
    }
    cutShort = !fits();
    if (cutShort) {
        lines = font::breakLines(characters, fontSize, box.width - fontSize);
        const auto room = static_cast<std::size_t>(box.height / (fontSize * font::lineSpacing));
        lines.resize(std::clamp<std::size_t>(room, 1, lines.size()));
        lines.back().characters += U'…';
        lines.back().width += font::advance(U'…', fontSize);
    }
    setSize(box.width > 0 ? box : extent(lines, fontSize));
}

void Label::draw(Canvas& canvas, const DrawState& state) const {
    drawLines(canvas, state, lines, textStyle, fontSize, size(), color());
}

void drawLines(Canvas& canvas, const DrawState& state, std::span<const font::Line> lines, const TextStyle& style,
               float fontSize, Size area, Color color) {
    constexpr float outlineShare = 0.085f, baselineBelowMiddle = 0.36f;
    const float lineHeight = fontSize * font::lineSpacing, height = extent(lines, fontSize).height;
    const float top = (area.height - height) * style.alignment.y + height;
    const auto pass = [&](float outline, Color ink) {
        for (float middle = top - lineHeight / 2; const auto& line : lines) {
            const Vec2 pen{(area.width - line.width) * style.alignment.x, middle - fontSize * baselineBelowMiddle};
            canvas.drawText(line.characters, pen, fontSize, outline, state.transform, state.tint * ink);
            middle -= lineHeight;
        }
    };
    if (style.outlined) pass(std::max(1.5f, fontSize * outlineShare), style.outlineColor);
    pass(0, color);
}

}  // namespace kestal
