// The table of words by which each program recognises the other's lines.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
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
    using Action = std::function<void(Context...)>;

    template <class Handler, class... Arguments>
    LineRule(std::string_view first_word, Handler handler, Arguments... arguments)
        : word(first_word), parse([=](Vor_Base::Parser& in) -> Action {
              if constexpr (sizeof...(arguments) == 0) p_end_mark(in);
              // Braces read the arguments from left to right.
              return [handler,
                      values = std::tuple<decltype(arguments(in))...>{arguments(in)...}](Context... context) {
                  std::apply([&](const auto&... value) { handler(context..., value...); }, values);
              };
          }) {}

    std::string_view word;
    std::function<Action(Vor_Base::Parser&)> parse;
};

template <class Rule>
using ParsedLine = std::variant<typename Rule::Action, Vor_Base::ParseFailure>;

Vor_Base::ParseFailure unknown_command(std::string_view source_name, std::span<const std::string_view> words);

// The action of the first row that takes the line.
template <class Rule>
ParsedLine<Rule> parse_line(std::string_view source_name, const std::vector<Rule>& table,
                            std::string_view line) {
    for (const Rule& rule : table) {
        Vor_Base::Parser in(source_name, line);
        if (!in.accept(rule.word)) continue;
        auto action = rule.parse(in);
        if (!in.failure()) return action;
    }
    std::vector<std::string_view> words;
    words.reserve(table.size());
    for (const Rule& rule : table) words.push_back(rule.word);
    return unknown_command(source_name, words);
}

void trace_parse_error(std::string_view line, const Vor_Base::ParseFailure& failure);

} // namespace Vor_Data
