#include "scene/Sprite.h"

#include "render/Canvas.h"
#include "scene/Director.h"

namespace kestal {

bool Sprite::setPicture(const std::string& picture) {
    setFrame(pictures::find(picture));
    return shown;
}

void Sprite::setFrame(Frame* value) {
    if (value == shown) return;
    shown = value;
    if (value) setSize(value->size);
}

void Sprite::draw(Canvas& canvas, const DrawState& state) const {
    if (shown)
        canvas.drawPicture(*shown->texture, shown->source, shown->trimmed, state.transform, state.tint * color());
}

// Loading the sheet while the batch is still empty spares the fight a pause at its first effect.
void SpriteBatch::draw(Canvas& canvas, const DrawState&) const {
    if (texture) canvas.load(*texture);
}

ColorLayer::ColorLayer(Color color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setSize(Director::getInstance()->winSize());
}

void ColorLayer::draw(Canvas& canvas, const DrawState& state) const {
    canvas.fill(bounds(), state.transform, state.tint * color());
}

}  // namespace kestal
