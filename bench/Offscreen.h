// What the benchmarks of screens run in: the game's resources and a window that needs no display.
#pragma once

#include "base/Log.h"
#include "gui/Layout.h"
#include "scene/Director.h"
#include "storage/Files.h"
#include "support/TempFolder.h"
#include "window/Window.h"

namespace kestal {

/// Opened on first use, and never closed. Null when there is no OpenGL.
inline Window* offscreenWindow() {
    static const test::TempFolder dataFolder;
    static Window* const window = [] {
        log::divert([](log::Level, const std::string&) {});
        files::setUp(KESTAL_RESOURCES, dataFolder.path());
        Director::getInstance()->setDesignResolution(layoutSize);
        return Window::openOffscreen(layoutSize).release();
    }();
    return window;
}

}  // namespace kestal
