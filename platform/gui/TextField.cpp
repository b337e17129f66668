#include "gui/TextField.h"

#include "base/Utf8.h"
#include "gui/Label.h"
#include "render/Canvas.h"

namespace kestal {
namespace {

constexpr float padding = 14;
constexpr float blinkSeconds = 0.5f;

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
        if (character >= U' ' && character != U'\x7f' && std::ssize(characters) < settings.maxLength)
            characters += character;
    }
}

void TextField::eraseLast() {
    if (composition.empty() && !characters.empty()) characters.pop_back();
}

void TextField::setComposition(std::string_view pending) { composition = utf8::decode(pending); }

void TextField::tapped() {
    endEditing();
    edited = this;
    caretShown = true;
    every(blinkSeconds, &TextField::blink);
}

void TextField::draw(Canvas& canvas, const DrawState& state) const {
    const float fontSize = settings.fontSize;
    auto typed = characters + composition;
    if (settings.masked) typed.assign(typed.size(), U'•');
    const auto lines = font::breakLines(typed.empty() ? utf8::decode(settings.placeholder) : typed, fontSize, 0);
    const float typedWidth = typed.empty() ? 0 : lines.front().width;

    // A text longer than the field shows its end.
    DrawState text = state;
    text.transform.origin = state.transform.apply(Vec2{std::min(padding, size().width - padding - typedWidth), 0});
    Color ink = color();
    if (typed.empty()) ink.a = 110;
    canvas.pushClip(state.transform.apply(Rect{{padding / 2, 0}, {size().width - padding, size().height}}));
    drawLines(canvas, text, lines, {.alignment = {0, 0.5f}, .box = {}}, fontSize, size(), ink);
    if (edited == this && caretShown) {
        canvas.fill({{typedWidth, (size().height - fontSize) / 2}, {2, fontSize}}, text.transform,
                    state.tint * color());
    }
    canvas.popClip();
}

EditBox::EditBox(Size size, Fill picture) : background(std::move(picture)) { setSize(size); }

void EditBox::draw(Canvas& canvas, const DrawState& state) const {
    background.draw(canvas, state, bounds());
    TextField::draw(canvas, state);
}

}  // namespace kestal
