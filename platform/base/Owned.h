// Sole ownership of an object of a C library.
#pragma once

#include <memory>

namespace kestal {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

/// For example `Owned<zip_t, zip_discard>`.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace kestal
