#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "play/field/EndOfStreamException.h"

namespace Tonvale {

// The little-endian int32 at `p`, which must have four bytes.
inline int32_t LittleEndianInt32At(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Reads little-endian values from bytes it does not own; a read past the end throws EndOfStreamException
// and leaves the position where it was.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    std::size_t Position() const { return position; }
    std::size_t Length() const { return bytes.size(); }
    bool AtEnd() const { return position >= bytes.size(); }

    uint8_t ReadByte() {
        Require(1);
        return bytes[position++];
    }
    int32_t ReadInt32() {
        Require(4);
        const uint8_t* p = bytes.data() + position;
        position += 4;
        return LittleEndianInt32At(p);
    }

private:
    void Require(std::size_t count) const {
        if (bytes.size() - position < count) ThrowEndOfStream(count);
    }
    [[noreturn]] void ThrowEndOfStream(std::size_t count) const;

    std::span<const uint8_t> bytes;
    std::size_t position = 0;
};

// Appends little-endian values to a byte buffer that it owns.
class LittleEndianWriter {
public:
    void Reserve(std::size_t count) { bytes.reserve(count); }
    void WriteByte(uint8_t value) { bytes.push_back(value); }
    void WriteInt32(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        bytes.insert(bytes.end(), {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                                   static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)});
    }

    const std::vector<uint8_t>& Bytes() const { return bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(bytes); }

private:
    std::vector<uint8_t> bytes;
};

}  // namespace Tonvale
