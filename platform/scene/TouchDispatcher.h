// Decides which nodes of the scene hear a finger or the mouse wheel.
#pragma once

#include <map>

#include "scene/Node.h"

namespace kestal {

class TouchDispatcher {
public:
    void began(Node& scene, int finger, Vec2 location);
    void moved(int finger, Vec2 location);
    void ended(int finger, Vec2 location);
    void wheelTurned(Node& scene, Vec2 location, float notches);

    void cancelAll();
    void cancelClaimsOf(Node& node);
    /// Cancels the touches of everything inside `ancestor`, which keeps its own.
    void cancelClaimsWithin(Node& ancestor);

    /// Whether the node, or something inside it, has claimed a finger that is down.
    bool isClaimedWithin(const Node& ancestor) const;

    /// The nodes that are offered a touch at that point, in the order they are asked.
    static std::vector<Handle<Node>> candidates(Node& scene, Vec2 location);

private:
    struct Finger {
        Touch touch;
        std::vector<Weak<Node>> claimants;
        std::vector<Weak<Node>> gestureListeners;
    };

    void claim(int finger, Node& node);
    void cancelWhere(const std::function<bool(Node&)>& test);
    std::vector<Touch> gesture() const;

    std::map<int, Finger> fingers;
};

}  // namespace kestal
