#include "engine/base/JoinedTables.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/base/TextFile.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<std::string> JoinedTables::NamesOf(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<TableFile>> JoinedTables::FilesOf(const std::string& folder) {
    std::vector<TableFile> files;
    for (auto& name : NamesOf(folder)) {
        const auto bytes = ReadTextFile((fs::path(folder) / name).string());
        if (!bytes) return std::nullopt;
        uint64_t hash = 14695981039346656037ull;
        for (const char c : *bytes) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        files.push_back({std::move(name), bytes->size(), hash});
    }
    return files;
}

std::string JoinedTables::TextPath(const std::string& joinedFolder, std::string_view folder) {
    return (fs::path(joinedFolder) / (std::string(folder) + ".csv")).string();
}

std::string JoinedTables::ListPath(const std::string& joinedFolder, std::string_view folder) {
    return (fs::path(joinedFolder) / (std::string(folder) + ".files")).string();
}

std::string JoinedTables::ListText(const std::vector<TableFile>& files) {
    std::string text;
    for (const auto& file : files) text += std::to_string(file.size) + ' ' + std::to_string(file.hash) + ' ' + file.name + '\n';
    return text;
}

std::optional<std::vector<TableFile>> JoinedTables::ReadList(std::string_view text) {
    std::vector<TableFile> files;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        TableFile file;
        const char* at = line.data();
        const char* last = line.data() + line.size();
        auto size = std::from_chars(at, last, file.size);
        if (size.ec != std::errc() || size.ptr == last || *size.ptr != ' ') return std::nullopt;
        auto hash = std::from_chars(size.ptr + 1, last, file.hash);
        if (hash.ec != std::errc() || hash.ptr == last || *hash.ptr != ' ') return std::nullopt;
        file.name.assign(hash.ptr + 1, last);
        if (file.name.empty()) return std::nullopt;
        files.push_back(std::move(file));
    }
    return files;
}

std::optional<std::string> JoinedTables::Read(const std::string& joinedFolder, const std::string& contentFolder,
                                              std::string_view folder) {
    if (joinedFolder.empty()) return std::nullopt;
    const auto listText = ReadTextFile(ListPath(joinedFolder, folder));
    if (!listText) return std::nullopt;
    const auto list = ReadList(*listText);
    if (!list || list->empty() || JoinedTables::FilesOf((fs::path(contentFolder) / std::string(folder)).string()) != list) return std::nullopt;
    return ReadTextFile(TextPath(joinedFolder, folder));
}

}  // namespace engine
