// Texts between double quotes, escaped so that any text stays on one line of plain ASCII.
#pragma once

#include <string>
#include <string_view>

#include "base/parser.h"

namespace Vor_Data {

// How a character is written between quotes: as itself, or as an escape. Codes may exceed 8 bits.
std::string escaped_char(int code);

std::string quoted_text(std::string_view text);

// What a text of this length can take at most, quoted; and the quoted text written from `out` on, with where
// it ends, for a writer that has made that room.
std::size_t widest_quoted(std::size_t length);
char* write_quoted(char* out, std::string_view text);

// For a console: the text as it is, or quoted if it holds a control character, which a terminal would obey.
std::string console_text(std::string_view text);

// Undoes exactly what quoted_text writes. A backslash that starts no escape stands for itself.
std::string p_quoted_string(Vor_Base::Parser& in);

} // namespace Vor_Data
