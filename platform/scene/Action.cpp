/*
 * Implements the changes that nodes run over time. A tween turns elapsed time into a progress from
 * 0 to 1, an instant does its task in one go, and compounds run others in turn, side by side or in
 * a loop. Starting reads the node's present values, so an action can be run again; each advance
 * then returns either nothing, which means that it goes on, or the seconds it had no use for,
 * which a sequence feeds to its next step.
 */
#include "scene/Action.h"

#include "scene/Scheduler.h"
#include "scene/Sprite.h"

namespace kestal {
namespace {

/// A tween made of a function that looks at the node when the action starts and returns the step to apply.
class Change : public Tween {
public:
    using Step = std::function<void(float progress)>;
    Change(float seconds, std::function<Step(Node&)> makeStep) : Tween(seconds), prepare(std::move(makeStep)) {}

private:
    void begin(Node& node) override { step = prepare(node); }
    void update(Node&, float progress) override { step(progress); }

    std::function<Step(Node&)> prepare;
    Step step;
};

class Animate : public Tween {
public:
    explicit Animate(Animation* frames) : Tween(0), animation(frames) {}

private:
    void begin(Node& node) override {
        count = animation ? animation->frames.size() : 0;
        sprite = count > 0 ? dynamic_cast<Sprite*>(&node) : nullptr;
        // Worked out here because Tween::start calls this before an advance reads the duration.
        // Without frames it is 0, which ends the action at its first advance.
        duration = animation ? animation->frameDelay * static_cast<float>(count) : 0;
        // An index that no frame has, so that the first update sets a frame even when that is
        // frame 0.
        shown = count;
    }
    void update(Node&, float progress) override {
        if (!sprite) return;
        // With 4 frames, progress 0.5 gives frame 2; progress 1 would give 4 and is held to 3.
        const auto due = std::min(count - 1, static_cast<std::size_t>(progress * count));
        if (std::exchange(shown, due) != due) sprite->setFrame(animation->frames[due]);
    }

    Handle<Animation> animation;
    Sprite* sprite = nullptr;
    std::size_t count = 0;
    std::size_t shown = 0;
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> what) : task(std::move(what)) {}
    std::optional<float> advance(Node& node, float seconds) override {
        task(node);
        return seconds;
    }

private:
    std::function<void(Node&)> task;
};

/// An action made of others. A callback among them may stop or restart the whole, which `halts` then gives away.
class Compound : public Action {
public:
    explicit Compound(const std::vector<Action*>& actions) {
        // Null actions are left out, so the parts need no check later.
        std::copy_if(actions.begin(), actions.end(), std::back_inserter(parts), std::identity());
    }
    void halt() override {
        ++halts;
        for (Action* part : parts) part->halt();
    }

protected:
    std::vector<Handle<Action>> parts;
    // A count and not a flag: a callback may stop the action and start it again at once, and the
    // change still shows.
    unsigned halts = 0;
};

class Sequence : public Compound {
public:
    using Compound::Compound;
    void start(Node& node) override { startPart(node, 0); }
    std::optional<float> advance(Node& node, float seconds) override {
        for (const unsigned haltsBefore = halts; active;) {
            const auto left = active->advance(node, seconds);
            // After a halt, `current` and `active` may belong to a new run, so they are left
            // alone.
            if (!left || halts != haltsBefore) return std::nullopt;
            // A delay of 0.1 in a frame of 0.25 leaves 0.15 for the step after it.
            seconds = *left;
            startPart(node, current + 1);
        }
        return seconds;
    }

private:
    void startPart(Node& node, std::size_t index) {
        current = index;
        active = index < parts.size() ? parts[index].get() : nullptr;
        if (active) active->start(node);
    }

    std::size_t current = 0;
    Action* active = nullptr;  ///< spares each frame of each unit of a battle a look into the list
};

class Together : public Compound {
public:
    using Compound::Compound;
    void start(Node& node) override {
        finished.assign(parts.size(), false);
        for (Action* part : parts) part->start(node);
    }
    std::optional<float> advance(Node& node, float seconds) override {
        const unsigned haltsBefore = halts;
        std::optional<float> leftByAll = seconds;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (finished[i]) continue;
            const auto left = parts[i]->advance(node, seconds);
            // Writing `finished` after a restart could mark a part of the new run as over.
            if (halts != haltsBefore) return std::nullopt;
            finished[i] = left.has_value();
            // An empty optional compares below any number, so one unfinished part keeps the whole
            // going. Otherwise the slowest part decides: leftovers of 0.2 and 0.1 give 0.1.
            leftByAll = std::min(leftByAll, left);
        }
        return leftByAll;
    }

private:
    std::vector<bool> finished;
};

class Forever : public Sequence {
public:
    using Sequence::Sequence;
    std::optional<float> advance(Node& node, float seconds) override {
        // A cycle that takes next to no time must not hold up the frame.
        constexpr int mostCyclesInAFrame = 4;
        for (int cycle = 0; cycle < mostCyclesInAFrame; ++cycle) {
            const auto left = Sequence::advance(node, seconds);
            if (!left) break;
            start(node);
            // A cycle that used no time, such as one of callbacks alone, gets one turn a frame.
            if (*left >= seconds) break;
            seconds = *left;
        }
        return std::nullopt;
    }
};

Action* fade(float seconds, std::optional<int> first, int last) {
    return make<Change>(seconds, [=](Node& node) {
        return [=, &node, from = first.value_or(node.opacity())](float progress) {
            node.setOpacity(from + static_cast<int>(std::lround(static_cast<float>(last - from) * progress)));
        };
    });
}

}  // namespace

void Tween::start(Node& node) {
    elapsed = 0;
    begin(node);
}

std::optional<float> Tween::advance(Node& node, float seconds) {
    elapsed += seconds;
    // Rounding may leave the sum a hair short of the duration; the tolerance ends the tween then,
    // and not a frame later.
    if (elapsed < duration - timeTolerance) {
        update(node, elapsed / duration);
        return std::nullopt;
    }
    update(node, 1);
    // Advances of 0.45 and 0.1 against a duration of 0.5 leave 0.05. The tolerance can make the
    // difference negative, hence the floor of 0.
    return duration > 0 ? std::max(0.f, elapsed - duration) : seconds;
}

void BezierMove::begin(Node& node) { from = node.position(); }

void BezierMove::update(Node& node, float progress) {
    // The four weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8. The curve's points are
    // positions like the start, not offsets from it.
    const float t = progress, s = 1 - progress;
    node.setPosition(from * (s * s * s) + curve.firstControl * (3 * s * s * t) + curve.secondControl * (3 * s * t * t) +
                     curve.end * (t * t * t));
}

namespace act {

Action* moveTo(float seconds, Vec2 position) {
    return make<Change>(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float progress) {
            node.setPosition(from * (1 - progress) + position * progress);
        };
    });
}

Action* moveBy(float seconds, Vec2 offset) {
    // In steps, so that it adds up with whatever else moves the node meanwhile.
    return make<Change>(seconds, [=](Node& node) {
        return [=, &node, done = 0.f](float progress) mutable {
            node.setPosition(node.position() + offset * (progress - std::exchange(done, progress)));
        };
    });
}

Action* scaleTo(float seconds, float scale) {
    return make<Change>(seconds, [=](Node& node) {
        return [=, &node, x = node.scaleX(), y = node.scaleY()](float progress) {
            node.setScaleX(std::lerp(x, scale, progress));
            node.setScaleY(std::lerp(y, scale, progress));
        };
    });
}

Action* rotateBy(float seconds, float degrees) {
    return make<Change>(seconds, [=](Node& node) {
        // Takes off whole turns, 725 becoming 5, so that the angle does not grow without end when
        // the action is repeated.
        return [=, &node, from = std::fmod(node.rotation(), 360.f)](float progress) {
            node.setRotation(from + degrees * progress);
        };
    });
}

Action* fadeTo(float seconds, int opacity) { return fade(seconds, std::nullopt, opacity); }

Action* fadeIn(float seconds) { return fade(seconds, 0, 255); }

Action* fadeOut(float seconds) { return fade(seconds, std::nullopt, 0); }

Action* animate(Animation* animation) { return make<Animate>(animation); }

Action* delay(float seconds) {
    return make<Change>(seconds, [](Node&) { return [](float) {}; });
}

Action* call(std::function<void()> task) {
    return make<Instant>([task = std::move(task)](Node&) { task(); });
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

// Removal also stops the node's actions, this one included, so steps behind it in a sequence do
// not run.
Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

Action* sequence(const std::vector<Action*>& steps) { return make<Sequence>(steps); }

Action* together(const std::vector<Action*>& parts) { return make<Together>(parts); }

Action* forever(Action* cycle) { return make<Forever>(std::vector{cycle}); }

// Both halves add to the position, so other actions can move the node while it bobs.
Action* bob(float seconds, Vec2 offset) {
    return forever(sequence({moveBy(seconds, offset), moveBy(seconds, -offset)}));
}

}  // namespace act
}  // namespace kestal
