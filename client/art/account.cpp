#include "client/art/account.h"

#include <fmt/core.h>

#include "data/quoted_text.h"

namespace Vor_Art {

bool Account::charge(std::int64_t bytes) {
    if (bytes > limit - kept) return false;
    kept += bytes;
    return true;
}

std::string Account::refusal(std::string_view file) const {
    return fmt::format("{}: {} pass the limit of {} bytes", Vor_Data::console_text(file), what, limit);
}

// A block of the allocator takes 8 bytes beside what was asked for, rounded up to 16.
std::int64_t heap_bytes(const std::string& text) {
    if (text.capacity() <= std::string().capacity()) return 0;
    const auto asked = static_cast<std::int64_t>(text.capacity()) + 1;
    return (asked + 8 + 15) / 16 * 16;
}

} // namespace Vor_Art
