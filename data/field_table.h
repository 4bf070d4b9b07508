// The table of a record's fields that both its printer and its parser walk.
#pragma once

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/lexer.h"
#include "data/quoted_text.h"
#include "data/util.h"

namespace Vor_Data {

// How a value of each type is written and read. A value is written through a pointer, into room that the
// line has made for the widest that it can take: a call to append each key and value would cost more than the
// writing, and a turn's end at the limits writes nearly 700,000 of them.
template <class Value>
struct TextForm;

template <>
struct TextForm<int> {
    static constexpr std::size_t widest = std::numeric_limits<int>::digits10 + 2; // -2147483648

    static std::size_t widest_of(int /*value*/) { return widest; }
    static char* write(char* out, int value) { return std::to_chars(out, out + widest, value).ptr; }
    static constexpr auto parse = p_int;
};

template <>
struct TextForm<Mask> {
    static std::size_t widest_of(Mask /*value*/) { return std::string_view("0x00000000").size(); }
    static char* write(char* out, Mask value) {
        return std::ranges::copy(Vor_Util::show_hex32(value), out).out;
    }
    static constexpr auto parse = p_hex_int;
};

template <>
struct TextForm<std::string> {
    static std::size_t widest_of(const std::string& value) { return widest_quoted(value.size()); }
    static char* write(char* out, const std::string& value) { return write_quoted(out, value); }
    static constexpr auto parse = p_quoted_string;
};

template <class Element>
struct TextForm<std::vector<Element>> {
    static std::size_t widest_of(const std::vector<Element>& list) {
        std::size_t widest = 2;
        for (const Element& element : list) widest += TextForm<Element>::widest_of(element) + 1;
        return widest;
    }
    static char* write(char* out, const std::vector<Element>& list) {
        *out++ = '[';
        for (const Element& element : list) {
            if (&element != list.data()) *out++ = ',';
            out = TextForm<Element>::write(out, element);
        }
        *out++ = ']';
        return out;
    }
};

template <class Record, class Value>
struct Field {
    std::string_view key;
    Value Record::* member;

    std::size_t widest_of(const Record& record) const {
        return key.size() + 2 + TextForm<Value>::widest_of(record.*member);
    }

    char* write(char* out, const Record& record) const {
        *out++ = ' ';
        out = std::ranges::copy(key, out).out;
        *out++ = '=';
        return TextForm<Value>::write(out, record.*member);
    }

    void parse(Vor_Base::Parser& in, Record& record) const { parse_into(in, record.*member); }

private:
    void parse_into(Vor_Base::Parser& in, int& value) const { value = p_int_field(in, key); }

    template <class Element>
    void parse_into(Vor_Base::Parser& in, std::vector<Element>& list) const {
        list = p_list(in, key, TextForm<Element>::parse);
    }

    template <class Other>
    void parse_into(Vor_Base::Parser& in, Other& value) const {
        p_key(in, key);
        value = TextForm<Other>::parse(in);
    }
};

template <class Record, class... Values>
struct RecordLine {
    std::string_view header;
    std::tuple<Field<Record, Values>...> fields;

    // The room is made once and cut to what the fields took.
    void write(std::string& line, const Record& record) const {
        const std::size_t start = line.size();
        const std::size_t widest = std::apply(
            [&](const auto&... each) { return (header.size() + ... + each.widest_of(record)); }, fields);
        line.resize(start + widest);
        char* out = std::ranges::copy(header, line.data() + start).out;
        std::apply([&](const auto&... each) { ((out = each.write(out, record)), ...); }, fields);
        line.resize(out - line.data());
    }

    std::string show(const Record& record) const {
        std::string line;
        write(line, record);
        return line;
    }

    Record parse(Vor_Base::Parser& in) const {
        Record record{};
        in.expect(header);
        std::apply([&](const auto&... each) { (each.parse(in, record), ...); }, fields);
        return record;
    }
};

template <class Record, class Value>
constexpr Field<Record, Value> field(std::string_view key, Value Record::* member) {
    return {key, member};
}

template <class Record, class... Values>
constexpr RecordLine<Record, Values...> record_line(std::string_view header,
                                                    Field<Record, Values>... fields) {
    return {header, {fields...}};
}

} // namespace Vor_Data
