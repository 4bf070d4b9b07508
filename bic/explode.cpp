#include "bic/explode.h"

#include <cstring>
#include <vector>

#include "base/trace.h"
#include "bic/implode_codes.h"

namespace Vor_Unpack {

using namespace Vor_Base;

namespace {

constexpr int report_interval = 1024;

// The stream's first byte: plain or coded literals. The second: the low bits of a distance, for a dictionary
// of 1024, 2048 or 4096 bytes.
constexpr int plain_literals = 0;
constexpr int coded_literals = 1;
constexpr int min_dictionary_bits = 4;
constexpr int max_dictionary_bits = 6;

struct Decoded {
    std::uint8_t symbol = 0;
    std::uint8_t length = 0;
};

// Indexed by the next `bits` bits of the stream. The codes are complete, so every entry is filled.
template <int bits, std::size_t symbols>
constexpr auto decoding_table(const std::array<std::uint8_t, symbols>& lengths) {
    std::array<Decoded, std::size_t{1} << bits> table{};
    const auto codes = stream_codes(lengths);
    for (std::size_t symbol = 0; symbol < symbols; ++symbol) {
        for (std::size_t index = codes[symbol]; index < table.size(); index += 1U << lengths[symbol])
            table[index] = {static_cast<std::uint8_t>(symbol), lengths[symbol]};
    }
    return table;
}

constexpr auto literal_code = decoding_table<max_code_length>(literal_code_lengths);
constexpr auto length_code = decoding_table<7>(length_code_lengths);
constexpr auto distance_code = decoding_table<8>(distance_code_lengths);

// The bits of each byte, lowest first.
class BitStream {
public:
    explicit BitStream(ByteReader& input) : input_(input) {}

    // Looks ahead far enough for the longest literal or match.
    void refill() {
        if (count_ >= 32) return;
        if (input_.bytes_left() >= 4) return append(static_cast<std::uint32_t>(input_.read_u32()), 32);
        while (input_.bytes_left() > 0) append(input_.read_byte(), 8);
    }

    int get_bits(int count) {
        if (count > count_) input_.fail("unexpected end of file");
        const auto bits = static_cast<int>(buffer_ & ((1U << count) - 1));
        buffer_ >>= count;
        count_ -= count;
        return bits;
    }

    template <std::size_t size>
    int decode_symbol(const std::array<Decoded, size>& code) {
        const Decoded found = code[buffer_ % size];
        get_bits(found.length);
        return found.symbol;
    }

    // Without the bytes that were only looked ahead at.
    std::int64_t bytes_read() const { return input_.input_position() - count_ / 8; }

private:
    void append(std::uint64_t bits, int count) {
        buffer_ |= bits << count_;
        count_ += count;
    }

    ByteReader& input_;
    std::uint64_t buffer_ = 0;
    int count_ = 0;
};

// The block being written, behind the last 4096 bytes before it, which are zeros at the start.
class Window {
public:
    explicit Window(const std::function<void(std::string_view)>& output) : output_(output) {}

    void put_byte(int byte) { bytes_[end_++] = static_cast<char>(byte); }

    // A match that overlaps its own bytes repeats them. Others go in whole strides, which is faster;
    // what the last stride writes beyond the match is overwritten later.
    void copy_match(int distance, int length) {
        char* to = &bytes_[end_];
        const char* from = to - distance;
        if (distance < stride)
            for (int done = 0; done < length; ++done) to[done] = from[done];
        else
            for (int done = 0; done < length; done += stride) std::memcpy(to + done, from + done, stride);
        end_ += length;
    }

    bool full() const { return end_ >= history + block; }

    void flush() {
        output_({&bytes_[history], end_ - history});
        std::memmove(bytes_.data(), &bytes_[end_ - history], history);
        end_ = history;
    }

private:
    static constexpr std::size_t history = 4096;
    static constexpr std::size_t block = 1 << 16;
    static constexpr int stride = 16;

    const std::function<void(std::string_view)>& output_;
    std::vector<char> bytes_ = std::vector<char>(history + block + end_code + stride);
    std::size_t end_ = history;
};

struct Header {
    int literal_mode;
    int dict_bits;
};

// One literal or one match. False at the end code.
bool decode_step(const Header& header, BitStream& bits, Window& window) {
    bits.refill();
    if (bits.get_bits(1) == 0) {
        window.put_byte(header.literal_mode == 0 ? bits.get_bits(8) : bits.decode_symbol(literal_code));
        return true;
    }

    const int symbol = bits.decode_symbol(length_code);
    const int length = length_base[symbol] + bits.get_bits(length_extra_bits[symbol]);
    if (length == end_code) return false;

    const int low_bits = length == 2 ? 2 : header.dict_bits;
    const int high = bits.decode_symbol(distance_code) << low_bits;
    window.copy_match(high + bits.get_bits(low_bits) + 1, length);
    return true;
}

} // namespace

void explode(ByteReader& input, const std::function<void(std::string_view)>& output,
             const std::function<void(std::int64_t)>& position_callback) {
    const Header header{.literal_mode = input.read_byte(), .dict_bits = input.read_byte()};
    trace("lit= {}\ndict= {}\n", header.literal_mode, header.dict_bits);
    if (header.dict_bits < min_dictionary_bits || header.dict_bits > max_dictionary_bits)
        input.fail(fmt::format("unknown dictionary size {}", header.dict_bits));

    BitStream bits(input);
    Window window(output);
    std::int64_t next_report = report_interval;
    for (bool more = true; more;) {
        more = decode_step(header, bits, window);
        if (window.full() || !more) window.flush();
        if (bits.bytes_read() >= next_report) {
            position_callback(next_report);
            next_report += report_interval;
        }
    }
    trace("end code !\n");
    position_callback(bits.bytes_read());
}

bool starts_imploded(std::string_view head) {
    if (head.size() < 2) return false;
    const int literal_mode = static_cast<unsigned char>(head[0]);
    const int dict_bits = static_cast<unsigned char>(head[1]);
    return (literal_mode == plain_literals || literal_mode == coded_literals) &&
           dict_bits >= min_dictionary_bits && dict_bits <= max_dictionary_bits;
}

} // namespace Vor_Unpack
