/*
 * Joins a folder's CSV tables into one text and proves that the joined text still reads as the
 * separate tables did. JoinTables takes the file list from engine::JoinedTables, keeps the first
 * header, appends each body and collects the rows each table gives alone; at the end it parses the
 * joined text and compares. WriteJoinedTables starts writing only after that check passes, so a
 * failed join leaves earlier output as it was.
 */
#include "tools/content/TableJoiner.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "frame/data/ScriptDataTableBase.h"
#include "frame/localisation/CSVReader.h"

namespace Tonvale::Tools {

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Written beside, then moved over the old file, so that a reader never meets half a file.
void WriteWhole(const fs::path& path, std::string_view text) {
    std::error_code error;
    // The error is not looked at here: if the folder could not be made, opening the partial file
    // fails and the throw below reports it.
    fs::create_directories(path.parent_path(), error);
    const fs::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, path, error);
    if (error) throw std::runtime_error("cannot write " + path.string() + ": " + error.message());
}

}  // namespace

JoinedTable JoinTables(const std::string& folder) {
    JoinedTable joined;
    auto files = engine::JoinedTables::FilesOf(folder);
    if (!files) throw std::runtime_error("cannot read the tables of " + folder);
    joined.files = std::move(*files);
    if (joined.files.empty()) throw std::runtime_error("no tables in " + folder);
    std::string header;
    std::vector<CsvRow> expected;
    for (const auto& file : joined.files) {
        const fs::path path = fs::path(folder) / file.name;
        if (path.extension() != ".csv") throw std::runtime_error(path.string() + " is not a .csv table");
        const std::string bytes = ReadWhole(path);
        const std::string_view text = CSVReader::DecodeUtf8(bytes);
        auto rows = detail::ReadShippedTable(text);
        expected.insert(expected.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        const std::size_t end = text.find('\n');
        // Without a line break `end` is npos, so the whole text is the header and the body is
        // empty. A trailing carriage return is dropped so that tables with either line ending
        // compare equal.
        std::string_view first = text.substr(0, end);
        if (first.ends_with('\r')) first.remove_suffix(1);
        const std::string_view body = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Empty only for the first table, since an empty header throws. Quotes are refused because
        // a quoted cell could hold a line break, and the split above cuts at the first one.
        if (header.empty()) {
            header = first;
            if (header.empty() || header.find('"') != std::string::npos)
                throw std::runtime_error(path.string() + ": the header row is empty or quoted");
            joined.text = header + "\n";
        } else if (first != header) {
            throw std::runtime_error(path.string() + ": its header row \"" + std::string(first) + "\" is not \"" + header + "\"");
        }
        joined.text += body;
        // Without this, a table whose last row has no line break would run into the next table's
        // first row.
        if (!body.empty() && !body.ends_with('\n')) joined.text += '\n';
    }
    // A quoted cell left open at the end of one table would swallow rows of the next, which only
    // parsing the whole text can show.
    if (detail::ReadShippedTable(joined.text) != expected)
        throw std::runtime_error("the tables of " + folder + " do not read the same joined (a quoted cell left open?)");
    return joined;
}

void WriteJoinedTables(const std::string& contentFolder, const std::string& folder, const std::string& joinedFolder) {
    const JoinedTable joined = JoinTables((fs::path(contentFolder) / folder).string());
    WriteWhole(engine::JoinedTables::TextPath(joinedFolder, folder), joined.text);
    WriteWhole(engine::JoinedTables::ListPath(joinedFolder, folder), engine::JoinedTables::ListText(joined.files));
}

}  // namespace Tonvale::Tools
