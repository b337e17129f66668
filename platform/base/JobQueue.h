// The jobs that the game's thread gives a worker thread, in the order they were given.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>

namespace kestal {

template <class Job>
class JobQueue {
public:
    /// Any thread may call it.
    void add(Job job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        jobAdded.notify_one();
    }

    /// The next job, once there is one; none once `stop` is requested.
    std::optional<Job> next(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        jobAdded.wait(lock, stop, [this] { return !jobs.empty(); });
        if (stop.stop_requested()) return std::nullopt;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    /// Drops the waiting jobs for which `unwanted` holds, and returns how many.
    template <class Predicate>
    std::size_t drop(Predicate unwanted) {
        const std::lock_guard lock(mutex);
        return std::erase_if(jobs, unwanted);
    }

private:
    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<Job> jobs;
};

}  // namespace kestal
