// The worker threads: all the work that leaves the game's thread (decoding pictures, reading frame lists, the HTTP
// client's exchanges, downloading updates) runs on one small pool, and comes back one way: its result is posted to
// the game's thread, where it arrives at the start of a frame.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "base/MainThread.h"

namespace kestal::workers {

/// Of the whole process, started when the first job is given.
constexpr int threadCount = 4;

/// A line of jobs that share a purpose. Its jobs start in the order they were given, at most `parallel` at once, so
/// that a line of one runs them one after another. What a job touches it has copied: it meets no game object.
class Lane {
public:
    explicit Lane(int parallel);
    /// Drops the jobs that wait, and waits for those that run.
    ~Lane();
    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;

    /// Runs `work` on a worker thread; any thread may call it. Returns the job's number.
    std::uint64_t add(std::function<void()> work);

    /// Runs `work` on a worker thread, then `back` with its result on the game's thread. Should `work` throw, `back`
    /// gets a result made by default, which every caller takes for a failure, and the log says what was thrown.
    template <class Work, class Back>
    std::uint64_t run(Work work, Back back) {
        return add([work = std::move(work), back = std::move(back)]() mutable {
            auto result = [&]() -> decltype(work()) {
                try {
                    return work();
                } catch (...) {
                    logFailure(std::current_exception());
                    return {};
                }
            }();
            mainThread::post(
                [back = std::move(back), result = std::move(result)]() mutable { back(std::move(result)); });
        });
    }

    /// Returns whether the job was still waiting, and drops it; one that has begun runs to its end.
    bool cancel(std::uint64_t job);
    /// Drops every job that waits, and waits until none runs.
    void cancelAndWait();

private:
    friend struct Pool;
    static void logFailure(std::exception_ptr failure) noexcept;
    int parallel;
    int running = 0;  ///< guarded by the pool
};

}  // namespace kestal::workers
