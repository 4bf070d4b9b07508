// Ownership of a C library's handles.
#pragma once

#include <memory>
#include <utility>

#include <unistd.h>

namespace Vor_Base {

// The release function is part of the type, so an owner stores no pointer to it.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;

// A descriptor of the system's, closed by its owner.
class OwnedDescriptor {
public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int descriptor) : descriptor_(descriptor) {}
    // Leaves -1 behind, so that only one of the two closes the descriptor.
    OwnedDescriptor(OwnedDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // The descriptor held before passes to `other` and is closed with it, for a temporary at the
    // end of the statement.
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~OwnedDescriptor() {
        // 0 is a valid descriptor, so only negative numbers mean none.
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    int get() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

} // namespace Vor_Base
