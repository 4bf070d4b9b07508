/*
 * Unpacks imploded streams through explode and checks the plain bytes, the console trace, the
 * reported positions and the error. Each case hands a packed stream to the fixture's unpack, which
 * writes it to a file, reads it back and replaces the results of the call before.
 */
#include <gmock/gmock.h>

#include "bic/explode.h"
#include "tests/support/bytes.h"
#include "tests/support/imploder.h"
#include "tests/support/sandbox.h"

namespace {

using namespace testing;
using namespace Vor_Test;

class Explode : public Test {
protected:
    void unpack(std::string_view packed) {
        write_file("packed", packed);
        Vor_Base::ByteReader input("packed");
        plain.clear();
        positions.clear();
        // error_of stands inside output_of, so the trace is kept when the unpacking fails too.
        console = output_of([&] {
            error = error_of([&] {
                Vor_Unpack::explode(
                    input, [&](std::string_view block) { plain += block; },
                    [&](std::int64_t position) { positions.push_back(position); });
            });
        });
    }

    ScratchFolder folder;
    std::string plain;
    std::string console;
    std::string error;
    std::vector<std::int64_t> positions;
};

// An unrelated compressor packed these; between them they use every symbol of the three codes.
TEST_F(Explode, UnpacksBothLiteralModesWithEveryDictionarySize) {
    const std::filesystem::path samples = IMPLODE_SAMPLES;
    for (const char* kind :
         {"plain-1024", "plain-2048", "plain-4096", "coded-1024", "coded-2048", "coded-4096"}) {
        unpack(read_file(samples / join({"sample.", kind, ".imploded"})));
        EXPECT_EQ(error, "no error") << kind;
        EXPECT_TRUE(plain == read_file(samples / "sample.bin")) << kind;
    }
    // This is the trace of the last sample alone, coded-4096.
    EXPECT_EQ(console, "lit= 1\ndict= 6\nend code !\n");
}

TEST_F(Explode, MatchesOverlapAndReachBeforeTheStartAndAcrossBlocks) {
    // The first match reaches before the start and gives three zeros; the next repeats the 'a' ten
    // times. With 14 bytes out, a distance of 12 leads to index 2: a zero and an 'a'.
    unpack(ImplodedStream().match(4096, 3).literal('a').match(1, 10).match(12, 2).finish());
    EXPECT_EQ(plain, std::string("\0\0\0aaaaaaaaaaa\0a", 16));

    std::string long_text;
    for (int line = 0; long_text.size() < 300'000; ++line) long_text += std::to_string(line % 1013 * 7919);
    unpack(implode(long_text));
    EXPECT_TRUE(plain == long_text);
}

TEST_F(Explode, ReportsEachKibibyteUsedAndNothingBehindTheEndCode) {
    ImplodedStream stream;
    for (int count = 0; count < 1816; ++count) stream.literal('x');
    // Two head bytes, 1817 literals of nine bits and an end code of 16 bits make 2049 bytes.
    unpack(stream.literal('y').finish() + "trailing bytes");
    EXPECT_THAT(positions, ElementsAre(1024, 2048, 2049));
}

TEST_F(Explode, RefusesAnUnknownDictionaryAndAStreamWithoutItsEnd) {
    unpack(bytes({0, 200, 0, 0}));
    EXPECT_EQ(console, "lit= 0\ndict= 200\n");
    EXPECT_EQ(error, "packed: unknown dictionary size 200");

    const std::string whole = implode("some text, some text");
    // Even the cut of one byte must fail, since only the end code ends a stream.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        unpack(whole.substr(0, size));
        EXPECT_EQ(error, "packed: unexpected end of file") << size;
    }
}

} // namespace
