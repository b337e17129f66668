// Runs the scene on show: its clock, its input, its drawing and its replacement. A back end (the window, or a test)
// feeds it time and input; it keeps no clock of its own.
#pragma once

#include <optional>

#include "scene/Node.h"
#include "scene/Scheduler.h"
#include "scene/TouchDispatcher.h"

namespace kestal {

/// What the back end tells the application.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

/// For a back end that shows a scene with no game behind it, as tests and benchmarks do.
struct NoLifecycle final : Lifecycle {
    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override {}
    void willEnterForeground() override {}
};

class Director {
public:
    static Director* getInstance();

    /// The window's size in pixels when it opened.
    Size frameSize() const { return frame; }
    void setFrameSize(Size pixels) { frame = pixels; }
    /// Fixes the height in points. The width follows the frame's shape.
    void setDesignResolution(Size design);
    /// The size of the scene in points. Resizing the window scales the scene and leaves this as it is.
    Size winSize() const { return points; }

    double frameInterval() const { return interval; }
    void setFrameInterval(double seconds) { interval = seconds; }

    Node* runningScene() const { return running; }
    /// Shows `scene` between two frames; with a fade, at its darkest, once its layers have done what they leave to
    /// the frames before. Of several that wait, the last one wins.
    void replaceScene(Node* scene, float fadeSeconds = 0);
    /// From the request for a new scene to the end of its fade. No input lands meanwhile.
    bool isChangingScene() const { return next || fadeElapsed < fadeDuration; }

    /// While paused the scene is drawn, but stands still and takes no input.
    void pause();
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// While stopped nothing is drawn either.
    void stopAnimation();
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    Scheduler& scheduler() { return clock; }
    TouchDispatcher& touches() { return dispatcher; }

    // For the back end. Locations are in points.

    /// One frame: what other threads have posted, timers and actions, the change of scene, the pool. Of 0 seconds,
    /// the scene's time is held, its fade included.
    void advance(float seconds);
    /// How long the scene may be left alone: 0 while something moves or the scene changes, the time until the next
    /// timer otherwise, and none when only input or a worker's result can change it.
    std::optional<double> secondsUntilDue() const;
    void draw(Canvas& canvas) const;
    void touchBegan(int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location) { dispatcher.moved(finger, location); }
    void touchEnded(int finger, Vec2 location) { dispatcher.ended(finger, location); }
    void wheelTurned(Vec2 location, float notches);
    /// Pressed while the scene changes, it waits until the new one stands.
    void backKeyPressed();
    /// Lets the scene leave and frees it.
    void end();

private:
    Director() = default;
    bool takesInput() const { return running && animating && !paused && !isChangingScene(); }
    void show(Handle<Node> scene);
    /// One part of what the waiting scene's layers have left to do; all of it `now`. Returns whether any is left.
    bool prepareNext(bool now);

    Scheduler clock;
    TouchDispatcher dispatcher;
    Handle<Node> running;
    Handle<Node> next;
    /// Not drawn yet, not even ahead.
    mutable bool nextIsNew = false;
    /// Asked for in this frame, which has done its building already.
    bool nextJustAsked = false;
    float fadeDuration = 0;
    float fadeElapsed = 0;
    Size frame{1136, 640};
    Size points = frame;
    double interval = 1.0 / 60;
    bool paused = false;
    bool animating = true;
    bool backKeyWaits = false;
};

inline Size winSize() { return Director::getInstance()->winSize(); }

inline void setTimeScale(float scale) { Director::getInstance()->scheduler().setTimeScale(scale); }

}  // namespace kestal
