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

void Scheduler::advance(float seconds) {
    const float scaled = seconds * scale;
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
        Node* node = nodes[i];
        if (node && (node->unscaled || scaled > 0)) node->advance(node->unscaled ? seconds : scaled);
    }
    std::erase(nodes, nullptr);
    for (int slot = 0; Node * node : nodes) node->schedulerSlot = slot++;
}

}  // namespace kestal
