#include "platform/Base64.h"

#include <array>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::Base64 {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::uint8_t kInvalid = 0xFF;
constexpr const char* kForeignCharacter = "Base64 text holds a character outside its alphabet";

constexpr std::array<std::uint8_t, 256> ReverseOf(std::string_view alphabet) {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table) entry = kInvalid;
    for (std::size_t i = 0; i < alphabet.size(); ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}

constexpr auto kStandardReverse = ReverseOf(kStandard);
constexpr auto kUrlReverse = ReverseOf(kUrl);

std::string EncodeWith(ByteView bytes, std::string_view alphabet, bool pad) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += alphabet[n & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    std::uint32_t n = std::uint32_t{bytes[i]} << 16;
    if (rest == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    if (rest == 2) out += alphabet[(n >> 6) & 63];
    if (pad) out.append(rest == 1 ? 2 : 1, '=');
    return out;
}

#if defined(__x86_64__)

// Whole blocks of 32 standard-alphabet characters into 24 bytes each, a block at a time on the processor's
// 256-bit vectors: each character is checked by two nibble tables (a character is outside the alphabet
// exactly when the entries of its low and its high nibble share a bit), moved to its 6-bit value by an
// offset chosen by its high nibble ("/" apart), and the four values of each 32-bit lane packed into three
// bytes. Every block writes 32 bytes, so `blocks` leaves 8 bytes of room after the last one's 24. False at
// the first block with a character outside the alphabet.
[[gnu::target("avx2")]] bool DecodeBlocksAvx2(const char* text, std::size_t blocks, std::uint8_t* out) {
    const __m256i lowNibbleClass = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B,
                                                    0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                                    0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i highNibbleClass = _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10,
                                                     0x10, 0x10, 0x10, 0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10,
                                                     0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    // By high nibble, "/" at index 1: "/" +16, "+" +19, digits +4, upper case -65, lower case -71.
    const __m256i offsets = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 19, 4, -65, -65, -71, -71,
                                             0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i slash = _mm256_set1_epi8(0x2F);
    const __m256i pairs = _mm256_set1_epi32(0x01400140);
    const __m256i quads = _mm256_set1_epi32(0x00011000);
    const __m256i lanesBytes = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5, 4, 10, 9, 8, 14,
                                                13, 12, -1, -1, -1, -1);
    const __m256i joined = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, -1, -1);
    for (std::size_t block = 0; block < blocks; ++block) {
        const __m256i chars = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + block * 32));
        // 0x2F keeps a nibble and clears the top bit, which would make the table lookups give zero.
        const __m256i high = _mm256_and_si256(_mm256_srli_epi32(chars, 4), slash);
        const __m256i low = _mm256_and_si256(chars, slash);
        const __m256i lowClass = _mm256_shuffle_epi8(lowNibbleClass, low);
        const __m256i highClass = _mm256_shuffle_epi8(highNibbleClass, high);
        if (!_mm256_testz_si256(lowClass, highClass)) return false;
        const __m256i isSlash = _mm256_cmpeq_epi8(chars, slash);
        const __m256i values = _mm256_add_epi8(chars, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(isSlash, high)));
        const __m256i twelve = _mm256_maddubs_epi16(values, pairs);
        const __m256i twentyFour = _mm256_madd_epi16(twelve, quads);
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(twentyFour, lanesBytes), joined);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + block * 24), bytes);
    }
    return true;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

// `text` without padding; its length modulo 4 must not be 1. Whole groups of four characters are decoded
// into three bytes at a time; the last, shorter group carries the unused bits that must be zero.
Result<Bytes> DecodeUnpadded(std::string_view text, const std::array<std::uint8_t, 256>& reverse) {
    if (text.size() % 4 == 1) return Error{"Base64 text has an impossible length"};
    const std::size_t groups = text.size() / 4;
    const std::size_t rest = text.size() % 4;
    Bytes out(groups * 3 + (rest == 0 ? 0 : rest - 1));
    const auto value = [&](std::size_t i) { return reverse[static_cast<unsigned char>(text[i])]; };
    std::uint8_t* write = out.data();
    std::size_t group = 0;
#if defined(__x86_64__)
    // The blocks whose 32-byte writes stay inside the output; the groups after them are decoded one by one.
    const std::size_t blocks = &reverse == &kStandardReverse && groups * 3 >= 32 ? (groups * 3 - 32) / 24 + 1 : 0;
    if (blocks > 0 && HasAvx2()) {
        if (!DecodeBlocksAvx2(text.data(), blocks, write)) return Error{kForeignCharacter};
        group = blocks * 8;
        write += blocks * 24;
    }
#endif
    for (; group < groups; ++group) {
        const std::size_t i = group * 4;
        const std::uint8_t a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
        // kInvalid is the only table value with its top bits set.
        if ((a | b | c | d) & 0xC0) return Error{kForeignCharacter};
        const std::uint32_t n = std::uint32_t{a} << 18 | std::uint32_t{b} << 12 | std::uint32_t{c} << 6 | d;
        *write++ = static_cast<std::uint8_t>(n >> 16);
        *write++ = static_cast<std::uint8_t>(n >> 8);
        *write++ = static_cast<std::uint8_t>(n);
    }
    if (rest == 0) return out;
    std::uint32_t n = 0;
    for (std::size_t i = groups * 4; i < text.size(); ++i) {
        const std::uint8_t bits = value(i);
        if (bits == kInvalid) return Error{kForeignCharacter};
        n = n << 6 | bits;
    }
    // Two characters hold one byte and 4 unused bits; three hold two bytes and 2 unused bits.
    const int unused = rest == 2 ? 4 : 2;
    if ((n & ((1u << unused) - 1)) != 0) return Error{"Base64 text has non-zero unused bits"};
    n >>= unused;
    if (rest == 3) *write++ = static_cast<std::uint8_t>(n >> 8);
    *write = static_cast<std::uint8_t>(n);
    return out;
}

std::size_t PaddingLength(std::string_view text) {
    std::size_t pad = 0;
    while (pad < text.size() && pad < 2 && text[text.size() - 1 - pad] == '=') ++pad;
    return pad;
}

}  // namespace

std::string Encode(ByteView bytes) { return EncodeWith(bytes, kStandard, true); }

Result<Bytes> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return Error{"Base64 text is not a whole number of 4-character groups"};
    std::size_t pad = PaddingLength(text);
    return DecodeUnpadded(text.substr(0, text.size() - pad), kStandardReverse);
}

std::string EncodeUrl(ByteView bytes) { return EncodeWith(bytes, kUrl, false); }

Result<Bytes> DecodeUrl(std::string_view text) {
    std::size_t pad = PaddingLength(text);
    if (pad > 0 && text.size() % 4 != 0) return Error{"Base64 text has padding in the wrong place"};
    std::string_view body = text.substr(0, text.size() - pad);
    return DecodeUnpadded(body, kUrlReverse);
}

}  // namespace platform::Base64
