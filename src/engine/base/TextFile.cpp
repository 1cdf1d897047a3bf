#include "engine/base/TextFile.h"

#include <fstream>
#include <iterator>

namespace engine {

namespace {
template <class Bytes>
std::optional<Bytes> ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return bytes;
}
}  // namespace

std::optional<std::string> ReadTextFile(const std::string& path) { return ReadWhole<std::string>(path); }
std::optional<std::vector<uint8_t>> ReadBinaryFile(const std::string& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

}  // namespace engine
