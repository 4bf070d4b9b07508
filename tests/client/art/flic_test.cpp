/*
 * Decodes FLC animations from files that the tests build byte by byte. The drawing tests let the
 * decoder draw a first frame filled with dashes, then a second one whose chunks are under test,
 * and compare the text that picture() makes of the surface. Later tests cover palettes, header
 * fields and the loading of a whole animation, whose frames are chosen by direction and time.
 */
#include "client/art/animation.h"
#include "client_fixture.h"
#include "platform/pixels.h"
#include "platform/surfaces.h"
#include "tests/support/bytes.h"

namespace {

using namespace FFI_SDL;
using namespace testing;
using namespace Vor_Art;
using namespace Vor_Base;
using namespace Vor_Test;

// The rows, with '.' for index 0.
std::string picture(SurfaceRef surface) {
    std::string text;
    const LockedPixels pixels(surface);
    for (int y = 0; y < surface_size(surface).h; ++y) {
        if (y > 0) text += '/';
        for (const std::uint8_t index : pixels.row(y)) text += index == 0 ? '.' : static_cast<char>(index);
    }
    return text;
}

class Flic : public ClientTest {
protected:
    // The file is written in lower case and asked for in upper case, so opening it also needs a
    // lookup that ignores case. Errors name it as it was asked for.
    static FlicDecoder open(const std::string& file) {
        write_file("a.flc", file);
        return FlicDecoder("A.FLC");
    }
};

TEST_F(Flic, EachKindOfChunkDrawsOverTheLastFrameAndStaysInsideThePicture) {
    // In type 15 each row starts with a byte, 9 here, that does not limit it: the row ends when
    // its five pixels are drawn. A positive count repeats and a negative one copies, so 2 x and -3
    // a b c give xxabc. Types 12 and 7 turn the signs round. Type 7 also counts in pairs: -1 skips
    // a row, 0x8000 + 'z' sets the row's last pixel, and -2 a b gives abab.
    const std::tuple<int, std::string, const char*> cases[] = {
        {13, "", "...../...../....."},
        {15, bytes({9, 2, 'x', -3, 'a', 'b', 'c', 9, 5, 'y', 9, 100, 'z'}), "xxabc/yyyyy/zzzzz"},
        {12, u16(1) + u16(2) + bytes({2, 1, 1, 'a', 1, -2, 'b', 1, 3, -100, 'c'}), "-----/-a-bb/---cc"},
        {7,
         u16(2) + u16(-1) + u16(0x8000 + 'z') + u16(1) + bytes({0, -2, 'a', 'b'}) + u16(1) +
             bytes({2, 1, 'c', 'd'}),
         "-----/ababz/--cd-"},
        {7, u16(1) + u16(1) + bytes({1, -3, 'a', 'b'}), "-abab/-----/-----"},
        {18, "a thumbnail", "-----/-----/-----"},
        // Damaged ones.
        {16, "abcdefg", "abcde/fg---/-----"},
        {15, bytes({9, -100, 'a', 'b'}), "ab---/-----/-----"},
        {12, u16(2) + u16(65535) + bytes({1, 255, -9, 'a', 1, 0, -9, 'b'}), "-----/-----/-----"},
        {7, u16(9) + u16(0xC000) + u16(0x8000 + 'z') + u16(1) + bytes({0, -2, 'a', 'b'}),
         "-----/-----/-----"},
    };
    for (const auto& [type, body, expected] : cases) {
        const std::string ground = flic_frame({flic_chunk(18, ""), flic_chunk(16, std::string(15, '-'))});
        FlicDecoder decoder = open(flic_file({{5, 3}, 2}, ground + flic_frame({flic_chunk(type, body)})));
        decoder.flic_next_frame();
        EXPECT_EQ(picture(decoder.flic_next_frame()), expected) << "type " << type;
    }
}

// Rows of four pixels have no padding behind them: a run that went on past a row's end would show in the next
// row, and past the frame's end it would write outside the picture.
TEST_F(Flic, ARunIsCutAtTheEndOfItsRowAndOfTheFrame) {
    // What is cut off must still be read. In the second case abc fills the row after a skip of 1,
    // but def has to be passed over too, or the next row would take its packet count from the
    // wrong bytes.
    const std::tuple<int, std::string, const char*> cases[] = {
        {7, u16(2) + u16(1) + bytes({1, -100, 'a', 'b'}) + u16(1) + bytes({1, -100, 'c', 'd'}), "-aba/-cdc"},
        {7, u16(2) + u16(1) + bytes({1, 3}) + "abcdef" + u16(1) + bytes({1, 3}) + "ghijkl", "-abc/-ghi"},
        {12, u16(0) + u16(2) + bytes({1, 1, 5}) + "abcde" + bytes({1, 1, 5}) + "fghij", "-abc/-fgh"},
        {15, bytes({9, 100, 'a', 9, -6}) + "bcdefg", "aaaa/bcde"},
    };
    for (const auto& [type, body, expected] : cases) {
        const std::string ground = flic_frame({flic_chunk(16, std::string(8, '-'))});
        FlicDecoder decoder = open(flic_file({{4, 2}, 2}, ground + flic_frame({flic_chunk(type, body)})));
        decoder.flic_next_frame();
        EXPECT_EQ(picture(decoder.flic_next_frame()), expected) << "type " << type;
    }
}

// A chunk may read on past the size that it claims, into the rest of the frame, but not without end.
TEST_F(Flic, AChunkThatCannotHoldItsHeaderEndsTheFrameAndAllOfThemReadAtMostTwiceItsBytes) {
    const std::string pixels = "abcdefghijklmno";
    // The size counts the header's own six bytes, so 6 claims an empty body.
    const auto header = [](int size) { return u32(size) + u16(16); };
    // Each chunk copies the 15 bytes behind its header, which for nearly all are the next headers.
    // Together that would be 64 * 15 = 960 bytes, more than twice the 64 * 6 + 15 = 399 that the
    // chunks hold, so reading stops before the last chunk reaches the letters.
    std::vector<std::string> many(64, header(6));
    many.back() += pixels;
    const std::tuple<std::vector<std::string>, const char*, bool> cases[] = {
        {{header(6) + pixels}, "abcde/fghij/klmno", false},
        {{header(0) + pixels}, "-----/-----/-----", true},
        {{header(5) + pixels}, "-----/-----/-----", true},
        {{flic_chunk(16, "ABCDEFGHIJKLMNO"), header(0) + pixels}, "ABCDE/FGHIJ/KLMNO", true},
        // The last chunks, their reads spent, leave what an earlier one copied: the headers after it.
        {many, "\x06...\x10/.\x06.../\x10.\x06..", true},
    };
    for (const auto& [chunks, expected, damaged] : cases) {
        const std::string ground = flic_frame({flic_chunk(16, std::string(15, '-'))});
        FlicDecoder decoder = open(flic_file({{5, 3}, 2}, ground + flic_frame(chunks)));
        decoder.flic_next_frame();
        EXPECT_FALSE(decoder.damaged());
        EXPECT_EQ(picture(decoder.flic_next_frame()), expected) << expected;
        EXPECT_EQ(decoder.damaged(), damaged) << expected;
    }
}

TEST_F(Flic, AnAnimationWithFramesMissingOrCutShortIsMarkedDamaged) {
    const std::string whole = numbered_flic({{2, 1}, 0, 100, 3, 2, {90, 100}, {241, 240}});
    std::string empty_frame = whole;
    // The file header takes 128 bytes, so this clears the size of the first frame.
    empty_frame.replace(128, 4, u32(0));
    const std::pair<std::string, bool> files[] = {
        {whole, false},
        {whole.substr(0, whole.size() - 1), true},
        {whole.substr(0, whole.size() / 2), true},
        {empty_frame, true},
    };
    for (const auto& [file, damaged] : files) {
        write_file("a.flc", file);
        const Animation animation = load_flc_animation("a.flc");
        EXPECT_THAT(animation.frames, SizeIs(6));
        EXPECT_EQ(animation.damaged, damaged) << file.size();
    }
}

// Four bytes a pixel and 4 KiB. Two copies of a frame of 5 by 3 take 42 bytes with their headers, and a
// thumbnail between them fills the rest; one byte more, and the second copy is cut by one.
TEST_F(Flic, AFrameIsReadNoFurtherThanAFrameOfItsSizeCanTake) {
    constexpr int most = 4 * 15 + 4096;
    const std::tuple<int, const char*, bool> cases[] = {
        {most, "ABCDE/FGHIJ/KLMNO", false},
        {most + 1, "ABCDE/FGHIJ/KLMNo", true},
    };
    for (const auto& [size, expected, damaged] : cases) {
        // The 48 is 42 for the two copies and 6 for the thumbnail's own header, so the chunks add
        // up to exactly size. Where the last byte is cut, the small o of the first copy stays.
        const std::string frame =
            flic_frame({flic_chunk(16, "abcdefghijklmno"), flic_chunk(18, std::string(size - 48, 'x')),
                        flic_chunk(16, "ABCDEFGHIJKLMNO")});
        FlicDecoder decoder = open(flic_file({{5, 3}, 1}, frame));
        EXPECT_EQ(picture(decoder.flic_next_frame()), expected) << size;
        EXPECT_EQ(decoder.damaged(), damaged) << size;
    }
}

TEST_F(Flic, PalettesComeInTwoDepthsAndEndAtTheLastEntry) {
    // Levels up to 63 are scaled by 255 / 63 and rounded down, so 32 becomes 129 and 1 becomes 4.
    const std::string six_bits = flic_chunk(11, u16(1) + bytes({1, 1, 63, 32, 1}));
    // The first packet skips 255 entries, so only the first of its two colours has a place. The
    // second starts past the end, and its count of 0 stands for 256 entries, hence 768 bytes.
    // Neither may wrap round, or entry 1 would lose its colour.
    const std::string too_many =
        flic_chunk(4, u16(2) + bytes({255, 2, 7, 8, 9, 1, 1, 1, 200, 0}) + record(768));
    FlicDecoder decoder = open(flic_file({.frames = 1}, flic_frame({six_bits, too_many})));
    const auto palette =
        peek_palette(peek_pixel_format(peek_surface(decoder.flic_next_frame()).format).palette);
    EXPECT_EQ(peek_color(palette.colors + 1), (Rgb{255, 129, 4}));
    EXPECT_EQ(peek_color(palette.colors + 255), (Rgb{7, 8, 9}));
}

TEST_F(Flic, APrefixIsSkippedAndCostsAFrameAndThenTheFirstComesAgain) {
    std::string frames = flic_chunk(0xF100, record(30));
    for (const char c : {'a', 'b', 'c'}) frames += flic_frame({flic_chunk(16, {c})});
    // The header's 99 frames are not believed: the decoder counts 2, and returns to a without
    // showing c.
    FlicDecoder decoder = open(flic_file({{1, 1}, 99, 0, 1, 2, {3, 4}, {5, 6}}, frames));

    EXPECT_THAT(
        show_flic(decoder.peek_flic()),
        StartsWith(
            "FLI_Animation flic_format= 44818\nnumframes= 2\nwidth= 1\nheight= 1\ndepth= 8\ndelay= 20\n"
            "total_direction= 1\nframes_per_direction= 2\nleft_offset= 3\ntop_offset= 4\n"
            "original_width= 5\noriginal_height= 6\nanimation_time= 65535\nsurface= 0x"));
    for (const char* expected : {"a", "b", "a"}) EXPECT_EQ(picture(decoder.flic_next_frame()), expected);
}

TEST_F(Flic, AMissingFileAShortHeaderAndAbsurdSizesAreRefused) {
    EXPECT_EQ(error_of([] { load_flc_animation("none.flc"); }), "file not found !");
    EXPECT_EQ(error_of([] { open("short"); }), "A.FLC: unexpected end of file");
    // Nothing follows the header, so it alone must lead to the refusal. In the last case each
    // number is modest, but together they ask for 2000 * 2000 * 8 * 15 = 480 million pixels.
    for (const FlicHeader& header :
         {FlicHeader{{0, 5}}, FlicHeader{{65535, 65535}}, FlicHeader{{1, 1}, 0, 0, 65535, 65535},
          FlicHeader{{2000, 2000}, 0, 0, 8, 15}})
        EXPECT_THAT(error_of([&] { open(flic_file(header, "")); }), HasSubstr("impossible size"));
}

TEST_F(Flic, AnAnimationKeepsAllButTheLastFrameOfEachDirection) {
    write_file("a.flc", numbered_flic({{2, 1}, 0, 100, 3, 2, {90, 100}, {241, 240}}));
    const Animation animation = load_flc_animation("a.flc");
    const auto number = [&](int direction, int time) {
        return LockedPixels(frame_at(animation, direction, time)).row(0)[0];
    };

    EXPECT_THAT(animation.frames, SizeIs(6));
    // A direction has 3 frames in the file and loses the third, so direction 2 starts at 6. Time
    // 100 gives 7, and time 200 comes back to 6 instead of reaching the dropped 8.
    EXPECT_THAT((std::vector{number(2, 99), number(2, 100), number(2, 200), number(1, 0)}),
                ElementsAre(6, 7, 6, 3));
    // The position is the middle of the original picture: 512 - 241 / 2 + 90 = 482 and 384 - 240 /
    // 2 + 100 = 364.
    EXPECT_EQ(anim_frame_rect(animation, {512, 384}), (Rect{482, 364, 2, 1}));
    EXPECT_EQ(error_of([] { anim_frame_index(0, 15, 2, 0); }), "divide by zero");
    EXPECT_EQ(error_of([] { anim_frame_index(100, 0, 2, 0); }), "divide by zero");
}

} // namespace
