// The one way out of a program that cannot go on.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace Vor_Base {

class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Values>
[[noreturn]] void fatal(fmt::format_string<Values...> format, Values&&... values) {
    throw FatalError(fmt::format(format, std::forward<Values>(values)...));
}

// The command line without the program's name.
using Arguments = std::vector<std::string>;

// Runs a program's body and gives its exit status: 1 after an error, which goes to standard error.
int run_program(int argc, const char* const* argv, const std::function<void(const Arguments&)>& body);

} // namespace Vor_Base
