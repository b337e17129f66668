// One line that the player types into. A tap starts the editing; the window then hands it the keyboard.
#pragma once

#include "gui/Image.h"

namespace kestal {

class TextField : public Widget {
public:
    explicit TextField(float size = 22);

    static TextField* beingEdited();
    static void endEditing();

    std::string text() const;
    void setText(std::string_view value);
    const std::string& placeholder() const { return settings.placeholder; }
    void setPlaceholder(std::string value) { settings.placeholder = std::move(value); }
    /// In characters.
    int maxLength() const { return settings.maxLength; }
    void setMaxLength(int value) { settings.maxLength = std::max(0, value); }
    void setMasked(bool value) { settings.masked = value; }

    /// Appends as much as the maximum length allows; control characters are dropped.
    void insert(std::string_view typed);
    void eraseLast();
    /// What the input method is still putting together: shown underlined after the text, but not yet part of it. The
    /// caret stands `caret` characters into it, as the input method places it; at its end when out of range.
    void setComposition(std::string_view pending, int caret = -1);
    /// Where the caret stands in the window, also while it blinks off: the input method's candidates go beside it.
    Rect caretInWorld() const;

protected:
    Widget* copy() const override;
    void tapped() override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    /// The line as it is shown, and where along it the composition and the caret stand.
    struct Shown {
        std::u32string characters;
        float width = 0;
        /// From the field's left edge to the line's start; below the padding when the line is longer than the field.
        float left = 0;
        float compositionStart = 0;
        float caret = 0;
    };
    Shown shown() const;
    void blink() { caretShown = !caretShown; }

    struct {
        float fontSize = 0;
        std::string placeholder;
        int maxLength = 256;
        bool masked = false;
    } settings;
    std::u32string characters;
    std::u32string composition;
    std::size_t compositionCaret = 0;
    bool caretShown = false;
};

/// A text field with a background of its own, made by code instead of a layout.
class EditBox : public TextField {
public:
    static EditBox* create(Size size, Fill background) { return make<EditBox>(size, std::move(background)); }
    EditBox(Size size, Fill picture);

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Fill background;
};

}  // namespace kestal
