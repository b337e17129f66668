#include "base/Workers.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <thread>
#include <utility>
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
    bool toldShort = false;

    static Pool& get() {
        // Never destroyed: its threads wait for work until the process ends.
        static auto& instance = *new Pool;
        return instance;
    }

    std::uint64_t newNumber() {
        const std::lock_guard lock(mutex);
        return ++lastNumber;
    }

    /// As many as the system gives, up to `threadCount`. With the lock held.
    void startThreads() {
        try {
            threads.reserve(threadCount);
            while (std::ssize(threads) < threadCount) {
                threads.emplace_back([this] {
                    pthread_setname_np(pthread_self(), "kestal-worker");
                    work();
                });
                threads.back().detach();
            }
        } catch (const std::exception& error) {
            // A process short of memory or of threads goes on with those it has, or none.
            if (std::exchange(toldShort, true)) return;
            if (threads.empty()) {
                log::warning("no worker thread could be made ({}): the game's thread does their work", error.what());
            } else {
                log::warning("only {} of {} worker threads could be made ({})", threads.size(), threadCount,
                             error.what());
            }
        }
    }

    static void run(std::function<void()>& work) {
        // What a job throws ends that job alone.
        try {
            work();
        } catch (...) {
            Lane::logFailure(std::current_exception());
        }
        work = nullptr;  // What the job held goes before its lane counts it done.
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
            run(job.work);
            lock.lock();
            --job.lane->running;
            changed.notify_all();
        }
    }
};

std::uint64_t Lane::Outbox::expect(std::shared_ptr<Entry> entry) {
    const auto job = Pool::get().newNumber();
    const std::lock_guard lock(mutex);
    entries.emplace(job, std::move(entry));
    return job;
}

void Lane::Outbox::arrive(std::uint64_t job, std::unique_ptr<Entry::Arrival> arrival, bool last) {
    {
        const std::lock_guard lock(mutex);
        const auto found = entries.find(job);
        // Dropped, or given already: what it brings is let go of here, where it was made.
        if (found == entries.end() || found->second->ended) return;
        found->second->arrived.push_back(std::move(arrival));
        found->second->ended = found->second->ended || last;
    }
    post(job);
}

void Lane::Outbox::end(std::uint64_t job) {
    {
        const std::lock_guard lock(mutex);
        const auto found = entries.find(job);
        if (found == entries.end()) return;
        found->second->ended = true;
    }
    post(job);
}

void Lane::Outbox::post(std::uint64_t job) {
    mainThread::post([outbox = weak_from_this(), job] {
        if (const auto open = outbox.lock()) open->hand(job);
    });
}

void Lane::Outbox::hand(std::uint64_t job) {
    std::shared_ptr<Entry> entry;
    std::unique_ptr<Entry::Arrival> arrival;
    {
        const std::lock_guard lock(mutex);
        const auto found = entries.find(job);
        if (found == entries.end()) return;
        entry = found->second;
        if (!entry->arrived.empty()) {
            arrival = std::move(entry->arrived.front());
            entry->arrived.pop_front();
        }
        // Before its last result is handed over, so that the one it reaches finds the job over.
        if (entry->ended && entry->arrived.empty()) entries.erase(found);
    }
    // What it is handed to may cancel the job or destroy the lane: the entry lives until it returns.
    if (arrival) arrival->hand(*entry);
}

bool Lane::Outbox::drop(std::uint64_t job) {
    std::shared_ptr<Entry> dropped;  // Let go of outside the lock, for it may hold anything.
    const std::lock_guard lock(mutex);
    const auto found = entries.find(job);
    if (found == entries.end()) return false;
    dropped = std::move(found->second);
    entries.erase(found);
    return true;
}

void Lane::Outbox::dropAll() {
    std::map<std::uint64_t, std::shared_ptr<Entry>> dropped;
    const std::lock_guard lock(mutex);
    dropped.swap(entries);
}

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
    const auto job = Pool::get().newNumber();
    start(job, std::move(work));
    return job;
}

void Lane::start(std::uint64_t job, std::function<void()> work) {
    auto& pool = Pool::get();
    std::unique_lock lock(pool.mutex);
    if (pool.threads.empty()) pool.startThreads();
    if (pool.threads.empty()) {
        // With no worker the job runs here and now; its results reach the game's thread as they would from a worker.
        ++running;
        lock.unlock();
        Pool::run(work);
        lock.lock();
        --running;
        pool.changed.notify_all();
        return;
    }
    pool.waiting.push_back({this, job, std::move(work)});
    pool.changed.notify_all();
}

bool Lane::cancel(std::uint64_t job) {
    auto& pool = Pool::get();
    std::function<void()> dropped;  // Let go of outside the lock, for it may hold anything.
    {
        const std::lock_guard lock(pool.mutex);
        const auto found = std::ranges::find_if(
            pool.waiting, [&](const Pool::Job& each) { return each.lane == this && each.number == job; });
        if (found != pool.waiting.end()) {
            dropped = std::move(found->work);
            pool.waiting.erase(found);
        }
    }
    const bool awaited = outbox->drop(job);
    return dropped || awaited;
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
    outbox->dropAll();
}

int Lane::undelivered() const {
    const std::lock_guard lock(outbox->mutex);
    return static_cast<int>(outbox->entries.size());
}

}  // namespace kestal::workers
