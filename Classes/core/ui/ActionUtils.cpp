/*
 * Builds frame animations and keeps them in the picture cache under their name, and joins actions
 * into one that can be repeated.
 */
#include "core/ui/ActionUtils.h"

#include "base/Log.h"
#include "core/data/Format.h"

namespace kestal::ActionUtils {

Animation* createAnimation(float delayPerFrame, int first, int last, const std::string& format,
                           const std::string& name) {
    if (Animation* known = pictures::cachedAnimation(name)) return known;
    constexpr int highestFrame = 9999;
    auto* animation = make<Animation>();
    animation->frameDelay = delayPerFrame;
    // Numbers above 9999 are not tried, however large `last` is, though the format still receives
    // `last` unchanged as its second value.
    for (int number = first; number <= std::min(last, highestFrame); ++number) {
        if (Frame* frame = pictures::find(formatText(format, {number, last}))) animation->frames.emplace_back(frame);
    }
    // Cached even when frames were missing, so a later call under this name does not search for
    // them again.
    pictures::cacheAnimation(name, animation);
    return animation;
}

Action* createActionSequence(const std::vector<Action*>& actions, bool repeatForever) {
    if (actions.empty()) {
        log::warning("createActionSequence: no actions");
        return nullptr;
    }
    Action* whole = actions.size() == 1 ? actions.front() : act::sequence(actions);
    return repeatForever ? act::forever(whole) : whole;
}

}  // namespace kestal::ActionUtils
