// The cursor that every text grammar reads from.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Vor_Base {

struct ParseFailure {
    std::string source;
    int line = 1;
    int column = 1;
    std::string unexpected;
    std::string expected;

    std::string report() const;
};

// The first failure sticks and nothing is read after it. A grammar is therefore a plain run of steps,
// and its caller asks for failure() once, at the end.
class Parser {
public:
    Parser(std::string_view source_name, std::string_view text) : source_name_(source_name), text_(text) {}

    // The text that is still to be read; none after a failure.
    std::string_view rest() const { return failure_ ? std::string_view() : text_.substr(position_); }

    std::string_view take(std::size_t count);

    std::string_view take_while(auto matches) {
        const std::string_view text = rest();
        return take(std::ranges::find_if_not(text, matches) - text.begin());
    }

    // Reads the literal if all of it comes next, and nothing otherwise.
    bool accept(std::string_view literal);

    // Fails at the first character that differs.
    void expect(std::string_view literal);

    char expect_one(auto matches, std::string_view expected) {
        if (!rest().empty() && matches(rest().front())) return take(1).front();
        fail(expected);
        return '\0';
    }

    std::string_view expect_some(auto matches, std::string_view expected) {
        const std::string_view taken = take_while(matches);
        if (taken.empty()) fail(expected);
        return taken;
    }

    void fail(std::string_view expected);
    const std::optional<ParseFailure>& failure() const { return failure_; }

private:
    std::string_view source_name_;
    std::string_view text_;
    std::size_t position_ = 0;
    std::optional<ParseFailure> failure_;
};

} // namespace Vor_Base
