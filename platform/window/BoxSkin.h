// What the boxes that the window shows over the game are dressed in.
#pragma once

#include <string>

namespace kestal {

/// The pictures that a box is drawn with, so that it looks like the game's own pop-ups: a frame, a ribbon that carries
/// the title over the frame's top edge, and the two buttons. Without them it is drawn in flat colours.
struct BoxSkin {
    struct Picture {
        std::string name;
        float inset = 0;  ///< of the corners, which keep their size when the picture is stretched
    };
    Picture frame, ribbon, yes, no;
};

}  // namespace kestal
