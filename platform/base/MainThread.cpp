/*
 * Tasks from any thread gather in one locked list, which `runPosted` empties.
 */
#include "base/MainThread.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace kestal::mainThread {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

std::atomic<void (*)()> waker = nullptr;

Queue& queue() {
    static auto& instance = *new Queue;
    return instance;
}

}  // namespace

void post(std::function<void()> task) {
    {
        const std::lock_guard lock(queue().mutex);
        queue().tasks.push_back(std::move(task));
    }
    // Called after the lock is released, so `wake` may itself take the queue's lock.
    if (auto* wake = waker.load()) wake();
}

void setWake(void (*wake)()) { waker = wake; }

void runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(queue().mutex);
        // Taking the whole list lets tasks run unlocked; what they post waits for the next call.
        due.swap(queue().tasks);
    }
    for (const auto& task : due) task();
}

}  // namespace kestal::mainThread
