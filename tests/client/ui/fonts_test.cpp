#include <algorithm>
#include <functional>

#include "client/ui/assets.h"
#include "client_fixture.h"
#include "data/limits.h"
#include "platform/fonts.h"
#include "starter/fonts.h"

namespace {

using namespace testing;
using namespace Vor_Test;

// The starter's font with some of its tables changed in place.
class FontFile {
public:
    std::string bytes = Vor_Starter::text_font();

    // A number of 16 bits, by its table and its offset there.
    int number(std::string_view table, std::size_t offset) const {
        return static_cast<int>(read(start_of(table) + offset, 2));
    }

    void set(std::string_view table, std::size_t offset, int value) {
        const std::size_t at = start_of(table) + offset;
        bytes.at(at) = static_cast<char>(value >> 8);
        bytes.at(at + 1) = static_cast<char>(value);
    }

    // A glyph's advance, in the font's units.
    void set_advance(int glyph, int units) {
        ASSERT_LT(glyph, number("hhea", 34)) << "the glyph has an advance of its own";
        set("hmtx", 4 * static_cast<std::size_t>(glyph), units);
    }

    // With the short offsets that the starter's font has, a glyph that ends where it begins has no outline.
    void empty_glyph(int glyph) {
        ASSERT_EQ(number("head", 50), 0) << "the glyphs' offsets are of 16 bits";
        const auto at = [glyph](int next) { return 2 * static_cast<std::size_t>(glyph + next); };
        set("loca", at(0), number("loca", at(1)));
    }

    // The font's kerning made of these pairs of glyphs alone, each with its value in the font's units, in a
    // table of its own at the end of the file.
    struct KernPair {
        int first = 0;
        int second = 0;
        int value = 0;
    };

    void set_kerning(std::vector<KernPair> pairs) {
        std::ranges::sort(pairs, {}, [](const KernPair& pair) { return std::pair(pair.first, pair.second); });
        const auto count = static_cast<int>(pairs.size());
        int levels = 0;
        while (2 << levels <= count) ++levels;
        constexpr int pair_size = 6;
        constexpr int subtable_header = 14;
        constexpr int horizontal = 1;
        std::string table;
        for (const int value : {0, 1, 0, subtable_header + pair_size * count, horizontal, count,
                                pair_size << levels, levels, pair_size * (count - (1 << levels))})
            append(table, value);
        for (const auto& [first, second, value] : pairs) {
            append(table, first);
            append(table, second);
            append(table, value);
        }
        bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
        const std::size_t entry = entry_of("kern");
        write_long(entry + 8, bytes.size());
        write_long(entry + 12, table.size());
        bytes += table;
    }

private:
    std::size_t read(std::size_t at, int size) const {
        std::size_t value = 0;
        for (int byte = 0; byte < size; ++byte)
            value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + byte));
        return value;
    }

    void write_long(std::size_t at, std::size_t value) {
        for (int byte = 0; byte < 4; ++byte)
            bytes.at(at + byte) = static_cast<char>(value >> (24 - 8 * byte));
    }

    static void append(std::string& table, int value) {
        table += static_cast<char>(value >> 8);
        table += static_cast<char>(value);
    }

    std::size_t entry_of(std::string_view table) const {
        constexpr std::size_t directory = 12;
        constexpr std::size_t entry_size = 16;
        for (std::size_t entry = directory; entry < directory + read(4, 2) * entry_size; entry += entry_size)
            if (bytes.substr(entry, 4) == table) return entry;
        throw std::out_of_range(std::string(table));
    }

    std::size_t start_of(std::string_view table) const { return read(entry_of(table) + 8, 4); }
};

// The starter's font with numbers of 16 bits changed, each given by its table, its offset there and its
// value. The head table's number of units to the size scales every letter; the hhea table's ascender,
// descender and gap between lines make a line's height.
using FontEdit = std::tuple<std::string_view, std::size_t, int>;

std::string edited_font(const std::vector<FontEdit>& edits) {
    FontFile font;
    for (const auto& [table, offset, value] : edits) font.set(table, offset, value);
    return font.bytes;
}

using Fonts = ClientTest;

// The starter's font, at 2,048 units, has letters of up to 16 pixels; 680 units make 48, the limit, and 672
// make 49. The last has lines of two pixels, and its letters as large as ever.
TEST_F(Fonts, OneWhoseLettersPassTheLimitIsRefusedByName) {
    const std::pair<std::vector<FontEdit>, std::string> cases[] = {
        {{}, "no error"},
        {{{"head", 18, 680}}, "no error"},
        {{{"head", 18, 672}}, "LSANS.TTF: its letters take up to 49 pixels, past the limit of 48"},
        {{{"head", 18, 16}}, "LSANS.TTF: its letters take up to 2003 pixels, past the limit of 48"},
        {{{"head", 18, 16}, {"hhea", 4, 1}, {"hhea", 6, 0}, {"hhea", 8, 0}},
         "LSANS.TTF: its letters take up to 1819 pixels, past the limit of 48"},
    };
    for (const auto& [edits, error] : cases) {
        write_file(Vor_Config::font_file, edited_font(edits));
        EXPECT_EQ(error_of([&] { output_of([&] { Vor_Ui::load_fonts(state); }); }), error) << error;
    }
}

// Each case changes the starter's font, whose letters the client draws at 14 pixels: there its i and its j
// advance 3 pixels, and the j's ink begins a pixel left of its origin. At that size the font library shrinks
// kerning, so that of the font's 2,048 units to the size 261 make a pixel of it.
class FontChecks : public ClientTest {
protected:
    using Edit = std::function<void(FontFile&)>;

    std::string error_with(const Edit& edit) {
        FontFile font;
        edit(font);
        write_file(Vor_Config::font_file, font.bytes);
        return error_of([&] { output_of([&] { Vor_Ui::load_fonts(state); }); });
    }

    void expect_errors(const std::vector<std::pair<Edit, std::string>>& cases) {
        for (const auto& [edit, error] : cases) EXPECT_EQ(error_with(edit), error) << error;
    }

    // Of the starter's font, which the fixture has loaded.
    int glyph(int code) const {
        return FFI_SDL::letter_metrics(state.font, static_cast<std::uint8_t>(code))->glyph;
    }

    // Every pair of the printable ASCII letters, the space among them, kerned by the same units.
    Edit kern_all(int units) const {
        std::vector<FontFile::KernPair> pairs;
        for (int first = ' '; first <= '~'; ++first)
            for (int second = ' '; second <= '~'; ++second)
                pairs.push_back({glyph(first), glyph(second), units});
        return [pairs](FontFile& font) { font.set_kerning(pairs); };
    }

    Edit kern(int first, int second, int units) const {
        return [pair = FontFile::KernPair{glyph(first), glyph(second), units}](FontFile& font) {
            font.set_kerning({pair});
        };
    }

    static std::string too_large(int pixels) {
        return fmt::format("LSANS.TTF: its letters take up to {} pixels, past the limit of 48", pixels);
    }
};

// A letter takes the room of its ink, and of its step to the next: its advance and their kerning. The A
// advances 9 pixels, the last letter, 255, 7. The scaled font has lines of two pixels.
TEST_F(FontChecks, ALetterWhoseInkOrStepPassesTheLimitIsRefused) {
    const auto scaled_up = [](int advance) {
        return [advance](FontFile& font) {
            font.set("head", 18, 16);
            for (const auto& [offset, value] : {std::pair{4, 1}, {6, 0}, {8, 0}})
                font.set("hhea", offset, value);
            for (int glyph = 0; glyph < font.number("hhea", 34); ++glyph) font.set_advance(glyph, advance);
        };
    };
    const Edit wide_and_empty = [&](FontFile& font) {
        scaled_up(5000)(font);
        for (int glyph = 0; glyph <= font.number("maxp", 4); ++glyph) font.set("loca", 2 * glyph, 0);
    };
    expect_errors({
        {scaled_up(0), too_large(1694)},
        {kern('A', 'V', 39 * 261), "no error"},
        {kern('A', 'V', 40 * 261), too_large(49)},
        {kern(255, 255, 42 * 261), too_large(49)},
        {wide_and_empty, too_large(4375)},
    });
}

// Kerning may bring a letter's ink as far back as the origin of the one before it, and no further.
TEST_F(FontChecks, KerningThatDrawsALetterLeftOfTheOneBeforeIsRefused) {
    const int starter_width = FFI_SDL::text_extent(state.font, "ij").w;
    const Edit overlapping_at_one_unit_of_ascent = [&](FontFile& font) {
        kern_all(-32768)(font);
        font.set("hhea", 4, 1);
    };
    expect_errors({
        {kern('i', 'j', -2 * 261), "no error"},
        {kern('i', 'j', -3 * 261),
         "LSANS.TTF: its kerning draws letter 106 after letter 105 at 1 pixels left of the first"},
        {overlapping_at_one_unit_of_ascent,
         "LSANS.TTF: its kerning draws letter 32 after letter 32 at 121 pixels left of the first"},
        {kern_all(-2 * 261), "no error"},
    });
    EXPECT_EQ(FFI_SDL::text_extent(state.font, "ij").w, starter_width - 2)
        << "the font that was taken draws with its kerning";
}

// The letters from ! to ~ each leave ink, the $ rising highest, 11 pixels above the base line. Its ascender,
// of 1,854 units, puts the line's top at 13; 1,500 put it at 11 and 1,460 at 10.
TEST_F(FontChecks, OneWhoseLettersDrawNothingOrAreCutOffIsRefused) {
    const auto empty = [this](int code) {
        return [glyph = glyph(code)](FontFile& font) { font.empty_glyph(glyph); };
    };
    const Edit all_empty = [](FontFile& font) {
        for (int glyph = font.number("maxp", 4) - 1; glyph >= 0; --glyph) font.empty_glyph(glyph);
    };
    const auto ascender = [](int units) { return [units](FontFile& font) { font.set("hhea", 4, units); }; };
    expect_errors({
        {all_empty, "LSANS.TTF: its letter 33 draws nothing"},
        {empty('!'), "LSANS.TTF: its letter 33 draws nothing"},
        {empty('~'), "LSANS.TTF: its letter 126 draws nothing"},
        {ascender(1500), "no error"},
        {ascender(1460), "LSANS.TTF: its letter 36 rises 1 pixels above its line, where it is cut off"},
    });
}

} // namespace
