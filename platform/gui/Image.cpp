/*
 * Draws pictures as nine slices and builds the widgets that show them. `Fill::draw` does the
 * shared work: it places the picture in an area, cuts it into three columns and three rows, and
 * hands the visible pieces to the canvas. The widgets choose which fill to draw, with what tint
 * and, for bars, between which shares of the width. Touches change a widget's state, which the
 * next drawing reads.
 */
#include "gui/Image.h"

#include "render/Canvas.h"

namespace kestal {
namespace {

/// The rectangle of the picture's own shape that fits into the area or covers it, centred.
Rect keepingShape(Size picture, const Rect& area, bool cover) {
    // A 100 by 50 picture in a 200 by 200 area has the ratios 2 and 4: fitting gives 200 by 100,
    // covering 400 by 200, which reaches past the area.
    const auto [fitting, covering] = std::minmax({area.size.width / picture.width, area.size.height / picture.height});
    const float scale = cover ? covering : fitting;
    const Size size{picture.width * scale, picture.height * scale};
    return {area.centre() - size.centre(), size};
}

/// Where the slices of a nine-slice begin and end along one axis.
std::array<float, 4> cuts(float start, float length, float inset) {
    // Keeps the cuts in order: length 10 with inset 8 gives 0, 5, 5, 10, whose empty middle is
    // skipped in drawing.
    inset = std::min(inset, length / 2);
    return {start, start + inset, start + length - inset, start + length};
}

}  // namespace

Fill::Fill(const std::string& picture, Mode fillMode, float sliceInset)
    : name(picture), frame(picture.empty() ? nullptr : pictures::find(picture)), mode(fillMode), inset(sliceInset) {}

void Fill::draw(Canvas& canvas, const DrawState& state, const Rect& area, float from, float to) const {
    // The trimmed width is a divisor below.
    if (!frame || frame->trimmed.size.width <= 0 || frame->trimmed.size.height <= 0) return;
    const Rect whole = mode == Mode::stretch ? area : keepingShape(frame->size, area, mode == Mode::cover);
    // Only the trimmed part has pixels, so it keeps its place within the whole: with a picture 100
    // wide, trimmed to 10 through 90, an area 200 wide is filled from 20 to 180.
    const Rect place =
        Transform{{whole.size.width / frame->size.width, 0}, {0, whole.size.height / frame->size.height}, whole.origin}
            .apply(frame->trimmed);
    const Rect& source = frame->source;
    // The inset is in points, and the source may have another resolution: 10 points of a trimmed
    // width of 80 are 20 in a source 160 wide.
    const float sourceInset = inset * source.size.width / frame->trimmed.size.width;
    const auto x = cuts(place.left(), place.size.width, inset), y = cuts(place.bottom(), place.size.height, inset);
    const auto u = cuts(source.left(), source.size.width, sourceInset);
    const auto v = cuts(source.origin.y, source.size.height, sourceInset);

    for (int column = 0; column < 3; ++column) {
        // `from` and `to` are shares of the whole picture, transparent margins included.
        const float left = std::max(x[column], whole.left() + whole.size.width * from);
        const float right = std::min(x[column + 1], whole.left() + whole.size.width * to);
        // Also skips columns of no width, by which `sourceX` would divide.
        if (left >= right) continue;
        const auto sourceX = [&](float at) {
            // A column cut short shows the matching part of its source instead of squeezing all of
            // it in.
            return std::lerp(u[column], u[column + 1], (at - x[column]) / (x[column + 1] - x[column]));
        };
        for (int row = 0; row < 3; ++row) {
            if (y[row] >= y[row + 1]) continue;
            // Rows count upwards on screen but the source is read from its far end: row 0, the
            // lowest, takes `v[2]` to `v[3]`.
            canvas.drawPicture(*frame->texture,
                               Rect::between({sourceX(left), v[2 - row]}, {sourceX(right), v[3 - row]}),
                               Rect::between({left, y[row]}, {right, y[row + 1]}), state.transform, state.tint);
        }
    }
}

Image::Image(Fill picture) : shown(std::move(picture)) {
    setAnchor({0.5f, 0.5f});
    if (shown.frame) setSize(shown.frame->size);
}

void Image::setPicture(const std::string& picture) {
    shown = Fill(picture, shown.mode, shown.inset);
    // A size that is already set stays, so changing the picture does not resize the widget.
    if (shown.frame && size() == Size{}) setSize(shown.frame->size);
}

void Image::draw(Canvas& canvas, const DrawState& state) const {
    shown.draw(canvas, {state.transform, state.tint * color()}, bounds());
}

Button::Button(Fill normal, Fill whenDisabled) : Image(std::move(normal)), disabled(std::move(whenDisabled)) {
    setTouchEnabled(true);
}

void Button::adjust(DrawState& state) const {
    Image::adjust(state);
    if (!isPressed()) return;
    constexpr float sunk = 0.96f;
    constexpr Color shaded{220, 214, 205};
    // The offset keeps the centre still: a button 100 wide shrinks to 2 through 98. The shrinking
    // is the inner transform, so it happens in the button's own coordinates.
    state = {state.transform * Transform{{sunk, 0}, {0, sunk}, size().centre() * (1 - sunk)}, state.tint * shaded};
}

void Button::draw(Canvas& canvas, const DrawState& state) const {
    // Without a picture for the disabled state, the normal one is drawn.
    !isEnabled() && disabled.frame ? disabled.draw(canvas, state, bounds()) : Image::draw(canvas, state);
}

CheckBox::CheckBox(Fill unselected, Fill whenSelected) : Image(std::move(unselected)), mark(std::move(whenSelected)) {
    setTouchEnabled(true);
}

Widget* CheckBox::copy() const {
    auto* twin = make<CheckBox>(fill(), mark);
    // Set directly, so no listener is called.
    twin->selected = selected;
    return twin;
}

void CheckBox::tapped() {
    selected = !selected;
    // Called after the change, so it sees the new state, and through a copy, so it may replace
    // `toggleListener` meanwhile.
    if (const auto listener = toggleListener) listener(this);
}

void CheckBox::draw(Canvas& canvas, const DrawState& state) const {
    selected ? mark.draw(canvas, state, bounds()) : Image::draw(canvas, state);
}

Widget* LoadingBar::copy() const {
    auto* twin = make<LoadingBar>(fill(), reversed);
    twin->share = share;
    return twin;
}

void LoadingBar::draw(Canvas& canvas, const DrawState& state) const {
    const float length = static_cast<float>(share) / 100;
    // The picture is cut off, not squeezed: at 30 it shows shares 0 to 0.3, or 0.7 to 1 when
    // reversed.
    fill().draw(canvas, {state.transform, state.tint * color()}, bounds(), reversed ? 1 - length : 0,
                reversed ? 1 : length);
}

Slider::Slider(Fill full, Fill knob) : LoadingBar(std::move(full)), thumb(std::move(knob)) { setTouchEnabled(true); }

Widget* Slider::copy() const {
    auto* twin = make<Slider>(fill(), thumb);
    twin->setPercent(percent());
    return twin;
}

bool Slider::isHitAt(Vec2 location) const {
    // The knob's centre travels to both ends, so half of it sticks out there. A 100 by 10 bar with
    // a 20 by 20 knob is hit from (-10, -10) to (110, 20).
    const Vec2 margin = thumbSize().centre();
    return Rect::between(-margin, size().centre() * 2 + margin).contains(fromWorld(location));
}

void Slider::draw(Canvas& canvas, const DrawState& state) const {
    LoadingBar::draw(canvas, state);
    const Vec2 end{size().width * static_cast<float>(percent()) / 100, size().height / 2};
    thumb.draw(canvas, state, {end - thumbSize().centre(), thumbSize()});
}

bool Slider::touchBegan(const Touch& touch) {
    // The knob jumps to the finger at once, and the listener hears of it.
    touchMoved(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    // The lower limit of 1 avoids dividing by a width of zero. At x 50 of 200 the result is 25;
    // touches beyond the ends give numbers below 0 or above 100.
    setPercent(std::lround(100 * fromWorld(touch.location).x / std::max(1.f, size().width)));
    if (const auto listener = slideListener) listener(this);
}

}  // namespace kestal
