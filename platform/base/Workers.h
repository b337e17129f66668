// The worker threads: all the work that leaves the game's thread (decoding pictures, reading frame lists, the HTTP
// client's exchanges, downloading updates) runs on one small pool, and comes back one way: its result is delivered
// through its lane to the game's thread, where it arrives at the start of a frame, unless the lane has dropped it.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#include "base/MainThread.h"

namespace kestal::workers {

/// Of the whole process, started when the first job is given.
constexpr int threadCount = 4;

/// A line of jobs that share a purpose. Its jobs start in the order they were given, at most `parallel` at once, so
/// that a line of one runs them one after another. What a job touches it has copied: it meets no game object.
///
/// The results of its jobs reach the game's thread through the lane, and only while it waits for them: cancelling a
/// job, or destroying the lane, drops what the job has not delivered yet, even when it has finished. A lane that
/// delivers results is made, used and destroyed on the game's thread, where what they are delivered to stays.
class Lane {
public:
    explicit Lane(int parallel);
    /// Drops the jobs that wait and every result not yet delivered, and waits for the jobs that run.
    ~Lane();
    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;

    /// Runs `work` on a worker thread; any thread may call it. Returns the job's number.
    std::uint64_t add(std::function<void()> work);

    /// Runs `work` on a worker thread, then `back` with its result on the game's thread. A job that throws gives
    /// `back` a value-initialised result, which stands for its failure, and the process goes on.
    template <class Work, class Back>
    std::uint64_t run(Work work, Back back) {
        using Result = std::invoke_result_t<Work&>;
        static_assert(std::is_default_constructible_v<Result>, "a value-initialised result stands for a failure");
        const auto job = outbox->expect(std::make_shared<Receiver<Back>>(std::move(back)));
        start(job, [outbox = outbox, job, work = std::move(work)]() mutable {
            std::optional<Result> result;
            try {
                result.emplace(work());
            } catch (...) {
                logFailure(std::current_exception());
            }
            outbox->template give<Back>(job, result ? std::move(*result) : Result{}, true);
        });
        return job;
    }

    /// As `run`, for a job with several results: `work` hands each to the function that it is given, and `back`
    /// gets them in that order. One that throws gives a value-initialised result last.
    template <class Result, class Work, class Back>
    std::uint64_t runGiving(Work work, Back back) {
        static_assert(std::is_default_constructible_v<Result>, "a value-initialised result stands for a failure");
        const auto job = outbox->expect(std::make_shared<Receiver<Back>>(std::move(back)));
        start(job, [outbox = outbox, job, work = std::move(work)]() mutable {
            const std::function<void(Result)> give = [&](Result result) {
                outbox->template give<Back>(job, std::move(result));
            };
            try {
                work(give);
            } catch (...) {
                logFailure(std::current_exception());
                give(Result{});
            }
            outbox->end(job);
        });
        return job;
    }

    /// For a result that comes from elsewhere, such as a stand-in for the network: what the returned function is
    /// given, once and from any thread, reaches `back` as a job's result does, and is dropped as one is.
    template <class Result, class Back>
    std::function<void(Result)> await(Back back) {
        const auto job = outbox->expect(std::make_shared<Receiver<Back>>(std::move(back)));
        return [outbox = std::weak_ptr(outbox), job](Result result) {
            if (const auto open = outbox.lock()) open->template give<Back>(job, std::move(result), true);
        };
    }

    /// Drops the job if it still waits, and whatever it has not delivered; one that has begun runs to its end.
    /// Returns whether anything was dropped.
    bool cancel(std::uint64_t job);
    /// Drops every job that waits, waits until none runs, and drops every result not yet delivered.
    void cancelAndWait();
    /// The jobs and awaited results whose delivery is yet to come, or to end.
    int undelivered() const;

private:
    friend struct Pool;

    /// What one job delivers to. It never leaves the game's thread.
    struct Entry {
        virtual ~Entry() = default;
        struct Arrival {
            virtual ~Arrival() = default;
            virtual void hand(Entry& entry) = 0;
        };
        std::deque<std::unique_ptr<Arrival>> arrived;  ///< guarded by the outbox
        bool ended = false;                            ///< guarded by the outbox
    };
    template <class Back>
    struct Receiver : Entry {
        explicit Receiver(Back back) : back(std::move(back)) {}
        Back back;
    };
    template <class Back, class Result>
    struct ArrivalOf : Entry::Arrival {
        explicit ArrivalOf(Result result) : result(std::move(result)) {}
        void hand(Entry& entry) override { static_cast<Receiver<Back>&>(entry).back(std::move(result)); }
        Result result;
    };

    /// The results on their way to the game's thread; what is posted there reaches it only while the lane lives.
    struct Outbox : std::enable_shared_from_this<Outbox> {
        std::uint64_t expect(std::shared_ptr<Entry> entry);
        /// Any thread. The job gives results for the `back` that it was run with.
        template <class Back, class Result>
        void give(std::uint64_t job, Result result, bool last = false) {
            arrive(job, std::make_unique<ArrivalOf<Back, Result>>(std::move(result)), last);
        }
        void arrive(std::uint64_t job, std::unique_ptr<Entry::Arrival> arrival, bool last);
        /// Any thread: the job gives nothing more.
        void end(std::uint64_t job);
        /// Posts to the game's thread the handing over of what the job has delivered.
        void post(std::uint64_t job);
        /// On the game's thread: hands over the oldest result that `job` has delivered, if it is still awaited.
        void hand(std::uint64_t job);
        /// Drops what the job has not delivered; returns whether it was awaited.
        bool drop(std::uint64_t job);
        void dropAll();

        mutable std::mutex mutex;
        std::map<std::uint64_t, std::shared_ptr<Entry>> entries;
    };

    void start(std::uint64_t job, std::function<void()> work);
    static void logFailure(std::exception_ptr failure) noexcept;

    int parallel;
    int running = 0;  ///< guarded by the pool
    std::shared_ptr<Outbox> outbox = std::make_shared<Outbox>();
};

}  // namespace kestal::workers
