// The size of the stacks of threads made from now on, which makes a process short of address space: no thread can be
// made once no stack of that size can be mapped.
#pragma once

#include <pthread.h>

#include <cstddef>

namespace kestal::test {

/// More than a process's address space holds.
constexpr std::size_t unmappableStack = std::size_t{1} << 48;

/// False when the system does not take it.
inline bool setThreadStackSize(std::size_t bytes) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    const bool set = pthread_setattr_default_np(&attributes) == 0;
    pthread_attr_destroy(&attributes);
    return set;
}

}  // namespace kestal::test
