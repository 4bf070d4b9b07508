// The reader of quoted texts against a plain one that tries every escape at each backslash and keeps the
// longest: the two must agree on every input, in what they read, where they stop and whether they fail.
#include <algorithm>
#include <array>
#include <memory>
#include <set>

#include <gmock/gmock.h>

#include "data/quoted_text.h"

namespace {

using namespace Vor_Base;
using namespace Vor_Data;

constexpr int code_count = 256;

struct Outcome {
    std::optional<std::string> text;
    std::size_t left = 0;

    bool operator==(const Outcome&) const = default;
};

const std::array<std::string, code_count>& every_form() {
    static const auto forms = [] {
        std::array<std::string, code_count> table;
        for (int code = 0; code < code_count; ++code) table[code] = escaped_char(code);
        return table;
    }();
    return forms;
}

char plain_escape(Parser& in) {
    char meant = '\\';
    std::size_t length = 1;
    for (int code = 0; code < code_count; ++code) {
        const std::string& form = every_form()[code];
        if (form.size() > length && in.rest().starts_with(form)) {
            meant = static_cast<char>(code);
            length = form.size();
        }
    }
    in.take(length);
    return meant;
}

std::string plain_quoted_string(Parser& in) {
    std::string text;
    in.expect("\"");
    while (true) {
        text += in.take_while([](char c) { return c != '"' && c != '\\'; });
        if (!in.rest().starts_with('\\')) break;
        if (!in.accept("\\&")) text += plain_escape(in);
    }
    in.expect("\"");
    return text;
}

// The text lies alone in a buffer of its own size, where the sanitizer sees a byte read beyond its end.
Outcome outcome_of(std::string (*read)(Parser&), const std::string& input) {
    const auto alone = std::make_unique_for_overwrite<char[]>(input.size());
    std::ranges::copy(input, alone.get());
    Parser in("", {alone.get(), input.size()});
    std::string text = read(in);
    if (in.failure()) return {};
    return {text, in.rest().size()};
}

testing::AssertionResult reads_as_before_in(const std::string& input) {
    const Outcome expected = outcome_of(plain_quoted_string, input);
    const Outcome read = outcome_of(p_quoted_string, input);
    if (read == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << quoted_text(input) << " reads as " << quoted_text(read.text.value_or("(a failure)")) << ", "
           << read.left << " left, not as " << quoted_text(expected.text.value_or("(a failure)")) << ", "
           << expected.left << " left";
}

enum class Cut : bool { no, too };

// As a whole quoted text, and cut short after it too if asked.
testing::AssertionResult reads_as_before(const std::string& inside, Cut cut = Cut::too) {
    const std::string cut_short = "\"" + inside;
    if (cut == Cut::too) {
        if (auto result = reads_as_before_in(cut_short); !result) return result;
    }
    return reads_as_before_in(cut_short + "\"");
}

std::vector<std::string> escapes() {
    std::vector<std::string> forms;
    std::ranges::copy_if(every_form(), std::back_inserter(forms),
                         [](const std::string& form) { return form.starts_with('\\'); });
    return forms;
}

TEST(Escapes, EachFormCutShortOrFollowedByAnyCharacterReadsAsBefore) {
    for (const std::string& form : escapes()) {
        for (std::size_t length = 1; length <= form.size(); ++length) {
            for (int next = 0; next < code_count; ++next) {
                ASSERT_TRUE(reads_as_before(form.substr(0, length) + static_cast<char>(next)));
            }
        }
    }
}

// Every text of up to three characters after a backslash, from the characters of the escapes, their
// neighbours, the quote, the backslash and the separator. The cuts are those of the test above.
TEST(Escapes, EveryShortTextAfterABackslashReadsAsBefore) {
    std::set<char> characters = {'"', '\\', '&', ' '};
    for (const std::string& form : escapes()) {
        for (const char c : form) characters.insert({static_cast<char>(c - 1), c, static_cast<char>(c + 1)});
    }
    const std::vector<char> alphabet(characters.begin(), characters.end());

    const auto after_backslash = [](auto... rest) { return std::string{'\\', rest...}; };
    ASSERT_TRUE(reads_as_before("\\"));
    for (const char first : alphabet) {
        ASSERT_TRUE(reads_as_before(after_backslash(first)));
        for (const char second : alphabet) {
            ASSERT_TRUE(reads_as_before(after_backslash(first, second)));
            for (const char third : alphabet)
                ASSERT_TRUE(reads_as_before(after_backslash(first, second, third), Cut::no));
        }
    }
}

} // namespace
