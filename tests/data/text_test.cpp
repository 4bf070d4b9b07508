/*
 * Checks the text, number and grid helpers against tables of exact results and, for quoting,
 * against one another over all pairs of bytes. Inputs to be read go through one helper that turns
 * a failure kept in the parser into an empty optional, so a single comparison covers both a value
 * and a refusal. The tests share no changing state and can run in any order.
 */
#include <climits>
#include <cmath>

#include <gmock/gmock.h>

#include "data/grid.h"
#include "data/lexer.h"
#include "data/quoted_text.h"
#include "data/util.h"

namespace {

using namespace testing;
using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Util;

template <class Read>
auto parsed(Read read, std::string_view text) {
    Parser in("", text);
    const std::optional value = read(in);
    // Text left over after the value is no failure: "007x" reads as 7.
    return in.failure() ? std::nullopt : value;
}

TEST(QuotedText, WritesEachEscapeInItsOneForm) {
    // The length 11 keeps the zero byte in the text. The \& parts an escape from what follows:
    // without it, \SO and H would read as \SOH, and \233 and 1 as \2331.
    const std::pair<std::string, std::string> cases[] = {
        {R"(a "b" \ ')", R"("a \"b\" \\ '")"},
        {{"\0\x01\a\b\t\n\v\f\r\x1F\x7F", 11}, R"("\NUL\SOH\a\b\t\n\v\f\r\US\DEL")"},
        {"\x0EH\x0EI", R"("\SO\&H\SOI")"},
        {"\xE9"
         "1\xE9x",
         R"("\233\&1\233x")"},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(quoted_text(text), quoted);
}

TEST(QuotedText, EveryPairOfCharactersReadsBackUnchanged) {
    for (int first = 0; first < 256; ++first) {
        std::string text;
        // Joining the pairs also puts each second character before the first one, so both orders
        // are tried.
        for (int second = 0; second < 256; ++second)
            text += {static_cast<char>(first), static_cast<char>(second)};
        ASSERT_EQ(parsed(p_quoted_string, quoted_text(text)), text) << first;
    }
}

// A record's line is written into room made for the widest quoted text first, so no text may pass it.
TEST(QuotedText, NoTextTakesMoreThanTheWidestThatItsLengthAllows) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string text = {static_cast<char>(first), static_cast<char>(second)};
            ASSERT_LE(quoted_text(text).size(), widest_quoted(text.size())) << first << ' ' << second;
        }
    }
    // Each 0xFF becomes the four characters \255, so with the two quotes the text takes 1022.
    // Equality shows that the bound has no slack here.
    const std::string widest(255, '\xFF');
    EXPECT_EQ(quoted_text(widest).size(), widest_quoted(widest.size()));
}

// The edges of the three ranges that a terminal obeys: below the blank, delete, and 128 to 159.
constexpr std::pair<int, bool> control_edges[] = {
    {0, true},   {31, true},  {32, false},  {126, false}, {127, true},
    {128, true}, {159, true}, {160, false}, {255, false},
};

TEST(ConsoleText, QuotesOnlyATextThatHoldsAControlCharacter) {
    for (const auto& [code, control] : control_edges) {
        const std::string text = {'a', static_cast<char>(code), 'b'};
        EXPECT_EQ(console_text(text), control ? quoted_text(text) : text) << code;
    }
}

TEST(QuotedText, ABackslashThatStartsNoEscapeStandsForItself) {
    EXPECT_EQ(parsed(p_quoted_string, R"("\x\65\256\BEL\S")"), R"(\x\65\256\BEL\S)");
    // The backslash takes the last quote as its own, so the text is never closed.
    EXPECT_EQ(parsed(p_quoted_string, R"("open\")"), std::nullopt);
    EXPECT_EQ(parsed(p_quoted_string, R"("open\)"), std::nullopt);
}

TEST(Numbers, IntegersWrapAndTakeNoPlusSign) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"007x", 7},
        {"-0", 0},
        {"2147483648", INT_MIN},
        {"-2147483648", INT_MIN},
        {"4294967296", 0},
        {"+1", {}},
        {"-", {}},
        {"", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parsed(p_int, text), value) << text;
}

TEST(Numbers, DecimalsNeedDigitsOnBothSidesOfThePoint) {
    const auto strict = [](Parser& in) { return p_double(in); };
    // Built from the last digit outwards, because the comparison is exact and another order of
    // rounding could differ in the last bit.
    EXPECT_EQ(parsed(strict, "-12.25"), -(12 + 0.1 * (2 + 0.1 * 5)));
    // Zero equals minus zero, so only the sign bit tells them apart; a failed read gives 1, which
    // has none.
    EXPECT_TRUE(std::signbit(parsed(strict, "-0.0").value_or(1)));
    for (const char* text : {"3", "3.", ".5"}) EXPECT_EQ(parsed(strict, text), std::nullopt) << text;
}

TEST(Utilities, FixedWidthNumbersKeepTheirLowestDigits) {
    // Negative numbers wrap at the width: -1 becomes 99 in two decimal digits, -2 becomes 4096 -
    // 2, or ffe, in three hexadecimal ones. A format of another shape, or of width 0, gives an
    // empty text.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"%02d", 7, "07"}, {"%02d", 123, "23"}, {"%02d", -1, "99"}, {"%03x", -2, "ffe"}, {"%00d", 1, ""},
        {"%0/d", 1, ""},   {"%2d", 1, ""},      {"%02X", 1, ""},    {"%02d!", 1, ""},
    };
    for (const auto& [format, number, text] : cases) EXPECT_EQ(format_number(format, number), text) << format;
}

TEST(Utilities, AccentsAndSuffixes) {
    EXPECT_EQ(fold_accents("\xE0\xE2\xE7\xE8\xE9\xEA\xEE\xEF\xF4\xF9\xFB \xE1\xEB\xFC\xC9"),
              "aaceeeiiouu \xE1\xEB\xFC\xC9");
    EXPECT_EQ(file_suffix("Game.SAV"), ".sav");
    // A name without a dot comes back whole. 0xD7 lies among the Latin-1 capitals but is no
    // letter, so it keeps its value.
    EXPECT_EQ(file_suffix("\xC9\xD7"), "\xE9\xD7");
}

TEST(Grid, PositionsWrapToTheirTileAndBack) {
    constexpr Size map{10, 20};
    // A row holds five tiles, at even x in even rows and odd x in odd ones. {-2, 0} wraps to {8,
    // 0}, the fifth tile, index 4; {3, 21} wraps to {3, 1}, index 5 + 1.
    EXPECT_EQ(wrap_tile_index(map, {-2, 0}), 4);
    EXPECT_EQ(wrap_tile_index(map, {3, 21}), 6);
    EXPECT_EQ(wrap_tile_index({}, {3, 21}), -1);
    EXPECT_EQ(tile_position(map, 6), (Point{3, 1}));
}

} // namespace
