/*
 * Breaks text into lines and turns single characters into pictures through SDL_ttf. breakLines
 * adds up what advance gives for each character, and advance scales one measurement made at a
 * large size, so layout opens no face for the size drawn; render does that itself. Faces and
 * measurements stay in function statics without a lock, so calls belong on one thread.
 */
#include "render/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <unordered_map>

#include "base/Log.h"
#include "storage/Files.h"

namespace kestal::font {
namespace {

constexpr auto fontFile = "font.ttf";
constexpr int measuringSize = 200;

TTF_Font* open(int pixelSize, int outlinePixels) {
    // Resizing the window goes through many sizes, each of which holds a file open.
    constexpr std::size_t mostOpen = 48;
    static auto& faces = *new std::map<std::pair<int, int>, TTF_Font*>;
    const std::pair key(pixelSize, outlinePixels);
    if (const auto found = faces.find(key); found != faces.end()) return found->second;
    if (faces.size() >= mostOpen) {
        // All faces close together, so a returned pointer holds only until a later call opens
        // another size; callers fetch it afresh.
        for (const auto& [size, face] : std::exchange(faces, {})) TTF_CloseFont(face);
    }

    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* face = TTF_OpenFont(files::find(fontFile).c_str(), pixelSize);
    if (face) {
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
        TTF_SetFontOutline(face, outlinePixels);
    } else {
        log::missing("the font \"{}\" is absent or broken", fontFile);
    }
    // A null face is stored too, so a failing size is not tried or logged again until the map is
    // emptied.
    return faces[key] = face;
}

bool isWordCharacter(char32_t character) { return character > U' ' && character < 0x2000; }

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"，。、；：！？）》」』”’…,.;:!?)%", opening = U"（《「『“‘(";
    return !(isWordCharacter(before) && isWordCharacter(after)) && closing.find(after) == closing.npos &&
           opening.find(before) == opening.npos;
}

/// How many characters from the start of `text` go on one line; at least one.
std::size_t fitting(std::u32string_view text, float fontSize, float width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        used += advance(text[i], fontSize);
        // At width 100 and size 24, four Chinese characters use 96 and a fifth overflows, so four
        // stay. If the fifth is a full stop, the last break is 3 and the fourth moves down with
        // it. A word wider than the line is cut at i.
        if (i > 0 && used > width) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

float advance(char32_t character, float fontSize) {
    if (character >= U'一' && character <= U'鿿') return fontSize;
    static std::unordered_map<char32_t, float> shares;
    const auto [known, isNew] = shares.try_emplace(character, 0);
    if (TTF_Font* face = isNew && character >= U' ' ? open(measuringSize, 0) : nullptr) {
        int pixels = 0;
        TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 110 pixels at size 200 is stored as 0.55, which gives 13.2 at font size
        // 24.
        known->second = static_cast<float>(pixels) / measuringSize;
    }
    return known->second * fontSize;
}

std::vector<Line> breakLines(std::u32string_view text, float fontSize, float width) {
    std::vector<Line> lines;
    while (!text.empty()) {
        auto paragraph = text.substr(0, text.find(U'\n'));
        text.remove_prefix(std::min(text.size(), paragraph.size() + 1));
        // The body runs once even for an empty paragraph, so a blank line in the text stays a
        // line.
        do {
            Line line{
                std::u32string(paragraph.substr(0, width > 0 ? fitting(paragraph, fontSize, width) : paragraph.npos))};
            for (const char32_t character : line.characters) line.width += advance(character, fontSize);
            paragraph.remove_prefix(line.characters.size());
            lines.push_back(std::move(line));
        } while (!paragraph.empty());
    }
    return lines;
}

Glyph render(char32_t character, int pixelSize, int outlinePixels) {
    TTF_Font* face = character > U' ' ? open(pixelSize, outlinePixels) : nullptr;
    if (!face) return {};
    // The library widens the picture where a character reaches left of the pen or above the line, and counts the
    // outline twice in its heights.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // With an outline of 2, a reported ascent of 34, a lower top and a left of -1, the picture's
    // corner is at x -3 and y 32.
    const int ascent = std::max(TTF_FontAscent(face), top) - 2 * outlinePixels;
    return {Surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255})),
            Vec2(std::min(0, left) - outlinePixels, ascent + outlinePixels)};
}

}  // namespace kestal::font
