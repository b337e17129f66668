#include "base/Ref.h"

#include <vector>

namespace kestal {
namespace {

std::vector<Handle<Ref>>& pool() {
    static auto& objects = *new std::vector<Handle<Ref>>;
    return objects;
}

}  // namespace

void Ref::keepForFrame() { pool().emplace_back(this); }

void Ref::drainPool() {
    // A destructor may put further objects into the pool.
    while (!pool().empty()) std::exchange(pool(), {});
}

void Ref::release() const {
    if (--references > 0) return;
    if (alive) *alive = false;
    delete this;
}

const std::shared_ptr<bool>& Ref::lifeSign() const {
    if (!alive) alive = std::make_shared<bool>(true);
    return alive;
}

}  // namespace kestal
