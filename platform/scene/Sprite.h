// Nodes that show a picture or a plain colour.
#pragma once

#include "render/Pictures.h"
#include "scene/Node.h"

namespace kestal {

/// Shows one frame, anchored at its centre, and has that frame's untrimmed size.
class Sprite : public Node {
public:
    /// `picture` names a frame of a loaded sheet or a file. Null when there is none.
    static Sprite* create(const std::string& picture) { return make<Sprite>(picture); }
    Sprite() { setAnchor({0.5f, 0.5f}); }
    bool init(const std::string& picture) { return setPicture(picture); }

    /// Returns whether there is such a picture; when there is none the sprite shows nothing.
    bool setPicture(const std::string& picture);
    void setFrame(Frame* value);
    Frame* frame() const { return shown; }

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Handle<Frame> shown;
};

/// The parent of many sprites from one sheet. They cost a single draw call as long as none shows another texture.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(const std::string& sheet) { return make<SpriteBatch>(sheet); }
    explicit SpriteBatch(const std::string& sheet) : texture(pictures::texture(sheet)) {}

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    Handle<Texture> texture;
};

/// One colour over the whole window.
class ColorLayer : public Node {
public:
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    /// The colour's alpha becomes the opacity, which children inherit: a clear layer that has children is a `Node`.
    explicit ColorLayer(Color color = {0, 0, 0});

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;
};

}  // namespace kestal
