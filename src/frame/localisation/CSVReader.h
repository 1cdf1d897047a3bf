#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tonvale {

// One row of a read CSV text: (column name, cell) in column order.
using CsvRow = std::vector<std::pair<std::string, std::string>>;

// The small line-and-comma splitter of patch and add/remove files: lines are split first, so a cell
// cannot hold a line break of its own. Read splits where the two expressions below match, in time linear
// in the text.
class CSVReader {
public:
    // A comma outside double quotes.
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    // A line break: CR LF, LF CR, a lone LF or a lone CR, tried in that order.
    static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    static constexpr char TRIM_CHARS = '"';

    // The first line names the columns; a line whose first cell is empty is skipped. Fewer than two
    // lines give no rows.
    static std::vector<CsvRow> Read(std::string_view text);

    // Quotes stripped from both ends, "\n" (backslash, n) made a line break, quotes stripped again,
    // a doubled quote made one.
    static std::string CleanCell(std::string_view cell);
    // UTF-8 bytes as text, without a leading byte-order mark (only looked for in 4 bytes or more).
    static std::string_view DecodeUtf8(std::span<const uint8_t> bytes);
    static std::string_view DecodeUtf8(std::string_view bytes);
};

}  // namespace Tonvale
