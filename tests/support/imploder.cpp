/*
 * Packs tokens into an implode stream and, in implode(), picks the tokens. implode() walks the
 * plain bytes once, sending a literal or a match for each position it stops at, and ends with
 * finish(), which has to be the last call on a stream. All tokens pass through put_bits(), which
 * shares bytes_ and bits_used_ with nothing but finish() and the constructor's two header bytes.
 */
#include "tests/support/imploder.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "bic/implode_codes.h"

namespace Vor_Test {

using namespace Vor_Unpack;

// Lowest bit first. bits_used_ counts the bits filled in the last byte; it starts at 8, so the
// first bit opens a new byte and leaves the header alone. On a fresh stream, put_bits(5, 3) adds
// the byte 0x05.
void ImplodedStream::put_bits(unsigned bits, int count) {
    for (int bit = 0; bit < count; ++bit, ++bits_used_) {
        if (bits_used_ == 8) {
            bytes_ += '\0';
            bits_used_ = 0;
        }
        bytes_.back() = static_cast<char>(bytes_.back() | (bits >> bit & 1) << bits_used_);
    }
}

void ImplodedStream::put_length(int length) {
    static constexpr auto codes = stream_codes(length_code_lengths);
    int symbol = 0;
    // The length must fall in some symbol's range, as the search has no other end.
    while (length < length_base[symbol] || length >= length_base[symbol] + (1 << length_extra_bits[symbol]))
        ++symbol;
    put_bits(1, 1);
    put_bits(codes[symbol], length_code_lengths[symbol]);
    put_bits(length - length_base[symbol], length_extra_bits[symbol]);
}

ImplodedStream& ImplodedStream::literal(char byte) {
    static constexpr auto codes = stream_codes(literal_code_lengths);
    const auto symbol = static_cast<unsigned char>(byte);
    put_bits(0, 1);
    if (literals_ == Literals::coded)
        put_bits(codes[symbol], literal_code_lengths[symbol]);
    else
        put_bits(symbol, 8);
    return *this;
}

ImplodedStream& ImplodedStream::match(int distance, int length) {
    static constexpr auto codes = stream_codes(distance_code_lengths);
    // With length 5, distance 100 is sent as 99 = 1 * 64 + 35: the code of symbol 1, then 35 in
    // six bits. A length of 2 leaves only two low bits, so its distances reach less far.
    const int low_bits = length == 2 ? 2 : 6;
    const int symbol = (distance - 1) >> low_bits;
    put_length(length);
    put_bits(codes[symbol], distance_code_lengths[symbol]);
    put_bits(distance - 1, low_bits);
    return *this;
}

std::string ImplodedStream::finish() {
    // The end is a length code with no distance after it. Bits left over in the last byte stay
    // zero.
    put_length(end_code);
    return bytes_;
}

std::string implode(std::string_view plain, Literals literals) {
    constexpr std::size_t shortest_match = 4;
    constexpr std::size_t dictionary_size = 4096;
    ImplodedStream stream(literals);
    std::unordered_map<std::string_view, std::size_t> last_seen;
    for (std::size_t at = 0; at < plain.size();) {
        // Stops one short of end_code, so that no match can be read as the end.
        const std::string_view ahead = plain.substr(at, end_code - 1);
        // Near the end the keys get shorter than four bytes. Each such length occurs once, so they
        // are always new and go out as literals.
        const auto [seen, is_new] = last_seen.try_emplace(ahead.substr(0, shortest_match), at);
        const std::size_t from = std::exchange(seen->second, at);
        if (is_new || at - from > dictionary_size) {
            stream.literal(plain[at++]);
            continue;
        }
        // A match may run into the bytes it is producing: "aaaaaa" becomes one literal and a match
        // of distance 1, length 5.
        const auto length = std::ranges::mismatch(ahead, plain.substr(from)).in1 - ahead.begin();
        stream.match(static_cast<int>(at - from), static_cast<int>(length));
        at += length;
    }
    return stream.finish();
}

} // namespace Vor_Test
