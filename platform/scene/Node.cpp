/*
 * Keeps the tree of nodes and carries time and drawing through it. A node with timers or actions
 * is handed to the scheduler only while it is running. Callbacks may add, remove or stop things
 * midway, so the walks that run them use copies or indexes, and stopped entries are nulled first
 * and swept at the end of `advance`. Children are sorted only when their order is asked for;
 * `visit` draws them around the node's own picture and passes transform and tint down.
 */
#include "scene/Node.h"

#include <numbers>

#include "base/Log.h"
#include "render/Canvas.h"
#include "scene/Action.h"
#include "scene/Director.h"

namespace kestal {
namespace {

std::uint64_t arrivals = 0;

Scheduler& scheduler() { return Director::getInstance()->scheduler(); }

}  // namespace

struct Node::Timer : Ref {
    TimerKey key{};
    float interval = 0;
    double remaining = 0;  ///< a float that counts a day down would round each frame's time
    float elapsed = 0;
    bool repeats = false;
    std::function<void(float)> task;
};

Node::Node() = default;

Node::~Node() {
    scheduler().remove(*this);
    // Children may outlive this node through other handles and must not point back at it.
    for (Node* child : childNodes) child->parentNode = nullptr;
}

void Node::copyLook(const Node& other) {
    look = other.look;
    nodeName = other.nodeName;
}

Transform Node::toParent() const {
    Transform transform{{look.scale.x, 0}, {0, look.scale.y}, {}};
    if (look.rotation != 0) {
        const float radians = look.rotation * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians), cosine = std::cos(radians);
        transform = {Vec2{cosine, -sine} * look.scale.x, Vec2{sine, cosine} * look.scale.y, {}};
    }
    // The origin is still zero here, so only turn and scale act on the anchor. A node of 100 by 50
    // at (200, 100), anchored at its middle and scaled by 2, gets the origin (100, 50).
    transform.origin =
        look.position - transform.turn({look.anchor.x * look.size.width, look.anchor.y * look.size.height});
    return transform;
}

Transform Node::toWorld() const { return parentNode ? parentNode->toWorld() * toParent() : toParent(); }

Vec2 Node::worldPosition() const { return parentNode ? parentNode->toWorld(position()) : position(); }

const std::vector<Handle<Node>>& Node::children() const {
    if (!childrenSorted) {
        std::sort(childNodes.begin(), childNodes.end(), [](const Handle<Node>& a, const Handle<Node>& b) {
            // No two siblings share an arrival, so an unstable sort still gives one fixed order.
            return a->look.zOrder != b->look.zOrder ? a->look.zOrder < b->look.zOrder : a->arrival < b->arrival;
        });
        childrenSorted = true;
    }
    return childNodes;
}

void Node::setZOrder(int value) {
    if (value == look.zOrder) return;
    look.zOrder = value;
    arrival = ++arrivals;
    if (parentNode) parentNode->childrenSorted = false;
}

void Node::addChild(Node* child) {
    if (!child) return;
    // Leaves the former parent without `cleanUp`, so timers and actions survive a move.
    child->detach();
    child->parentNode = this;
    child->arrival = ++arrivals;
    // A look at the last child is enough: among equals the newcomer's higher arrival puts it last
    // anyway.
    if (!childNodes.empty() && childNodes.back()->zOrder() > child->zOrder()) childrenSorted = false;
    childNodes.emplace_back(child);
    if (running) child->enter();
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::detach() {
    if (!parentNode) return;
    // The parent's list may hold the last handle, yet `removeFromParent` goes on to use the node.
    keepForFrame();
    exit();
    // Leaving may have taken the node out already.
    Node* former = std::exchange(parentNode, nullptr);
    if (!former) return;
    // From the back: in a crowd, what leaves is mostly what came last.
    auto& siblings = former->childNodes;
    // `base()` points one past the element that the reverse search found, hence the step back.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Node::removeFromParent() {
    detach();
    cleanUp();
}

void Node::removeAllChildren() {
    while (!childNodes.empty()) childNodes.back()->removeFromParent();
}

void Node::cleanUp() {
    stopTimers();
    stopActions();
    for (Node* child : childNodes) child->cleanUp();
}

bool Node::isWithin(const Node* ancestor) const {
    return this == ancestor || (parentNode && parentNode->isWithin(ancestor));
}

Node* Node::findNode(const std::function<bool(Node&)>& test) {
    if (test(*this)) return this;
    for (Node* child : childNodes) {
        if (Node* found = child->findNode(test)) return found;
    }
    return nullptr;
}

Node* Node::findTag(int tag) {
    if (look.tag == tag) return this;
    for (Node* child : childNodes) {
        if (Node* found = child->findTag(tag)) return found;
    }
    return nullptr;
}

void Node::adoptStandIn(Node* standIn, int tag) {
    log::missing("no widget of the wanted kind has the tag {} in \"{}\"", tag, nodeName);
    // Callers keep the pointer for as long as this node lives.
    auto* cover = Node::create();
    cover->setVisible(false);
    cover->addChild(standIn);
    addChild(cover);
}

void Node::enter() {
    if (running) return;
    running = true;
    for (Node* child : std::vector(children())) {
        // A child's `onEnter` may take its siblings or this node out again; what has left is
        // skipped.
        if (running && child->parentNode == this) child->enter();
    }
    if (!running) return;
    if (!timers.empty() || !actions.empty()) scheduler().add(*this);
    onEnter();
}

void Node::exit() {
    if (!running) return;
    running = false;
    // Timers keep their remaining time and go on from there when the node enters again.
    scheduler().remove(*this);
    Director::getInstance()->touches().cancelClaimsOf(*this);
    onExit();
    for (Node* child : std::vector(childNodes)) child->exit();
}

void Node::startTimer(TimerKey key, float seconds, bool repeats, std::function<void(float)> task) {
    // The empty key marks a timer without identity, of which several may run; with another key the
    // new timer replaces the earlier one.
    if (key != TimerKey{}) stopTimer(key);
    Timer* timer = timers.emplace_back(new Timer);
    timer->key = key;
    timer->interval = timer->remaining = seconds;
    timer->repeats = repeats;
    timer->task = std::move(task);
    if (running) scheduler().add(*this);
}

void Node::after(float seconds, std::function<void()> task) {
    startTimer({}, seconds, false, [task = std::move(task)](float) { task(); });
}

void Node::stopTimer(TimerKey key) {
    for (auto& timer : timers) {
        // Nulled and not erased, as `advance` may be walking this list by index; it sweeps the
        // gaps itself.
        if (timer && timer->key == key) timer = nullptr;
    }
}

void Node::stopTimers() { std::fill(timers.begin(), timers.end(), nullptr); }

Action* Node::run(Action* action) {
    if (!action) return nullptr;
    // Stopping may drop the list's handle to this action; this one keeps it alive until it is
    // listed again.
    const Handle<Action> kept = action;
    stop(action);
    actions.push_back(kept);
    action->start(*this);
    if (running) scheduler().add(*this);
    return action;
}

void Node::stop(Action* action) {
    for (auto& entry : actions) {
        if (entry && entry == action) std::exchange(entry, nullptr)->halt();
    }
}

void Node::stopActions() {
    for (auto& entry : actions) {
        if (entry) std::exchange(entry, nullptr)->halt();
    }
}

void Node::advance(float seconds) {
    // What a callback starts gets its first turn in the next frame.
    const auto actionCount = actions.size(), timerCount = timers.size();
    for (std::size_t i = 0; i < actionCount && running; ++i) {
        // A value means that the action is over. The handle keeps it alive even if a callback
        // stops it.
        if (const Handle<Action> action = actions[i]; action && action->advance(*this, seconds)) actions[i] = nullptr;
    }
    for (std::size_t i = 0; i < timerCount && running; ++i) {
        const Handle<Timer> timer = timers[i];
        if (!timer) continue;
        timer->elapsed += seconds;
        timer->remaining -= seconds;
        if (timer->remaining > timeTolerance) continue;
        // The overshoot counts towards the next turn: an interval of 1 that is 0.2 late leaves
        // 0.8. Missed intervals are not made up in a burst, as the task runs at most once per
        // call.
        timer->remaining = std::max(0.0, timer->remaining + timer->interval);
        if (!timer->repeats) timers[i] = nullptr;
        timer->task(std::exchange(timer->elapsed, 0));
    }
    std::erase_if(actions, [](const auto& action) { return !action; });
    std::erase_if(timers, [](const auto& timer) { return !timer; });
    if (actions.empty() && timers.empty()) scheduler().remove(*this);
}

double Node::secondsUntilDue(float timeScale) const {
    const float scale = unscaled ? 1 : timeScale;
    // A negative result stands for nothing due, since 0 means at once.
    if (scale <= 0) return -1;
    double soonest = -1;
    for (const auto& action : actions) {
        if (action) return 0;
    }
    for (const auto& timer : timers) {
        if (!timer) continue;
        const double due = std::max(0.0, timer->remaining - timeTolerance) / scale;
        if (soonest < 0 || due < soonest) soonest = due;
    }
    return soonest;
}

void Node::visit(Canvas& canvas, const DrawState& inherited) const {
    if (!look.visible || look.opacity == 0) return;
    DrawState state{inherited.transform * toParent(), inherited.tint};
    // An opacity of 128 under an inherited alpha of 128 gives 64.
    state.tint.a = static_cast<std::uint8_t>(state.tint.a * look.opacity / 255);
    adjust(state);
    // A leaf gets neither the clip nor `drawOverChildren`.
    if (childNodes.empty()) return draw(canvas, state);

    if (look.clipsChildren) canvas.pushClip(state.transform.apply(bounds()));
    bool drawn = false;
    for (const Node* child : children()) {
        // The node's own picture goes once between the children of negative z order and the rest,
        // which relies on the sorted list.
        if (child->look.zOrder >= 0 && !std::exchange(drawn, true)) draw(canvas, state);
        if (!look.clipsChildren || child->boundsInParent().touches(bounds())) child->visit(canvas, state);
    }
    if (!drawn) draw(canvas, state);
    // Popped first, so that what is drawn over the children is not clipped to this node's bounds.
    if (look.clipsChildren) canvas.popClip();
    drawOverChildren(canvas, state);
}

}  // namespace kestal
