// What all players share: the static data, the store, the dice and the time.
#pragma once

#include <mutex>

#include "Server.h"
#include "rules/Dice.h"
#include "rules/StaticData.h"
#include "store/Packages.h"
#include "store/Store.h"

namespace kestal::server {

constexpr int secondsPerDay = 24 * 60 * 60;

class World {
public:
    explicit World(const Options& options);

    /// Runs `work` alone, at one instant, and commits what it stored unless it throws.
    template <class Work>
    auto transact(Work work) {
        const std::lock_guard lock(mutex);
        readClock();
        auto transaction = store.begin();
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            transaction.commit();
        } else {
            auto result = work();
            transaction.commit();
            return result;
        }
    }

    int64_t now() const { return instant; }
    int today() const { return static_cast<int>(localInstant / secondsPerDay); }
    int secondsToMidnight() const { return secondsPerDay - static_cast<int>(localInstant % secondsPerDay); }
    /// 0 once the time has come.
    int secondsUntil(int64_t time) const { return static_cast<int>(std::max<int64_t>(0, time - instant)); }

    StaticData data;
    /// Comes before the store, whose folder it creates along with its own.
    Packages packages;
    Store store;
    Dice dice;
    std::string rootUrl;

private:
    void readClock();

    std::mutex mutex;
    std::function<int64_t()> clock;
    int64_t instant = 0;
    int64_t localInstant = 0;
};

}  // namespace kestal::server
