#include "scene/Scheduler.h"

#include "scene/Node.h"

namespace kestal {

void Scheduler::add(Node& node) {
    if (node.schedulerSlot >= 0) return;
    node.schedulerSlot = static_cast<int>(nodes.size());
    nodes.push_back(&node);
}

void Scheduler::remove(Node& node) {
    if (node.schedulerSlot >= 0) nodes[std::exchange(node.schedulerSlot, -1)] = nullptr;
}

// The units of a large battle outgrow the processor's cache, and a turn is mostly spent waiting for memory. So the
// nodes that are due next are fetched meanwhile, each pointer a few turns before what it points to.
// Inlined, or the compiler would drop a call that has no effect.
[[gnu::always_inline]] inline void Scheduler::prefetchAhead(std::size_t slot) const {
    const auto ahead = [&](std::size_t turns) { return slot + turns < nodes.size() ? nodes[slot + turns] : nullptr; };
    if (const Node* node = ahead(9)) {
        __builtin_prefetch(&node->look);
        __builtin_prefetch(&node->timers);
        __builtin_prefetch(&node->unscaled);
    }
    if (const Node* node = ahead(6)) {
        __builtin_prefetch(node->actions.data());
        __builtin_prefetch(node->timers.data());
    }
    if (const Node* node = ahead(3)) {
        for (const auto& action : node->actions) __builtin_prefetch(action.get());
        for (const auto& timer : node->timers) __builtin_prefetch(timer.get());
    }
}

void Scheduler::advance(float seconds) {
    const float scaled = seconds * scale;
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
        prefetchAhead(i);
        Node* node = nodes[i];
        if (node && (node->unscaled || scaled > 0)) node->advance(node->unscaled ? seconds : scaled);
    }
    std::erase(nodes, nullptr);
    for (int slot = 0; Node * node : nodes) node->schedulerSlot = slot++;
}

std::optional<double> Scheduler::secondsUntilDue() const {
    std::optional<double> soonest;
    for (const Node* node : nodes) {
        const double due = node ? node->secondsUntilDue(scale) : -1;
        if (due >= 0 && (!soonest || due < *soonest)) soonest = due;
        if (soonest == 0.0) break;
    }
    return soonest;
}

}  // namespace kestal
