#include "engine/base/PreferenceSafeCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace engine::preferences {

namespace {

constexpr std::size_t maxCopyBytes = std::size_t{1} << 20;
constexpr std::string_view identifierLine = "device ";
constexpr std::string_view keyLine = "keep ";
constexpr std::string_view rowLine = "row ";
constexpr std::string_view sumLine = "sum ";

// FNV-1a, 64 bits: it finds damage, not forgery.
uint64_t Checksum(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    return hash;
}

std::string Hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) hex.append({digits[static_cast<uint8_t>(c) >> 4], digits[static_cast<uint8_t>(c) & 15]});
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + 2 * i + 2) return std::nullopt;
        bytes[i] = static_cast<char>(value);
    }
    return bytes;
}

template <class Number>
std::optional<Number> NumberOf(std::string_view text, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A value as "kind payload": "null -", "int 7", "real <bits in hex>", "text <hex>", "blob <hex>".
std::string CellText(const Cell& cell) {
    if (const auto* i = std::get_if<int64_t>(&cell)) return "int " + std::to_string(*i);
    if (const auto* r = std::get_if<double>(&cell)) {
        char bits[17] = {};
        std::to_chars(bits, bits + 16, std::bit_cast<uint64_t>(*r), 16);
        return std::string("real ") + bits;
    }
    if (const auto* t = std::get_if<std::string>(&cell)) return "text " + Hex(*t);
    if (const auto* b = std::get_if<Blob>(&cell)) return "blob " + Hex(b->bytes);
    return "null -";
}

std::optional<Cell> CellOf(std::string_view kind, std::string_view payload) {
    if (kind == "null" && payload == "-") return Cell{};
    if (kind == "int") {
        if (auto value = NumberOf<int64_t>(payload)) return Cell{*value};
    } else if (kind == "real") {
        if (auto bits = NumberOf<uint64_t>(payload, 16)) return Cell{std::bit_cast<double>(*bits)};
    } else if (kind == "text" || kind == "blob") {
        auto bytes = FromHex(payload);
        if (!bytes) return std::nullopt;
        if (kind == "text") return Cell{std::move(*bytes)};
        return Cell{Blob{std::move(*bytes)}};
    }
    return std::nullopt;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool ParseLine(std::string_view line, SafeCopy& copy) {
    if (line.starts_with(identifierLine)) {
        auto identifier = FromHex(line.substr(identifierLine.size()));
        if (!identifier || !copy.identifier.empty() || identifier->empty()) return false;
        copy.identifier = std::move(*identifier);
        return true;
    }
    if (line.starts_with(keyLine)) {
        auto key = FromHex(line.substr(keyLine.size()));
        if (!key) return false;
        copy.keys.push_back(std::move(*key));
        return true;
    }
    if (!line.starts_with(rowLine)) return false;
    const std::vector<std::string_view> words = Words(line.substr(rowLine.size()));
    if (words.size() != 4) return false;
    auto type = NumberOf<int64_t>(words[0]);
    auto key = FromHex(words[1]);
    auto value = CellOf(words[2], words[3]);
    if (!type || !key || !value) return false;
    copy.rows.push_back({std::move(*key), *type, std::move(*value)});
    return true;
}

std::string SystemError(std::string_view what, const std::string& file) {
    return std::string(what) + " " + file + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The text as the file at `path`, through a synced temporary file renamed over it; the reason it failed, or empty.
std::string WriteAtomically(const std::string& path, std::string_view text) {
    // A name of its own, so two stores on one file never write into each other's.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return SystemError("cannot create", temporary);
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::string failure = written ? "" : SystemError("cannot write", temporary);
    if (::close(fd) != 0 && failure.empty()) failure = SystemError("cannot write", temporary);
    if (failure.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) failure = SystemError("cannot replace", path);
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // The rename itself reaches the disk with the folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return {};
}

}  // namespace

std::string SafeCopyText(const SafeCopy& copy) {
    std::string text;
    if (!copy.identifier.empty()) text.append(identifierLine).append(Hex(copy.identifier)).append("\n");
    for (const std::string& key : copy.keys) text.append(keyLine).append(Hex(key)).append("\n");
    for (const Row& row : copy.rows)
        text.append(rowLine).append(std::to_string(row.type) + " " + Hex(row.key) + " " + CellText(row.value)).append("\n");
    char sum[17] = {};
    std::to_chars(sum, sum + 16, Checksum(text), 16);
    return text.append(sumLine).append(sum).append("\n");
}

std::optional<SafeCopy> ParseSafeCopy(std::string_view text, std::string& problem) {
    const std::size_t sumAt = text.rfind(sumLine);
    const auto sum = sumAt == std::string_view::npos || !text.ends_with('\n') || (sumAt != 0 && text[sumAt - 1] != '\n')
                         ? std::nullopt
                         : NumberOf<uint64_t>(text.substr(sumAt + sumLine.size(), text.size() - sumAt - sumLine.size() - 1), 16);
    if (!sum || *sum != Checksum(text.substr(0, sumAt))) {
        problem = "its checksum does not match";
        return std::nullopt;
    }
    SafeCopy copy;
    std::string_view lines = text.substr(0, sumAt);
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        if (end == std::string_view::npos || !ParseLine(lines.substr(0, end), copy)) {
            problem = "a line does not read";
            return std::nullopt;
        }
        lines.remove_prefix(end + 1);
    }
    return copy;
}

std::optional<SafeCopy> LoadSafeCopy(const std::string& path, std::string& text, std::string& problem) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > maxCopyBytes) {
        problem = error ? error.message() : "it is larger than any copy";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        problem = "it cannot be read";
        return std::nullopt;
    }
    return ParseSafeCopy(text, problem);
}

SafeCopyWriter::SafeCopyWriter(std::string path) : path(std::move(path)) {}

SafeCopyWriter::~SafeCopyWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void SafeCopyWriter::Post(std::string text) {
    {
        std::lock_guard lock(mutex);
        pending = std::move(text);
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
    }
    changed.notify_all();
}

void SafeCopyWriter::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !pending && !writing; });
}

std::string SafeCopyWriter::TakeFailure() {
    std::lock_guard lock(mutex);
    return std::exchange(failure, {});
}

void SafeCopyWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return pending || stopping; });
        if (!pending) return;
        const std::string text = std::move(*pending);
        pending.reset();
        writing = true;
        lock.unlock();
        std::string written = WriteAtomically(path, text);
        lock.lock();
        writing = false;
        if (!written.empty()) failure = std::move(written);
        changed.notify_all();
    }
}

}  // namespace engine::preferences
