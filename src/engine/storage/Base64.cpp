#include "engine/storage/Base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace paddock {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kForeign = 0xFF;

constexpr auto kDigitValues = [] {
    std::array<uint8_t, 256> values{};
    values.fill(kForeign);
    for (size_t digit = 0; digit < kAlphabet.size(); ++digit)
        values[static_cast<uint8_t>(kAlphabet[digit])] = static_cast<uint8_t>(digit);
    return values;
}();

/// Two digits for every twelve bits, so that a group of three bytes takes two looks.
const auto kDigitPairs = [] {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (size_t bits = 0; bits < pairs.size(); ++bits)
        pairs[bits] = {kAlphabet[bits >> 6], kAlphabet[bits & 0x3F]};
    return pairs;
}();

/// The same pairs as words, the first digit in the low byte, so that four of them make eight digits in one store.
static_assert(std::endian::native == std::endian::little, "a word's low byte is stored first");
const auto kDigitPairWords = [] {
    std::array<uint16_t, 4096> words{};
    for (size_t bits = 0; bits < words.size(); ++bits)
        std::memcpy(&words[bits], kDigitPairs[bits].data(), sizeof(uint16_t));
    return words;
}();

#if defined(__x86_64__)
/// Twelve bytes at a time, sixteen digits from them in one register, for as long as sixteen can be read; returns how
/// many bytes it took. Each lane of four bytes holds three of the input's, in an order that lets two multiplications
/// move their four six-bit pieces into bytes of their own, which a table then turns into digits.
[[gnu::target("ssse3")]] size_t EncodeWide(std::string_view bytes, size_t whole, char* out) {
    const __m128i spread = _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    // Which of five runs of the alphabet a piece falls in, and what turns the piece into its digit there.
    const __m128i shifts = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                         '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    size_t from = 0;
    for (; from + 16 <= whole; from += 12, out += 16) {
        const __m128i in =
            _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + from)), spread);
        const __m128i high = _mm_mulhi_epu16(_mm_and_si128(in, _mm_set1_epi32(0x0FC0FC00)), _mm_set1_epi32(0x04000040));
        const __m128i low = _mm_mullo_epi16(_mm_and_si128(in, _mm_set1_epi32(0x003F03F0)), _mm_set1_epi32(0x01000010));
        const __m128i pieces = _mm_or_si128(high, low);
        __m128i run = _mm_subs_epu8(pieces, _mm_set1_epi8(51));
        run = _mm_or_si128(run, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), pieces), _mm_set1_epi8(13)));
        const __m128i digits = _mm_add_epi8(_mm_shuffle_epi8(shifts, run), pieces);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), digits);
    }
    return from;
}

const bool kHasWide = __builtin_cpu_supports("ssse3");
#endif

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    const auto byteAt = [&](size_t at) { return uint32_t{static_cast<uint8_t>(bytes[at])}; };
    // Whole groups first, without the bookkeeping of the short one at the end: a save runs to megabytes.
    const size_t whole = bytes.size() / 3 * 3;
    char* out = text.data();
    size_t from = 0;
#if defined(__x86_64__)
    if (kHasWide) {
        from = EncodeWide(bytes, whole, out);
        out += from / 3 * 4;
    }
#endif
    // Six bytes at a time, read as one word where eight can be read, and their eight digits written as one.
    for (; from + 8 <= whole; from += 6, out += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + from, sizeof(word));
        word = __builtin_bswap64(word);
        const uint64_t digits = uint64_t{kDigitPairWords[(word >> 52) & 0xFFF]} |
                                uint64_t{kDigitPairWords[(word >> 40) & 0xFFF]} << 16 |
                                uint64_t{kDigitPairWords[(word >> 28) & 0xFFF]} << 32 |
                                uint64_t{kDigitPairWords[(word >> 16) & 0xFFF]} << 48;
        std::memcpy(out, &digits, sizeof(digits));
    }
    for (; from < whole; from += 3, out += 4) {
        const uint32_t group = byteAt(from) << 16 | byteAt(from + 1) << 8 | byteAt(from + 2);
        std::copy_n(kDigitPairs[group >> 12].data(), 2, out);
        std::copy_n(kDigitPairs[group & 0xFFF].data(), 2, out + 2);
    }
    for (size_t from = whole, to = whole / 3 * 4; from < bytes.size(); from += 3, to += 4) {
        const size_t count = std::min<size_t>(3, bytes.size() - from);
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i)
            group |= uint32_t{static_cast<uint8_t>(bytes[from + i])} << (16 - 8 * i);
        for (size_t i = 0; i <= count; ++i)
            text[to + i] = kAlphabet[(group >> (18 - 6 * i)) & 0x3F];
    }
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char letter : text) {
        const uint8_t value = kDigitValues[static_cast<uint8_t>(letter)];
        if (value != kForeign && padding == 0) {
            ++digits;
            bits = (bits << 6 | value) & 0xFFFF;
            bitCount += 6;
            if (bitCount >= 8) {
                bitCount -= 8;
                bytes.push_back(static_cast<char>(bits >> bitCount));
            }
        } else if (letter == '=') {
            ++padding;
        } else if (letter != ' ' && letter != '\t' && letter != '\r' && letter != '\n') {
            throw std::invalid_argument("the text holds a character that is not Base64");
        }
    }
    if (padding > 2 || (digits + padding) % 4 != 0)
        throw std::invalid_argument("the text is not a whole number of Base64 groups");
    return bytes;
}

} // namespace paddock
