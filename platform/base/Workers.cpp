#include "base/Workers.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Log.h"

namespace kestal::workers {

/// The threads, and the jobs of every lane in the order they were given.
struct Pool {
    struct Job {
        Lane* lane;
        std::uint64_t number;
        std::function<void()> work;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> waiting;
    std::uint64_t lastNumber = 0;
    std::vector<std::thread> threads;

    static Pool& get() {
        // Never destroyed: its threads wait for work until the process ends.
        static auto& instance = *new Pool;
        return instance;
    }

    void startThreads() {
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([this] {
                pthread_setname_np(pthread_self(), "kestal-worker");
                work();
            });
            threads.back().detach();
        }
    }

    /// The first job whose lane has room, if any. With the lock held.
    std::deque<Job>::iterator nextDue() {
        for (auto job = waiting.begin(); job != waiting.end(); ++job) {
            if (job->lane->running < job->lane->parallel) return job;
        }
        return waiting.end();
    }

    [[noreturn]] void work() {
        std::unique_lock lock(mutex);
        while (true) {
            auto due = waiting.end();
            changed.wait(lock, [&] { return (due = nextDue()) != waiting.end(); });
            Job job = std::move(*due);
            waiting.erase(due);
            ++job.lane->running;
            lock.unlock();
            // What a job throws ends that job alone.
            try {
                job.work();
            } catch (...) {
                Lane::logFailure(std::current_exception());
            }
            job.work = nullptr;  // What the job held goes before its lane counts it done.
            lock.lock();
            --job.lane->running;
            changed.notify_all();
        }
    }
};

Lane::Lane(int parallel) : parallel(parallel) {}

void Lane::logFailure(std::exception_ptr failure) noexcept {
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            log::warning("a job on a worker failed: {}", error.what());
        } catch (...) {
            log::warning("a job on a worker failed");
        }
    } catch (...) {
        // Nor does a log that cannot be written end the worker.
    }
}

Lane::~Lane() { cancelAndWait(); }

std::uint64_t Lane::add(std::function<void()> work) {
    auto& pool = Pool::get();
    const std::lock_guard lock(pool.mutex);
    if (pool.threads.empty()) pool.startThreads();
    pool.waiting.push_back({this, ++pool.lastNumber, std::move(work)});
    pool.changed.notify_all();
    return pool.lastNumber;
}

bool Lane::cancel(std::uint64_t job) {
    auto& pool = Pool::get();
    std::function<void()> dropped;  // Let go of outside the lock, for it may hold anything.
    const std::lock_guard lock(pool.mutex);
    const auto found = std::ranges::find_if(
        pool.waiting, [&](const Pool::Job& each) { return each.lane == this && each.number == job; });
    if (found == pool.waiting.end()) return false;
    dropped = std::move(found->work);
    pool.waiting.erase(found);
    return true;
}

void Lane::cancelAndWait() {
    auto& pool = Pool::get();
    std::vector<std::function<void()>> dropped;
    std::unique_lock lock(pool.mutex);
    for (auto& job : pool.waiting) {
        if (job.lane == this) dropped.push_back(std::move(job.work));
    }
    std::erase_if(pool.waiting, [this](const Pool::Job& job) { return job.lane == this; });
    pool.changed.wait(lock, [this] { return running == 0; });
    lock.unlock();
}

}  // namespace kestal::workers
