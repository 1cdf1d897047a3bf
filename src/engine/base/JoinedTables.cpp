#include "engine/base/JoinedTables.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/base/TextFile.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<TableFile> JoinedTables::FilesOf(const std::string& folder) {
    std::vector<TableFile> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const auto size = entry.file_size(error);
        if (error) continue;
        const auto written = entry.last_write_time(error);
        if (error) continue;
        files.push_back({entry.path().filename().string(), size, static_cast<int64_t>(written.time_since_epoch().count())});
    }
    std::sort(files.begin(), files.end(), [](const TableFile& a, const TableFile& b) { return a.name < b.name; });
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
    for (const auto& file : files) text += std::to_string(file.size) + ' ' + std::to_string(file.writeTime) + ' ' + file.name + '\n';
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
        auto written = std::from_chars(size.ptr + 1, last, file.writeTime);
        if (written.ec != std::errc() || written.ptr == last || *written.ptr != ' ') return std::nullopt;
        file.name.assign(written.ptr + 1, last);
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
    if (!list || list->empty() || *list != FilesOf((fs::path(contentFolder) / std::string(folder)).string())) return std::nullopt;
    return ReadTextFile(TextPath(joinedFolder, folder));
}

}  // namespace engine
