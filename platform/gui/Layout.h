// Reads the widget trees that assets/layouts/ describes.
#pragma once

#include "gui/Widget.h"

namespace kestal {

constexpr Size layoutSize{1136, 640};

/// Where the bottom left of a layout lies in the window.
Vec2 layoutOffset();

/// The layout's root, named after its file and centred in the window. A file that is absent or broken is logged and
/// yields a root without children.
Widget* loadLayout(const std::string& file);

}  // namespace kestal
