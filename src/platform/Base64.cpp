#include "platform/Base64.h"

#include <array>
#include <cstdint>

namespace platform::Base64 {

namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::uint8_t kInvalid = 0xFF;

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

// `text` without padding; its length modulo 4 must not be 1. Whole groups of four characters are decoded
// into three bytes at a time; the last, shorter group carries the unused bits that must be zero.
Result<Bytes> DecodeUnpadded(std::string_view text, const std::array<std::uint8_t, 256>& reverse) {
    if (text.size() % 4 == 1) return Error{"Base64 text has an impossible length"};
    const std::size_t groups = text.size() / 4;
    const std::size_t rest = text.size() % 4;
    Bytes out(groups * 3 + (rest == 0 ? 0 : rest - 1));
    const auto value = [&](std::size_t i) { return reverse[static_cast<unsigned char>(text[i])]; };
    std::uint8_t* write = out.data();
    for (std::size_t group = 0; group < groups; ++group) {
        const std::size_t i = group * 4;
        const std::uint8_t a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
        // kInvalid is the only table value with its top bits set.
        if ((a | b | c | d) & 0xC0) return Error{"Base64 text holds a character outside its alphabet"};
        const std::uint32_t n = std::uint32_t{a} << 18 | std::uint32_t{b} << 12 | std::uint32_t{c} << 6 | d;
        *write++ = static_cast<std::uint8_t>(n >> 16);
        *write++ = static_cast<std::uint8_t>(n >> 8);
        *write++ = static_cast<std::uint8_t>(n);
    }
    if (rest == 0) return out;
    std::uint32_t n = 0;
    for (std::size_t i = groups * 4; i < text.size(); ++i) {
        const std::uint8_t bits = value(i);
        if (bits == kInvalid) return Error{"Base64 text holds a character outside its alphabet"};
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
