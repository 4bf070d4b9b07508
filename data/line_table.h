// The table of words by which each program recognises the other's lines.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/parser.h"
#include "data/lexer.h"
#include "data/quoted_text.h"

namespace Vor_Data {

// One blank, carriage return or line feed: what sets "tile" apart from "tile_packed".
void p_end_mark(Vor_Base::Parser& in);

// Everything up to the line end.
std::string p_line_text(Vor_Base::Parser& in);

// An argument, after any white space.
template <auto parser>
auto spaced(Vor_Base::Parser& in) {
    p_spaces(in);
    return parser(in);
}

constexpr auto integer_argument = spaced<p_int>;
constexpr auto quoted_argument = spaced<p_quoted_string>;
constexpr auto text_argument = spaced<p_line_text>;

// One row: a word, the handler to run, and the parsers of its arguments. The handler is called with the
// context and then the arguments. A word without arguments needs an end mark. The rest of a line is ignored.
template <class... Context>
struct LineRule {
    template <class Handler, class... Arguments>
    LineRule(std::string_view first_word, Handler handler, Arguments... arguments)
        : word(first_word), run([=](Vor_Base::Parser& in, Context... context) {
              if constexpr (sizeof...(arguments) == 0) p_end_mark(in);
              // Braces read the arguments from left to right.
              const std::tuple<decltype(arguments(in))...> values{arguments(in)...};
              if (in.failure()) return false;
              std::apply([&](const auto&... value) { handler(context..., value...); }, values);
              return true;
          }) {}

    std::string_view word;

    // Reads what follows the word. If that does not fit, nothing is run and the result is false.
    std::function<bool(Vor_Base::Parser&, Context...)> run;
};

// What the console is told of a line that no row takes: the line, as the caller quotes it, and the words that
// the table expected.
std::string parse_error_text(std::string_view source_name, std::span<const std::string_view> words,
                             std::string_view quoted_line);

// Runs the first row that takes the line, and answers whether one did.
template <class Rule, class... Context>
bool try_line(std::string_view source_name, const std::vector<Rule>& table, std::string_view line,
              Context&... context) {
    for (const Rule& rule : table) {
        Vor_Base::Parser in(source_name, line);
        if (in.accept(rule.word) && rule.run(in, context...)) return true;
    }
    return false;
}

// Why no row takes a line that try_line() did not take: the failure of the row that read furthest into it, or
// none when no row's word begins it.
template <class Rule, class... Context>
std::optional<Vor_Base::ParseFailure> furthest_failure(std::string_view source_name,
                                                       const std::vector<Rule>& table, std::string_view line,
                                                       Context&... context) {
    std::optional<Vor_Base::ParseFailure> furthest;
    for (const Rule& rule : table) {
        Vor_Base::Parser in(source_name, line);
        if (!in.accept(rule.word) || rule.run(in, context...)) continue;
        const std::optional<Vor_Base::ParseFailure>& failure = in.failure();
        const auto place = [](const Vor_Base::ParseFailure& at) { return std::pair(at.line, at.column); };
        if (failure && (!furthest || place(*failure) > place(*furthest))) furthest = failure;
    }
    return furthest;
}

// What the console is told of a line that the table does not take, shown as the caller quotes it: whole, or
// the start of a long one.
template <class Rule>
std::string unknown_line_shown(std::string_view source_name, const std::vector<Rule>& table,
                               std::string_view quoted_line) {
    std::vector<std::string_view> words;
    words.reserve(table.size());
    for (const Rule& rule : table) words.push_back(rule.word);
    return parse_error_text(source_name, words, quoted_line);
}

// The same, with the whole line quoted.
template <class Rule>
std::string unknown_line_text(std::string_view source_name, const std::vector<Rule>& table,
                              std::string_view line) {
    return unknown_line_shown(source_name, table, quoted_text(line));
}

} // namespace Vor_Data
