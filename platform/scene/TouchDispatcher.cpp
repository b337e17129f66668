/*
 * Passes fingers and wheel turns to the nodes of a scene. `began` picks the nodes by position and
 * records them under the finger; `moved` and `ended` then follow that record without looking at
 * positions again. Callbacks may change the tree or cancel touches midway, so the loops run over
 * copies and check the current state before they call.
 */
#include "scene/TouchDispatcher.h"

namespace kestal {
namespace {

// Walks the drawing order backwards. With children at z-orders -1, 0 and 2, the order is 2, 0, the
// node itself, -1; the second loop goes on where the first one stopped. A hidden or disabled node
// drops its whole subtree, as does a clipping one when the point lies outside it.
void gatherTopFirst(Node& node, Vec2 location, std::vector<Handle<Node>>& found) {
    if (!node.isVisible() || !node.isEnabled()) return;
    if (node.clipsChildren() && !node.boundsInWorld().contains(location)) return;
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) gatherTopFirst(**child, location, found);
    if (node.touchMode() != TouchMode::none && node.isHitAt(location)) found.emplace_back(&node);
    for (; child != children.rend(); ++child) gatherTopFirst(**child, location, found);
}

bool listens(const Node* node) { return node && node->isRunning(); }

}  // namespace

std::vector<Handle<Node>> TouchDispatcher::candidates(Node& scene, Vec2 location) {
    std::vector<Handle<Node>> found;
    gatherTopFirst(scene, location, found);
    const auto rank = [](const Node* node) {
        // False sorts before true, so a `multiple` node comes after all the others, even at
        // priority -10 against their 5. The sort must be stable to keep the topmost first among
        // equals.
        return std::pair(node->touchMode() == TouchMode::multiple, node->touchPriority());
    };
    std::stable_sort(found.begin(), found.end(), [&](const Node* a, const Node* b) { return rank(a) < rank(b); });
    return found;
}

void TouchDispatcher::began(Node& scene, int finger, Vec2 location) {
    if (fingers.contains(finger)) return;
    const Touch touch{finger, location, location, location};
    fingers[finger].touch = touch;
    for (Node* node : candidates(scene, location)) {
        // An earlier callback may have taken this node off the scene or dropped the finger.
        // Without the second test, the indexing below would bring a dropped finger back.
        if (!listens(node) || !fingers.contains(finger)) continue;
        if (node->touchMode() == TouchMode::multiple) {
            // Recorded before the call, because `gesture` only counts fingers that have a
            // listener.
            fingers[finger].gestureListeners.emplace_back(node);
            node->touchesBegan(gesture());
            continue;
        }
        // Read before the callback, which may change the mode.
        const bool swallows = node->touchMode() == TouchMode::swallowing;
        if (!node->touchBegan(touch)) continue;
        claim(finger, *node);
        if (!swallows) continue;
        // Ancestors that watch are asked from the inside out, whatever their own touch mode. Their
        // claims do not depend on one another.
        for (Node* above = node->parent(); above; above = above->parent()) {
            if (above->watchesDescendants() && above->touchBegan(touch)) claim(finger, *above);
        }
        // The remaining candidates, among them every `multiple` node, never hear of this finger.
        break;
    }
}

void TouchDispatcher::claim(int finger, Node& node) {
    if (fingers.contains(finger)) fingers[finger].claimants.emplace_back(&node);
}

void TouchDispatcher::moved(int finger, Vec2 location) {
    const auto found = fingers.find(finger);
    if (found == fingers.end()) return;
    found->second.touch.previous = std::exchange(found->second.touch.location, location);
    // A copy, since a callback may change the claimants or remove the finger's entry.
    const Finger now = found->second;
    for (Node* node : now.claimants) {
        // An earlier claimant may have cancelled this one.
        if (listens(node) && fingers.contains(finger) &&
            std::ranges::count(fingers[finger].claimants, node, &Weak<Node>::get)) {
            node->touchMoved(now.touch);
        }
    }
    for (Node* node : now.gestureListeners) {
        if (listens(node)) node->touchesMoved(gesture());
    }
}

void TouchDispatcher::ended(int finger, Vec2 location) {
    const auto found = fingers.find(finger);
    if (found == fingers.end()) return;
    found->second.touch.previous = std::exchange(found->second.touch.location, location);
    // Collected while the finger is still recorded, so that the listeners also get the lifted one.
    const auto touches = gesture();
    // Removed before any callback runs, so a cancellation made from one no longer finds this
    // finger.
    const Finger lifted = std::move(fingers.extract(found).mapped());
    for (Node* node : lifted.claimants) {
        // A claimant that has left the scene is told of a cancellation instead of an end; one that
        // no longer exists is skipped.
        if (node) listens(node) ? node->touchEnded(lifted.touch) : node->touchCancelled(lifted.touch);
    }
    for (Node* node : lifted.gestureListeners) {
        if (listens(node)) node->touchesEnded(touches);
    }
}

void TouchDispatcher::wheelTurned(Node& scene, Vec2 location, float notches) {
    for (Node* node : candidates(scene, location)) {
        // The turn climbs from the candidate through its ancestors until one deals with it. A
        // swallowing candidate keeps it from the nodes beneath even if none did.
        for (Node* asked = node; asked; asked = asked->parent()) {
            if (asked->wheelTurned(location, notches)) return;
        }
        if (node->touchMode() == TouchMode::swallowing) return;
    }
}

std::vector<Touch> TouchDispatcher::gesture() const {
    std::vector<Touch> touches;
    for (const auto& [id, finger] : fingers) {
        if (!finger.gestureListeners.empty()) touches.push_back(finger.touch);
    }
    return touches;
}

// Claims are withdrawn first and the nodes told afterwards, so a callback can change `fingers`
// without disturbing the loop. The handles keep the nodes alive until then. A node that claimed
// two fingers is told twice; gesture listeners are not affected.
void TouchDispatcher::cancelWhere(const std::function<bool(Node&)>& test) {
    std::vector<std::pair<Handle<Node>, Touch>> cancelled;
    for (auto& entry : fingers) {
        std::erase_if(entry.second.claimants, [&](Node* node) {
            if (!node || !test(*node)) return false;
            cancelled.emplace_back(node, entry.second.touch);
            return true;
        });
    }
    for (const auto& [node, touch] : cancelled) node->touchCancelled(touch);
}

bool TouchDispatcher::isClaimedWithin(const Node& ancestor) const {
    return std::ranges::any_of(fingers, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.claimants,
                                   [&](const Node* node) { return node && node->isWithin(&ancestor); });
    });
}

void TouchDispatcher::cancelAll() {
    cancelWhere([](Node&) { return true; });
    // This also drops the gesture listeners, without a call. Fingers still down are ignored until
    // they begin anew.
    fingers.clear();
}

void TouchDispatcher::cancelClaimsOf(Node& node) {
    if (!fingers.empty()) cancelWhere([&](Node& claimant) { return &claimant == &node; });
}

void TouchDispatcher::cancelClaimsWithin(Node& ancestor) {
    // The ancestor's own claims stay, so it can go on with a touch that it takes from its
    // descendants.
    cancelWhere([&](Node& claimant) { return &claimant != &ancestor && claimant.isWithin(&ancestor); });
}

}  // namespace kestal
