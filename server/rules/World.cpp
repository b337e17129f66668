// Opening the world, and reading its clock.
#include "rules/World.h"

#include <ctime>

#include "rules/Armies.h"

namespace kestal::server {

World::World(const Options& options)
    : data(options.staticDatabase),
      packages(options.dataDir / "updates"),
      store(options.dataDir / "players.db"),
      dice(options.seed ? *options.seed : std::random_device()()),
      clock(options.clock) {
    // In one transaction the rivals are added together or not at all, so a start that failed
    // halfway finds no roles next time and adds them again.
    transact([this] {
        if (store.roleCount() == 0) addRivals(*this);
    });
}

void World::readClock() {
    const time_t time = clock ? clock() : std::time(nullptr);
    tm local{};
    localtime_r(&time, &local);
    instant = time;
    // Shifted by the zone's offset, so that dividing by `secondsPerDay` counts local days: 20:00
    // UTC at +8 hours is 72000 + 28800 = 100800, already the next day.
    localInstant = time + local.tm_gmtoff;
}

}  // namespace kestal::server
