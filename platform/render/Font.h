// The game's one typeface: how text is broken into lines, and the pictures of its characters.
#pragma once

#include <string>
#include <vector>

#include "render/Texture.h"

namespace kestal::font {

/// The distance between lines, as a multiple of the font size.
constexpr float lineSpacing = 1.3f;

struct Line {
    std::u32string characters;
    float width = 0;
};

float advance(char32_t character, float fontSize);

/// Breaks at line feeds and, when `width` is above 0, wherever a line is full: between Chinese characters or between
/// words, and never in front of closing punctuation.
std::vector<Line> breakLines(std::u32string_view text, float fontSize, float width);

/// A character in white, or its outline when `outlinePixels` is above 0.
struct Glyph {
    Surface surface;
    Vec2 topLeft;  ///< in pixels, from the pen's place on the baseline
};
Glyph render(char32_t character, int pixelSize, int outlinePixels);

}  // namespace kestal::font
