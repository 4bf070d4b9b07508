/*
 * Reads a unit's speeds, file names and times in one forward pass, where headings and key lines
 * are each taken with their line feed, so that the next step starts on a fresh line.
 */
#include "client/art/unit_ini.h"

#include <fmt/core.h>

#include "data/lexer.h"
#include "data/quoted_text.h"

namespace Vor_Art {

using namespace Vor_Base;
using namespace Vor_Data;

namespace {

// The line feed is not in the set, so skipping blanks cannot run on into the next line.
bool ini_blank(char c) {
    return std::string_view(" \v\f\t\r").find(c) != std::string_view::npos;
}

void ini_line_end(Parser& in) {
    in.take_while(ini_blank);
    in.expect("\n");
}

// Whatever stands before the next '[' is passed over.
void ini_section(Parser& in, std::string_view name) {
    in.take_while([](char c) { return c != '['; });
    in.expect(fmt::format("[{}]", name));
    ini_line_end(in);
}

// Stops before the line feed, which ini_line_end then takes.
std::string rest_of_line(Parser& in) {
    return std::string(in.take_while([](char c) { return c != '\n'; }));
}

double ini_time(Parser& in) {
    return p_double(in, Fraction::optional);
}

template <class Value>
Value ini_line(Parser& in, std::string_view key, Value (*read_value)(Parser&)) {
    in.expect(key);
    in.expect("=");
    Value value = read_value(in);
    ini_line_end(in);
    return value;
}

} // namespace

std::string show_proto_anim(const ProtoAnim& entry) {
    return fmt::format("ProtoAnim {}", quoted_text(entry.name));
}

ProtoAnim read_unit_ini(Parser& in) {
    ProtoAnim entry;
    // The steps must keep the order of the file: further keys of a section are passed over by the
    // search for the next heading.
    ini_section(in, "Speed");
    entry.normal_speed = ini_line(in, "Normal Speed", p_int);
    entry.fast_speed = ini_line(in, "Fast Speed", p_int);
    ini_section(in, "Animations");
    entry.blank_file = ini_line(in, "BLANK", rest_of_line);
    entry.default_file = ini_line(in, "DEFAULT", rest_of_line);
    ini_section(in, "Timing");
    entry.blank_time = ini_line(in, "BLANK", ini_time);
    entry.default_time = ini_line(in, "DEFAULT", ini_time);
    return entry;
}

} // namespace Vor_Art
