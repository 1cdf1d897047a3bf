#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One file of a content folder as the build saw it when it joined the folder's tables: its name, size and
// the FNV-1a hash of its bytes (what a copy of the folder keeps, whatever becomes of its write times).
struct TableFile {
    std::string name;
    uint64_t size = 0;
    uint64_t hash = 0;
    friend bool operator==(const TableFile&, const TableFile&) = default;
};

// A content folder's text tables joined by the build into one text under one header row
// ("<folder>.csv" in the joined folder), beside the list of the files it was joined from
// ("<folder>.files"). The joined text stands for the folder only while the folder holds exactly those
// files, unchanged; otherwise the folder is read file by file.
class JoinedTables {
public:
    // The names of the regular files directly in `folder`, in order; empty when it cannot be read.
    static std::vector<std::string> NamesOf(const std::string& folder);
    // Those files with their sizes and hashes; none when one of them cannot be read.
    static std::optional<std::vector<TableFile>> FilesOf(const std::string& folder);
    static std::string TextPath(const std::string& joinedFolder, std::string_view folder);
    static std::string ListPath(const std::string& joinedFolder, std::string_view folder);
    // A line a file: its size, its hash and its name.
    static std::string ListText(const std::vector<TableFile>& files);
    // None for a text that is not such a list.
    static std::optional<std::vector<TableFile>> ReadList(std::string_view text);
    // The joined text of `folder` of the content folder, when the build joined it from the files the
    // folder holds now; none otherwise (no joined folder, no list, another file, a file changed since).
    static std::optional<std::string> Read(const std::string& joinedFolder, const std::string& contentFolder,
                                           std::string_view folder);
};

}  // namespace engine
