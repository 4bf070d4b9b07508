// The pictures of the city names that the last full frame drew, kept for the next one, with what they cost.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/handles.h"

namespace Vor_Data_Client {

class NameImages {
public:
    using Pictures = std::map<std::string, FFI_SDL::Surface, std::less<>>;
    using Names = std::set<std::string_view, std::less<>>;

    // None for a name without a picture here. A name that renders to nothing has an empty picture.
    const FFI_SDL::Surface* find(std::string_view name) const;
    FFI_SDL::SurfaceRef add(std::string name, FFI_SDL::Surface picture);

    // Lets go of the pictures of all other names.
    void keep_only(const Names& names);

    const Pictures& pictures() const { return pictures_; }

    // What the pictures, their names and the map's nodes keep on the heap: now, and the most at any time.
    std::int64_t bytes() const { return bytes_; }
    std::int64_t most_bytes() const { return most_bytes_; }

private:
    Pictures pictures_;
    std::int64_t bytes_ = 0;
    std::int64_t most_bytes_ = 0;
};

} // namespace Vor_Data_Client
