// The table of a record's fields that both its printer and its parser walk.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "data/lexer.h"
#include "data/quoted_text.h"
#include "data/util.h"

namespace Vor_Data {

// How a value of each type is written and read.
template <class Value>
struct TextForm;

template <>
struct TextForm<int> {
    static void write(std::string& line, int value) {
        const fmt::format_int digits(value);
        line.append(digits.data(), digits.size());
    }
    static constexpr auto parse = p_int;
};

template <>
struct TextForm<Mask> {
    static void write(std::string& line, Mask value) { line += Vor_Util::show_hex32(value); }
    static constexpr auto parse = p_hex_int;
};

template <>
struct TextForm<std::string> {
    static void write(std::string& line, const std::string& value) { line += quoted_text(value); }
    static constexpr auto parse = p_quoted_string;
};

template <class Element>
struct TextForm<std::vector<Element>> {
    static void write(std::string& line, const std::vector<Element>& list) {
        line += '[';
        for (const Element& element : list) {
            if (&element != list.data()) line += ',';
            TextForm<Element>::write(line, element);
        }
        line += ']';
    }
};

template <class Record, class Value>
struct Field {
    std::string_view key;
    Value Record::* member;

    void write(std::string& line, const Record& record) const {
        line += ' ';
        line += key;
        line += '=';
        TextForm<Value>::write(line, record.*member);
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

    void write(std::string& line, const Record& record) const {
        line += header;
        std::apply([&](const auto&... each) { (each.write(line, record), ...); }, fields);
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
