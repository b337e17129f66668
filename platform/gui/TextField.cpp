#include "gui/TextField.h"

#include "base/Utf8.h"
#include "gui/Label.h"
#include "render/Canvas.h"
#include "render/Font.h"

namespace kestal {
namespace {

constexpr float padding = 14;
constexpr float blinkSeconds = 0.5f;
constexpr float caretWidth = 2;
constexpr float underlineThickness = 2;

bool isPrintable(char32_t character) { return character >= U' ' && character != U'\x7f'; }

float widthOf(std::u32string_view line, float fontSize) {
    float width = 0;
    for (const char32_t character : line) width += font::advance(character, fontSize);
    return width;
}

Weak<TextField> edited;

}  // namespace

TextField::TextField(float size) {
    settings.fontSize = size;
    setAnchor({0.5f, 0.5f});
    setColor(TextStyle{}.outlineColor);
    setTouchEnabled(true);
    ignoreTimeScale();
}

TextField* TextField::beingEdited() { return edited && edited->isRunning() ? edited.get() : nullptr; }

void TextField::endEditing() {
    if (TextField* field = std::exchange(edited, nullptr)) {
        field->stopTimer(&TextField::blink);
        field->composition.clear();
    }
}

Widget* TextField::copy() const {
    auto* twin = make<TextField>();
    twin->settings = settings;
    twin->characters = characters;
    return twin;
}

std::string TextField::text() const { return utf8::encode(characters); }

void TextField::setText(std::string_view value) {
    characters.clear();
    insert(value);
}

void TextField::insert(std::string_view typed) {
    composition.clear();
    for (const char32_t character : utf8::decode(typed)) {
        if (isPrintable(character) && std::ssize(characters) < settings.maxLength) characters += character;
    }
}

void TextField::eraseLast() {
    if (composition.empty() && !characters.empty()) characters.pop_back();
}

void TextField::setComposition(std::string_view pending, int caret) {
    composition.clear();
    std::ranges::copy_if(utf8::decode(pending), std::back_inserter(composition), isPrintable);
    compositionCaret = caret >= 0 ? std::min(static_cast<std::size_t>(caret), composition.size()) : composition.size();
}

void TextField::tapped() {
    endEditing();
    edited = this;
    caretShown = true;
    every(blinkSeconds, &TextField::blink);
}

TextField::Shown TextField::shown() const {
    const float fontSize = settings.fontSize;
    Shown line{.characters = characters + composition};
    if (settings.masked) line.characters.assign(line.characters.size(), U'•');
    const auto widthUpTo = [&](std::size_t count) {
        return widthOf(std::u32string_view(line.characters).substr(0, count), fontSize);
    };
    line.width = widthUpTo(line.characters.size());
    // A text longer than the field shows its end.
    line.left = std::min(padding, size().width - padding - line.width);
    line.compositionStart = widthUpTo(characters.size());
    line.caret = widthUpTo(characters.size() + (composition.empty() ? 0 : compositionCaret));
    return line;
}

Rect TextField::caretInWorld() const {
    const Shown line = shown();
    const float fontSize = settings.fontSize;
    return toWorld().apply(Rect{{line.left + line.caret, (size().height - fontSize) / 2}, {caretWidth, fontSize}});
}

void TextField::draw(Canvas& canvas, const DrawState& state) const {
    const float fontSize = settings.fontSize;
    const Shown line = shown();
    const bool empty = line.characters.empty();
    const auto lines = font::breakLines(empty ? utf8::decode(settings.placeholder) : line.characters, fontSize, 0);

    DrawState text = state;
    text.transform.origin = state.transform.apply(Vec2{line.left, 0});
    Color ink = color();
    if (empty) ink.a = 110;
    const float caretBottom = (size().height - fontSize) / 2;
    canvas.pushClip(state.transform.apply(Rect{{padding / 2, 0}, {size().width - padding, size().height}}));
    drawLines(canvas, text, lines, {.alignment = {0, 0.5f}, .box = {}}, fontSize, size(), ink);
    if (!composition.empty()) {
        const Rect underline{{line.compositionStart, caretBottom - underlineThickness},
                             {line.width - line.compositionStart, underlineThickness}};
        canvas.fill(underline, text.transform, state.tint * ink);
    }
    if (edited == this && caretShown) {
        canvas.fill({{line.caret, caretBottom}, {caretWidth, fontSize}}, text.transform, state.tint * color());
    }
    canvas.popClip();
}

EditBox::EditBox(Size size, Fill picture) : background(std::move(picture)) { setSize(size); }

void EditBox::draw(Canvas& canvas, const DrawState& state) const {
    background.draw(canvas, state, bounds());
    TextField::draw(canvas, state);
}

}  // namespace kestal
