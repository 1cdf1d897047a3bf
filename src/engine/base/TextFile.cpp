/*
 * Reads a whole file into a string or a byte vector through one shared template. An empty file
 * gives an empty container, while a failed open or read gives nullopt.
 */
#include "engine/base/TextFile.h"

#include <cstdio>

namespace engine {

namespace {
// The file's bytes in one read of its size, then whatever follows should it have grown meanwhile.
template <class Bytes>
std::optional<Bytes> ReadWhole(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    Bytes bytes;
    // The size is only a hint: if it can't be had, bytes stays empty and the chunk loop below
    // reads everything.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0) bytes.resize(static_cast<std::size_t>(size));
        std::rewind(file);
    }
    std::size_t read = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
    // Cuts the unread tail if the file came out shorter than measured.
    bytes.resize(read);
    char more[4096];
    while (!std::ferror(file) && !std::feof(file)) {
        const std::size_t count = std::fread(more, 1, sizeof more, file);
        bytes.insert(bytes.end(), more, more + count);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}
}  // namespace

std::optional<std::string> ReadTextFile(const std::string& path) { return ReadWhole<std::string>(path); }
std::optional<std::vector<uint8_t>> ReadBinaryFile(const std::string& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

}  // namespace engine
