#include "client/state/name_images.h"

#include <algorithm>

#include "client/art/account.h"
#include "platform/surfaces.h"

namespace Vor_Data_Client {

namespace {

// The node holds the entry, the tree's links and a header of the allocator's; a long name's letters lie
// apart from it.
std::int64_t entry_bytes(const NameImages::Pictures::value_type& entry) {
    constexpr std::int64_t links = 4 * sizeof(void*) + 16;
    return std::int64_t{sizeof(entry)} + links + Vor_Art::heap_bytes(entry.first) +
           FFI_SDL::surface_bytes(entry.second);
}

} // namespace

const FFI_SDL::Surface* NameImages::find(std::string_view name) const {
    const auto known = pictures_.find(name);
    return known == pictures_.end() ? nullptr : &known->second;
}

FFI_SDL::SurfaceRef NameImages::add(std::string name, FFI_SDL::Surface picture) {
    const auto [entry, added] = pictures_.try_emplace(std::move(name), std::move(picture));
    if (added) {
        bytes_ += entry_bytes(*entry);
        most_bytes_ = std::max(most_bytes_, bytes_);
    }
    return entry->second;
}

void NameImages::keep_only(const Names& names) {
    std::erase_if(pictures_, [&](const Pictures::value_type& entry) {
        if (names.contains(entry.first)) return false;
        bytes_ -= entry_bytes(entry);
        return true;
    });
}

} // namespace Vor_Data_Client
