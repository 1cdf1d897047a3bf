#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "frame/localisation/CSVReader.h"
#include "platform/Regex.h"

namespace tests {

// The rows of a patch file as CSVReader's two expressions split it, matched by the regular-expression engine:
// the measure of the reader's own splitting (quadratic, so for short texts only).
inline std::vector<Tonvale::CsvRow> ReadByExpressions(std::string_view text) {
    using Tonvale::CSVReader;
    static const auto lineSplit = platform::Regex::Create(CSVReader::LINE_SPLIT_RE).Value();
    static const auto cellSplit = platform::Regex::Create(CSVReader::SPLIT_RE).Value();
    std::vector<Tonvale::CsvRow> rows;
    const auto lines = lineSplit.Split(text);
    if (lines.size() < 2) return rows;
    const auto header = cellSplit.Split(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto cells = cellSplit.Split(lines[i]);
        if (cells[0].empty()) continue;
        Tonvale::CsvRow row;
        for (std::size_t j = 0; j < std::min(header.size(), cells.size()); ++j)
            row.emplace_back(header[j], CSVReader::CleanCell(cells[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A table of 40,000 columns and one row that fills them, each cell a quoted comma.
inline std::string FortyThousandFields() {
    std::string header = "key";
    std::string fields = "k";
    for (int i = 1; i < 40000; ++i) {
        header += ",c" + std::to_string(i);
        fields += ",\"v,\"";
    }
    return header + "\n" + fields + "\n";
}

// The text of a 100 kB patch row: commas and doubled quotes.
inline std::string LongPatchText() {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "a,\"\"b";
    return text;
}

// A patch that adds the key "long" with that text.
inline std::string LongPatchRow() { return "key,en\nADD,\nlong,\"" + LongPatchText() + "\"\n"; }

}  // namespace tests
