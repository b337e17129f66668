// Text. With an outline it is the display style that takes the place of a bitmap font; `setColor` tints either.
#pragma once

#include "gui/Widget.h"
#include "render/Font.h"

namespace kestal {

struct TextStyle {
    float fontSize = 20;
    /// Where the text lies in its box: (0, 1) is the top left, (0.5, 0.5) the middle.
    Vec2 alignment{0.5f, 0.5f};
    /// The room that the text has; text that needs more is set smaller. With a width of 0 the label grows instead.
    Size box;
    bool wraps = false;
    bool outlined = false;
    Color outlineColor{42, 28, 22};
};

class Label : public Widget {
public:
    explicit Label(const TextStyle& textStyle = {});

    const std::string& text() const { return content; }
    void setText(std::string value);
    void setNumber(std::int64_t value) { setText(std::to_string(value)); }

    const TextStyle& style() const { return textStyle; }
    /// Whether the text is too long for its box even at the smallest size, and so is cut short.
    bool overflows() const { return cutShort; }

protected:
    Widget* copy() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    void layOut();

    TextStyle textStyle;
    std::string content;
    std::vector<font::Line> lines;
    float fontSize = 0;
    bool cutShort = false;
};

/// Draws lines of text into an area in that style, at the given font size.
void drawLines(Canvas& canvas, const DrawState& state, std::span<const font::Line> lines, const TextStyle& style,
               float fontSize, Size area, Color color);

}  // namespace kestal
