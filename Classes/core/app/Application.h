// The game as its back end sees it: launch, background and foreground.
#pragma once

#include "scene/Director.h"

namespace kestal {

/// Expects `files::setUp` to have run and the director to know the window's size.
class Application : public Lifecycle {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    /// The design resolution whose shape is nearest to the window's.
    static Size designSizeFor(Size frame);

private:
    void initializeSDK();
    void initializeGame();
};

}  // namespace kestal
