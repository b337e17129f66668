/*
 * Drives the scene on show frame by frame: posted tasks run first, then the scheduler, then the
 * fade. A replacement waits in `next`, is prepared bit by bit while the old scene darkens, and
 * takes over at the middle of the fade. New touches, the wheel and the back key reach the running
 * scene only while nothing is paused, stopped or changing.
 */
#include "scene/Director.h"

#include <utility>

#include "base/MainThread.h"
#include "base/WorkAhead.h"
#include "render/Canvas.h"

namespace kestal {

Director* Director::getInstance() {
    static auto* instance = new Director;
    return instance;
}

void Director::setDesignResolution(Size design) {
    // A frame of 1136 by 640 with a design height of 320 gives a width of 568 points; the design's
    // own width is ignored.
    points = {std::round(design.height * frame.width / frame.height), design.height};
}

void Director::replaceScene(Node* scene, float fadeSeconds) {
    if (!scene) return;
    if (next) next->keepForFrame();
    next = scene;
    nextIsNew = true;
    nextJustAsked = true;
    fadeDuration = fadeSeconds;
    fadeElapsed = 0;
    dispatcher.cancelAll();
}

void Director::pause() {
    paused = true;
    dispatcher.cancelAll();
}

void Director::stopAnimation() {
    animating = false;
    dispatcher.cancelAll();
}

void Director::advance(float seconds) {
    workAhead::startFrame();
    mainThread::runPosted();
    if (animating) {
        if (!paused) clock.advance(seconds);
        // A frame whose time is held moves no fade on.
        if (seconds > 0) fadeElapsed = std::min(fadeDuration, fadeElapsed + seconds + timeTolerance);
        // Without a fade both sides are 0, so the swap happens even in an advance of 0 seconds.
        if (next && fadeElapsed >= fadeDuration / 2) {
            while (prepareNext(true)) {
            }
            // `next` is emptied before the scenes' exit and enter code runs, so that a scene asked
            // for in there is kept.
            show(std::exchange(next, nullptr));
        } else if (next && !std::exchange(nextJustAsked, false)) {
            prepareNext(false);
        }
        if (backKeyWaits && takesInput()) backKeyPressed();
    }
    Ref::drainPool();
}

std::optional<double> Director::secondsUntilDue() const {
    if (!animating) return std::nullopt;
    if (next || fadeElapsed < fadeDuration) return 0;
    return paused ? std::nullopt : clock.secondsUntilDue();
}

void Director::show(Handle<Node> scene) {
    if (running) {
        running->keepForFrame();
        running->exit();
        running->cleanUp();
    }
    running = std::move(scene);
    if (running) running->enter();
}

bool Director::prepareNext(bool now) {
    // Copied, as a layer's work may change the list of children.
    for (Node* layer : std::vector(next->children())) {
        if (layer->prepare(now)) return true;
    }
    return false;
}

void Director::end() {
    next = nullptr;
    backKeyWaits = false;
    show(nullptr);
    Ref::drainPool();
}

void Director::draw(Canvas& canvas) const {
    // The scene that waits for the fade's darkest moment gets its pictures and characters ready meanwhile; its
    // characters from the frame after the one that has built it.
    if (next) canvas.rehearse([&] { next->visit(canvas, {}); }, !std::exchange(nextIsNew, false));
    if (running) running->visit(canvas, {});
    if (fadeElapsed < fadeDuration) {
        // Rises from 0 to 1 at half time and falls again: a quarter of the way through it is 0.5,
        // and the black has an alpha of 127.
        const float darkness = 1 - std::abs(2 * fadeElapsed / fadeDuration - 1);
        canvas.fill({{}, points}, {}, {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)});
    }
}

void Director::touchBegan(int finger, Vec2 location) {
    if (takesInput()) dispatcher.began(*running, finger, location);
}

void Director::wheelTurned(Vec2 location, float notches) {
    if (takesInput()) dispatcher.wheelTurned(*running, location, notches);
}

void Director::backKeyPressed() {
    // One pressed while the scene changes is meant for the scene that comes: it is answered once that stands.
    backKeyWaits = running && animating && !paused && isChangingScene();
    if (!takesInput()) return;
    for (Node* layer : std::vector(running->children())) {
        if (layer->backKeyPressed()) return;
    }
}

}  // namespace kestal
