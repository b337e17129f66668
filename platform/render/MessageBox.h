// A question or a notice over the whole scene, in the game's own typeface. The desktop's boxes will not do: under X11
// they need fonts that few systems have for Chinese, and fail to open without them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace kestal {

class Canvas;

class MessageBox {
public:
    /// Centred in a scene of that size. An empty `no` leaves one button.
    MessageBox(Size scene, std::string title, std::string message, const std::string& yes, const std::string& no);

    void draw(Canvas& canvas) const;

    void press(Vec2 location) { pressed = answerAt(location); }
    /// The answer, when the release ends a press on the same button.
    std::optional<bool> release(Vec2 location);

private:
    struct Button {
        std::string caption;
        bool answer;
        Rect area;
    };

    std::optional<bool> answerAt(Vec2 location) const;

    Size scene;
    Rect frame;
    std::string title;
    std::string message;
    std::vector<Button> buttons;
    std::optional<bool> pressed;
};

}  // namespace kestal
