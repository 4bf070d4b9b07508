// What the client keeps of the installation's files, counted in bytes against a limit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vor_Art {

struct Account {
    std::string_view what; // all that the limit is on, as the player is told: "the pictures together"
    std::int64_t limit = 0;
    std::int64_t kept = 0;

    // Counts `bytes` more, unless they would take what is kept past the limit: then counts nothing.
    [[nodiscard]] bool charge(std::int64_t bytes);

    // Names the file that would take it past: "FILE: the pictures together pass the limit of N bytes".
    std::string refusal(std::string_view file) const;
};

// What a text keeps on the heap: nothing while it fits in the string itself.
std::int64_t heap_bytes(const std::string& text);

} // namespace Vor_Art
