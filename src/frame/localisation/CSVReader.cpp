/*
 * Turns CSV text into rows of column name and cell. Read cuts the text into lines, takes the first
 * as the header, cuts the others at commas outside quotes and cleans each cell it keeps. The
 * splitting works on views into the caller's text, and strings are made only when a row is stored.
 */
#include "frame/localisation/CSVReader.h"

#include <algorithm>
#include <utility>

#include "engine/base/Strings.h"
#include "platform/Utf8.h"

namespace Tonvale {

namespace {

// The pieces between the matches of LINE_SPLIT_RE, found in one pass.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        const char pair = c == '\r' ? '\n' : '\r';
        // A mixed pair counts as one break, two equal characters as two. A break at the end of the
        // text yields a last empty line, which Read skips.
        i += i + 1 < text.size() && text[i + 1] == pair ? 2 : 1;
        start = i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The pieces between the matches of SPLIT_RE, found in one pass: its look-ahead takes a comma when an even
// number of quotes follows it on the line.
std::vector<std::string_view> SplitCells(std::string_view line) {
    // Counts the quotes still ahead. In a,"b,c" the first comma has two ahead and splits; the
    // second has one and stays in the cell.
    auto quotesAfter = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string_view TrimQuotes(std::string_view text) {
    while (!text.empty() && text.front() == CSVReader::TRIM_CHARS) text.remove_prefix(1);
    while (!text.empty() && text.back() == CSVReader::TRIM_CHARS) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string CSVReader::CleanCell(std::string_view cell) {
    // The outer quotes must go before doubled ones are merged: "say ""hi"" now" becomes say ""hi""
    // now, then say "hi" now.
    std::string text = engine::strings::Replace(TrimQuotes(cell), "\\n", "\n");
    return engine::strings::Replace(TrimQuotes(text), "\"\"", "\"");
}

std::string_view CSVReader::DecodeUtf8(std::string_view bytes) { return platform::WithoutUtf8Bom(bytes); }

std::string_view CSVReader::DecodeUtf8(std::span<const uint8_t> bytes) {
    return DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<CsvRow> CSVReader::Read(std::string_view text) {
    std::vector<CsvRow> rows;
    const auto lines = SplitLines(text);
    if (lines.size() < 2) return rows;
    const auto header = SplitCells(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto cells = SplitCells(lines[i]);
        // SplitCells returns at least one piece, so cells[0] exists even for an empty line.
        if (cells[0].empty()) continue;
        // Cells beyond the header are dropped, and a short line gives a row without the last
        // columns. Header names are stored as they stand, without CleanCell.
        const std::size_t count = std::min(header.size(), cells.size());
        CsvRow row;
        row.reserve(count);
        for (std::size_t j = 0; j < count; ++j) row.emplace_back(std::string(header[j]), CleanCell(cells[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Tonvale
