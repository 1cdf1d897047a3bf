#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Pictures and sounds whose headers state what their data never holds, for the decoders' bounds: shared by the
// tests and the fuzz targets.
namespace tests::media {

inline std::string BigEndian(uint64_t value, int count) {
    std::string bytes;
    for (int i = count - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

// A PNG whose header states the size and whose data is a few bytes of nothing.
inline std::string PngOfSize(uint32_t width, uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += BigEndian(13, 4) + "IHDR" + BigEndian(width, 4) + BigEndian(height, 4) + std::string("\x08\x06\x00\x00\x00", 5);
    png += BigEndian(0, 4);  // a checksum, checked only after the size was
    png += BigEndian(2, 4) + "IDAT" + std::string("\x78\x9c", 2) + BigEndian(0, 4);
    png += BigEndian(0, 4) + "IEND" + "\xae\x42\x60\x82";
    return png;
}

// A JPEG whose frame header states the size, behind an application segment.
inline std::string JpegOfSize(uint32_t width, uint32_t height) {
    std::string jpeg = "\xFF\xD8\xFF\xE0" + BigEndian(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    jpeg += "\xFF\xC0" + BigEndian(11, 2) + "\x08" + BigEndian(height, 2) + BigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
    jpeg += "\xFF\xD9";
    return jpeg;
}

// A GIF of a logical screen and one image of 65,535 x 65,535 pixels.
inline std::string HugeGif() {
    const std::string side = "\xff\xff";
    return "GIF89a" + side + side + std::string("\0\0\0", 3) + "," + std::string(4, '\0') + side + side +
           std::string("\0\x02\x02\x44\x01\0;", 7);
}

// A layered image of 60,000 x 60,000 pixels, in the layered editor's own format.
inline std::string HugeXcf() {
    return std::string("gimp xcf file\0", 14) + BigEndian(60000, 4) + BigEndian(60000, 4) + BigEndian(0, 4) + std::string(16, '\0');
}

// The page checksum of Ogg: CRC-32 of polynomial 0x04C11DB7, most significant bit first, over the page with its
// checksum field zeroed.
inline uint32_t OggChecksum(const std::string& page) {
    uint32_t crc = 0;
    for (const char c : page) {
        crc ^= static_cast<uint32_t>(static_cast<uint8_t>(c)) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) != 0 ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The Ogg stream with the position of every audio page, or of its last page only, made `granule`, its
// checksums made anew: a stream that states another length than its packets decode to.
inline std::string OggWithGranules(std::string ogg, uint64_t granule, bool lastPageOnly = false) {
    const auto put = [&](std::size_t at, uint64_t value, int count) {
        for (int i = 0; i < count; ++i) ogg[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
    };
    std::vector<std::pair<std::size_t, std::size_t>> audioPages;  // where and how long
    std::size_t at = 0;
    while (at + 27 <= ogg.size() && std::memcmp(ogg.data() + at, "OggS", 4) == 0) {
        const std::size_t segments = static_cast<uint8_t>(ogg[at + 26]);
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments && at + 27 + i < ogg.size(); ++i) body += static_cast<uint8_t>(ogg[at + 27 + i]);
        const std::size_t size = 27 + segments + body;
        uint64_t position = 0;
        for (int i = 7; i >= 0; --i) position = position << 8 | static_cast<uint8_t>(ogg[at + 6 + static_cast<std::size_t>(i)]);
        if (position != 0 && position != ~uint64_t{0} && at + size <= ogg.size()) audioPages.emplace_back(at, size);
        at += size;
    }
    if (lastPageOnly && !audioPages.empty()) audioPages.erase(audioPages.begin(), audioPages.end() - 1);
    for (const auto& [page, size] : audioPages) {
        put(page + 6, granule, 8);
        put(page + 22, 0, 4);
        put(page + 22, OggChecksum(ogg.substr(page, size)), 4);
    }
    return ogg;
}

}  // namespace tests::media
