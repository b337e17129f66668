// All the luck of a battle: two random sources and the clock that seeds one of them. A test puts its own in place.
#pragma once

#include <cstdint>
#include <memory>

namespace kestal {

class Chance {
public:
    virtual ~Chance() = default;

    /// Null goes back to the system's sources.
    static void replace(std::unique_ptr<Chance> sources);

    /// Starts the seeded source afresh, as each battle does.
    void seed();

    // From the seeded source.

    /// From 0 to 1.
    float fraction();
    /// Of `count` candidates, 1 or more. The last of several is as good as never chosen; stages are balanced on that.
    std::size_t index(std::size_t count);

    // From the unseeded source.

    /// `odds` is in ten-thousandths. Even 0 comes up once in ten thousand.
    bool comesUp(int odds);
    bool isEven() { return unseededDraw() % 2 == 0; }

protected:
    virtual std::uint32_t clockMilliseconds();
    /// Below 2^31.
    virtual long seededDraw();
    virtual std::uint32_t unseededDraw();
};

Chance& chance();

}  // namespace kestal
