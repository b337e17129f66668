// A question or a notice over the whole scene, in the game's own typeface. The desktop's boxes will not do: under X11
// they need fonts that few systems have for Chinese, and fail to open without them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "gui/Image.h"
#include "render/Font.h"
#include "window/BoxSkin.h"

namespace kestal {

class Canvas;

class MessageBox {
public:
    /// Centred in a scene of that size, and as wide as its longest line needs, within the scene. An empty `no` leaves
    /// one button.
    MessageBox(Size scene, std::string title, const std::string& message, const std::string& yes, const std::string& no,
               const BoxSkin& skin = {});

    void draw(Canvas& canvas) const;

    void press(Vec2 location) { pressed = answerAt(location); }
    /// The answer, when the release ends a press on the same button.
    std::optional<bool> release(Vec2 location);

    /// The message as it is set, one entry to a line.
    const std::vector<font::Line>& lines() const { return messageLines; }
    const Rect& area() const { return frame; }

private:
    struct Button {
        std::string caption;
        bool answer;
        Rect area;
        Fill picture;
    };

    std::optional<bool> answerAt(Vec2 location) const;

    Size scene;
    Rect frame;
    Fill framePicture;
    Fill ribbonPicture;
    std::string title;
    std::vector<font::Line> messageLines;
    std::vector<Button> buttons;
    std::optional<bool> pressed;
};

}  // namespace kestal
