/*
 * Builds the console's report on an unrecognised line, and supplies two small parsers for table
 * rows: the end mark after a bare word, and the raw rest of a line.
 */
#include "data/line_table.h"

#include <fmt/core.h>

namespace Vor_Data {

using namespace Vor_Base;

namespace {

// Both bytes count, so before "\r\n" a text stops ahead of the carriage return.
bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

void p_end_mark(Parser& in) {
    in.expect_one([](char c) { return c == ' ' || is_line_end(c); }, "a blank or the line end");
}

std::string p_line_text(Parser& in) {
    return std::string(in.take_while(std::not_fn(is_line_end)));
}

std::string parse_error_text(std::string_view source_name, std::span<const std::string_view> words,
                             std::string_view quoted_line) {
    std::string expected;
    for (const std::string_view word : words) {
        // Each added word is non-empty, even an empty table word, so the test is true only for the
        // first.
        if (!expected.empty()) expected += ", ";
        // The words "tile" and "" give: "tile", a blank.
        expected += word.empty() ? "a blank" : quoted_text(word);
    }
    const ParseFailure failure{
        .source = std::string(source_name), .unexpected = ": unknow command !", .expected = expected};
    return fmt::format("cmd = {}\nparse error at {}\n", quoted_line, failure.report());
}

} // namespace Vor_Data
