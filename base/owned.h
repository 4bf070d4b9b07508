// Ownership of a C library's handles.
#pragma once

#include <memory>

namespace Vor_Base {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;

} // namespace Vor_Base
