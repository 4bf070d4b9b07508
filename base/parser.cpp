/*
 * Moves a cursor over a text and records the first mismatch with its place. Steps read through
 * rest(), which is empty once a failure is set, so later steps consume nothing.
 */
#include "base/parser.h"

#include <fmt/format.h>

namespace Vor_Base {

std::string ParseFailure::report() const {
    const std::string name = source.empty() ? "" : fmt::format("\"{}\" ", source);
    return fmt::format("{}(line {}, column {}): unexpected {}; expecting {}", name, line, column, unexpected,
                       expected);
}

std::string_view Parser::take(std::size_t count) {
    const std::string_view taken = rest().substr(0, count);
    position_ += taken.size();
    return taken;
}

bool Parser::accept(std::string_view literal) {
    if (failure_ || !rest().starts_with(literal)) return false;
    take(literal.size());
    return true;
}

void Parser::expect(std::string_view literal) {
    if (failure_ || accept(literal)) return;
    const std::string_view text = rest();
    // Stops at the differing character, so that the failure points there: expecting "null" in
    // "nuts" takes "nu" and reports column 3.
    take(std::ranges::mismatch(text, literal).in1 - text.begin());
    fail(fmt::format("{:?}", literal));
}

void Parser::fail(std::string_view expected) {
    if (failure_) return;
    const std::string_view read = text_.substr(0, position_);
    const std::size_t last_line_feed = read.rfind('\n');
    const std::size_t line_start = last_line_feed == std::string_view::npos ? 0 : last_line_feed + 1;
    failure_ = ParseFailure{
        .source = std::string(source_name_),
        .line = 1 + static_cast<int>(std::ranges::count(read, '\n')),
        .column = 1 + static_cast<int>(position_ - line_start),
        .unexpected = rest().empty() ? "end of input" : fmt::format("{:?}", rest().front()),
        .expected = std::string(expected),
    };
}

} // namespace Vor_Base
