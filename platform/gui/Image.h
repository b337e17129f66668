// Widgets that show pictures: the image, the button, the check box, the loading bar and the slider.
#pragma once

#include "gui/Widget.h"
#include "render/Pictures.h"

namespace kestal {

/// A picture, and how it fills an area.
struct Fill {
    enum class Mode {
        fit,      ///< as large as fits, in its own shape
        cover,    ///< as small as covers, in its own shape
        stretch,  ///< nine-slice: the corners keep their size when `inset` is above 0
    };

    Fill() = default;
    explicit Fill(const std::string& picture, Mode mode = Mode::fit, float inset = 0);

    /// Draws what lies between the fractions `from` and `to` of the area's width.
    void draw(Canvas& canvas, const DrawState& state, const Rect& area, float from = 0, float to = 1) const;

    std::string name;
    Handle<Frame> frame;
    Mode mode = Mode::fit;
    float inset = 0;
};

class Image : public Widget {
public:
    static Image* create(const std::string& picture) { return make<Image>(Fill(picture)); }
    /// Has its picture's size until it is given another.
    explicit Image(Fill picture = {});

    /// The new picture fills the image's area as the old one did; the empty name shows nothing.
    void setPicture(const std::string& picture);
    const std::string& picture() const { return shown.name; }
    const Fill& fill() const { return shown; }

protected:
    Widget* copy() const override { return make<Image>(shown); }
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Fill shown;
};

/// Sinks, with its children, while it is pressed. Its caption is a child.
class Button : public Image {
public:
    explicit Button(Fill normal = {}, Fill whenDisabled = {});

protected:
    Widget* copy() const override { return make<Button>(fill(), disabled); }
    void adjust(DrawState& state) const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Fill disabled;
};

/// Shows one of two pictures; a tap changes over.
class CheckBox : public Image {
public:
    explicit CheckBox(Fill unselected = {}, Fill whenSelected = {});

    bool isSelected() const { return selected; }
    void setSelected(bool value) { selected = value; }
    /// Hears the player's changes, not those of `setSelected`.
    void onToggle(std::function<void(CheckBox*)> listener) { toggleListener = std::move(listener); }

protected:
    Widget* copy() const override;
    void tapped() override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Fill mark;
    bool selected = false;
    std::function<void(CheckBox*)> toggleListener;
};

/// Shows a share of its picture, from the left or from the right.
class LoadingBar : public Image {
public:
    explicit LoadingBar(Fill full = {}, bool fromTheRight = false) : Image(std::move(full)), reversed(fromTheRight) {}

    int percent() const { return share; }
    /// Kept within 0 to 100.
    void setPercent(std::int64_t value) { share = static_cast<int>(std::clamp<std::int64_t>(value, 0, 100)); }
    /// `part` of `whole` in whole percent, rounded down; empty when `whole` is not above 0.
    void setShare(std::int64_t part, std::int64_t whole) { setPercent(whole > 0 ? part * 100 / whole : 0); }

protected:
    Widget* copy() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    int share = 100;
    bool reversed;
};

/// A bar whose end the player drags.
class Slider : public LoadingBar {
public:
    explicit Slider(Fill full = {}, Fill knob = {});

    void onSlide(std::function<void(Slider*)> listener) { slideListener = std::move(listener); }
    bool isHitAt(Vec2 location) const override;

protected:
    Widget* copy() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    Size thumbSize() const { return thumb.frame ? thumb.frame->size : Size{}; }

    Fill thumb;
    std::function<void(Slider*)> slideListener;
};

}  // namespace kestal
