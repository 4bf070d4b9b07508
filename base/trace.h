// Text for standard output.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace Vor_Base {

// Flushes at once, so a piped log is never behind. A log that cannot be written does not stop the game.
template <class... Values>
void trace(fmt::format_string<Values...> format, Values&&... values) {
    const std::string text = fmt::format(format, std::forward<Values>(values)...);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

} // namespace Vor_Base
