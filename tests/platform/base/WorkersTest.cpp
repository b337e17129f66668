// The workers' lanes: what reaches the game's thread from a job, and what never does once its owner has let go.
#include "base/Workers.h"

#include <gmock/gmock.h>

#include <future>
#include <stdexcept>

#include "base/Log.h"
#include "support/ThreadStacks.h"

namespace kestal {
namespace {

using namespace testing;

/// Runs what other threads post until `done` holds.
void runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        mainThread::runPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT returns from this helper alone, so the calling test goes on to its own
    // checks.
    ASSERT_TRUE(done());
}

/// Returns once every job given to the lane before it has run to its end, results posted included.
void waitForJobsBefore(workers::Lane& lane) {
    // Relies on the lane taking its jobs in order: once this last one runs, those before it have
    // finished. It does not call runPosted(), so their results are still undelivered when it
    // returns.
    std::promise<void> reached;
    lane.add([&] { reached.set_value(); });
    reached.get_future().wait();
}

/// A screen or panel that owns a lane, and counts what reaches it.
struct Owner {
    std::vector<int> results;
    // Declared after results and so destroyed before it: the vector that callbacks write to
    // outlives the lane.
    workers::Lane lane{1};
};

TEST(Pool, WithNoThreadToBeHadItsJobsRunOnTheThreadThatGivesThemUntilThereAreSome) {
    std::vector<std::string> logged;
    log::divert([&](log::Level, const std::string& line) { logged.push_back(line); });
    // With this stack size no thread can be started, which forces the pool to run jobs on the
    // caller.
    ASSERT_TRUE(test::setThreadStackSize(test::unmappableStack));
    const auto caller = std::this_thread::get_id();
    std::vector<std::pair<int, std::thread::id>> delivered;
    Owner owner;
    for (int job = 1; job <= 3; ++job) {
        // Each job returns its number with the id of the thread it ran on, so the delivered pair
        // shows who did the work.
        owner.lane.run(
            [job] {
                return std::pair{job, std::this_thread::get_id()};
            },
            [&](auto result) { delivered.push_back(result); });
    }
    EXPECT_TRUE(delivered.empty()) << "results come at the start of a frame, as from a worker";
    // Drops the three results that are posted but not delivered. That is why only job 4 is seen
    // after the next runPosted().
    owner.lane.cancelAndWait();
    EXPECT_TRUE(delivered.empty());
    owner.lane.run(
        [] {
            return std::pair{4, std::this_thread::get_id()};
        },
        [&](auto result) { delivered.push_back(result); });
    mainThread::runPosted();
    EXPECT_THAT(delivered, ElementsAre(Pair(4, caller)));
    // Four jobs met the lack of threads, yet it is logged once.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("no worker thread could be made")));

    // A stack of 1 MiB can be had again. The pool must try anew for a later job and not remember
    // the failure for good.
    ASSERT_TRUE(test::setThreadStackSize(1 << 20));
    owner.lane.run(
        [] {
            return std::pair{5, std::this_thread::get_id()};
        },
        [&](auto result) { delivered.push_back(result); });
    runUntil([&] { return delivered.size() == 2; });
    EXPECT_NE(delivered.back().second, caller) << "a worker, once one can be made";
    EXPECT_EQ(logged.size(), 1u);
    // The diverted log writes to a local vector, so it has to be put back before the test returns.
    log::divert({});
}

TEST(Lane, AnOwnerThatGoesAfterItsJobRanGetsNothing) {
    int delivered = 0;
    auto owner = std::make_unique<Owner>();
    owner->lane.run([] { return 7; },
                    [&, owner = owner.get()](int result) {
                        // The captured owner is a bare pointer that dangles after the reset below,
                        // so a delivery would also touch freed memory.
                        ++delivered;
                        owner->results.push_back(result);
                    });
    // Makes sure that the result is already posted when the owner goes; otherwise the test might
    // cover only a job that never ran.
    waitForJobsBefore(owner->lane);
    owner.reset();
    mainThread::runPosted();
    EXPECT_EQ(delivered, 0);
}

TEST(Lane, CancellingDropsWhatIsNotDeliveredWhereverTheJobIs) {
    // Holds the second job in the middle of its work until the test has cancelled it.
    std::promise<void> letGo;
    const std::shared_future<void> released = letGo.get_future().share();
    std::atomic<bool> running = false;
    Owner owner;
    const auto give = [&](int result) { return [result] { return result; }; };
    const auto keep = [&](int result) { owner.results.push_back(result); };
    const auto finished = owner.lane.run(give(1), keep);
    waitForJobsBefore(owner.lane);
    const auto runs = owner.lane.run(
        [&] {
            running = true;
            released.wait();
            return 2;
        },
        keep);
    const auto waits = owner.lane.run(give(3), keep);
    owner.lane.run(give(4), keep);
    while (!running) std::this_thread::yield();

    // One job in each state: finished has run but is not delivered, runs is blocked inside its
    // function, and waits has not begun. The fourth is left alone to show that cancelling spares
    // its neighbours.
    for (const auto job : {finished, runs, waits}) EXPECT_TRUE(owner.lane.cancel(job));
    // Comes after the cancelling, so cancel() must return without waiting for a running job; if it
    // waited, the test would hang above.
    letGo.set_value();
    waitForJobsBefore(owner.lane);
    runUntil([&] { return !owner.results.empty(); });
    EXPECT_THAT(owner.results, ElementsAre(4));
    // A job that was already cancelled is no longer known to the lane, so a second cancel reports
    // false.
    EXPECT_FALSE(owner.lane.cancel(finished));

    owner.lane.run(give(5), keep);
    waitForJobsBefore(owner.lane);
    owner.lane.cancelAndWait();
    mainThread::runPosted();
    EXPECT_THAT(owner.results, ElementsAre(4));
}

TEST(Lane, AJobThatThrowsGivesAFailureAndTheWorkersGoOn) {
    std::vector<std::string> logged;
    log::divert([&](log::Level, const std::string& line) { logged.push_back(line); });
    Owner owner;
    std::vector<std::optional<int>> results;
    const auto keep = [&](std::optional<int> result) { results.push_back(result); };
    owner.lane.run([]() -> std::optional<int> { throw std::bad_alloc(); }, keep);
    // Not a std::exception, so there is no what() to log. The second line is therefore matched by
    // anything, but it must be there.
    owner.lane.run([]() -> std::optional<int> { throw 1; }, keep);
    owner.lane.run([] { return std::optional(3); }, keep);
    runUntil([&] { return results.size() == 3; });
    log::divert({});
    EXPECT_THAT(results, ElementsAre(std::nullopt, std::nullopt, 3));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("bad_alloc"), _));
}

TEST(Lane, ResultsComeInOrderAndStopWithTheOwnerThatTheyDestroy) {
    auto owner = std::make_unique<Owner>();
    std::vector<int> seen;
    // One job that gives five results, each delivered by a call of its own.
    owner->lane.runGiving<int>(
        [](const std::function<void(int)>& give) {
            for (int i = 1; i <= 5; ++i) give(i);
        },
        [&](int result) {
            seen.push_back(result);
            // Destroys the lane from within one of its own deliveries. Results 4 and 5 may be
            // posted by then and must still be dropped.
            if (result == 3) owner.reset();
        });
    const auto awaited = owner->lane.await<int>([&](int result) { seen.push_back(result * 10); });
    // Counts pieces of work, not results: the job with its five is one, the awaited answer the
    // other. Nothing has been delivered yet, as runPosted() has not been called.
    EXPECT_EQ(owner->lane.undelivered(), 2);
    runUntil([&] { return !owner; });
    // The function outlives its lane and is called from another thread. If it still delivered, 90
    // would show up in seen.
    std::thread([&] { awaited(9); }).join();
    mainThread::runPosted();
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST(Lane, AResultFromElsewhereArrivesOnceAtALaterFrame) {
    Owner owner;
    // Called twice below, but only the first call may count; the second neither delivers nor adds
    // to undelivered().
    const auto once = owner.lane.await<int>([&](int result) { owner.results.push_back(result); });
    const auto dropped = owner.lane.await<int>([&](int result) { owner.results.push_back(result); });
    std::thread([&] {
        once(1);
        once(2);
    }).join();
    EXPECT_THAT(owner.results, IsEmpty());
    EXPECT_EQ(owner.lane.undelivered(), 2);
    // Drops both kinds: the answer that has arrived but waits for a frame, and the one still to
    // come, which is then given in vain.
    owner.lane.cancelAndWait();
    dropped(3);
    mainThread::runPosted();
    EXPECT_THAT(owner.results, IsEmpty());

    // The lane can be used again after cancelAndWait(). Of 4 and 5 the first wins, and its
    // delivery brings the count back to 0.
    const auto kept = owner.lane.await<int>([&](int result) { owner.results.push_back(result); });
    kept(4);
    kept(5);
    mainThread::runPosted();
    EXPECT_THAT(owner.results, ElementsAre(4));
    EXPECT_EQ(owner.lane.undelivered(), 0);
}

}  // namespace
}  // namespace kestal
