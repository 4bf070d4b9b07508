// The values that record lines, commands and unit descriptions are made of.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/parser.h"
#include "data/records.h"

namespace Vor_Data {

void p_spaces(Vor_Base::Parser& in);

// White space, the key and '='.
void p_key(Vor_Base::Parser& in, std::string_view key);

// '-' if there is one, else '+' with nothing read.
char p_sign(Vor_Base::Parser& in);

// Too many digits wrap around.
int p_int_digits(Vor_Base::Parser& in, char sign);
int p_int(Vor_Base::Parser& in);
int p_int_field(Vor_Base::Parser& in, std::string_view key);

// Exactly `count` digits of either case.
std::uint32_t p_hex_digits(Vor_Base::Parser& in, int count);

// "0x" and eight digits.
Mask p_hex_int(Vor_Base::Parser& in);

enum class Fraction : std::uint8_t { required, optional };
double p_double(Vor_Base::Parser& in, Fraction fraction = Fraction::required);

// key=[a,b,c], with no white space inside.
template <class Element>
std::vector<Element> p_list(Vor_Base::Parser& in, std::string_view key,
                            Element (*p_element)(Vor_Base::Parser&)) {
    std::vector<Element> list;
    p_key(in, key);
    in.expect("[");
    if (in.accept("]")) return list;
    list.push_back(p_element(in));
    while (in.accept(",")) list.push_back(p_element(in));
    in.expect("]");
    return list;
}

// Runs a parser on a whole text, for a caller that prefers the default record to a failure.
template <class Record>
Record read_or_default(std::string_view source_name, Record (*parser)(Vor_Base::Parser&),
                       std::string_view text) {
    Vor_Base::Parser in(source_name, text);
    Record record = parser(in);
    return in.failure() ? Record{} : record;
}

} // namespace Vor_Data
