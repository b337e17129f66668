// Gives each running node that has timers or actions its turn, once a frame.
#pragma once

#include <optional>
#include <vector>

namespace kestal {

class Node;

/// Sums of frame times miss a whole delay by rounding; what is this close to due counts as due.
constexpr float timeTolerance = 1e-4f;

class Scheduler {
public:
    /// How fast game time runs; at 0 only the nodes that ignore the time scale go on.
    float timeScale() const { return scale; }
    void setTimeScale(float value) { scale = value; }

    void advance(float seconds);
    /// The wall-clock seconds until a timer or an action next has work; none while nothing waits to run.
    std::optional<double> secondsUntilDue() const;

private:
    friend class Node;
    void add(Node& node);
    void remove(Node& node);
    void prefetchAhead(std::size_t slot) const;

    std::vector<Node*> nodes;
    float scale = 1;
};

}  // namespace kestal
