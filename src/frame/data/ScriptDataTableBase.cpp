/*
 * Turns CSV text into rows of column-and-cell pairs and converts single cells to the types of a
 * row's fields. ReadShippedTable builds the pairs, taking the column names from the first record.
 * The ReadScriptCell overloads are picked by field type: the numeric ones share ParseNumber, and
 * the list ones share ReadList, which calls back into the overloads for each piece. A failed
 * conversion is only answered with false; the warning is left to the caller.
 */
#include "frame/data/ScriptDataTableBase.h"

#include <charconv>

#include "engine/base/Strings.h"
#include "frame/util/Log.h"
#include "platform/CsvTable.h"

namespace Tonvale::detail {

namespace {

// The whole trimmed cell has to be the number: " +12 " gives 12, while "12a", a number out of
// range or, for an integer, "1.5" is refused and leaves the value as it was.
template <class Number>
bool ParseNumber(std::string_view cell, Number& value) {
    const std::string trimmed = engine::strings::Trim(cell);
    std::string_view text = trimmed;
    // A leading plus is allowed, as the number readers of the data's origin allow it.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    Number parsed{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // from_chars also succeeds on a mere numeric prefix, so the stop position has to be checked
    // too.
    if (error != std::errc() || stop != end) return false;
    value = parsed;
    return true;
}

// Good pieces are kept even when others fail: "1,x,3" read as integers appends 1 and 3 and returns
// false.
template <class Element>
bool ReadList(std::string_view cell, std::vector<Element>& list) {
    std::vector<std::string> pieces = engine::strings::Split(cell, ',');
    for (auto& piece : pieces) piece = engine::strings::Trim(piece);
    // Only one empty piece at the end is dropped: "1,2," gives two pieces, while "1,,2" keeps its
    // middle one, which a number list refuses and a string list stores as "".
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    bool all = true;
    for (const std::string& piece : pieces) {
        Element element{};
        if (ReadScriptCell(piece, element))
            list.push_back(std::move(element));
        else
            all = false;
    }
    return all;
}

}  // namespace

bool ReadScriptCell(std::string_view cell, int32_t& value) { return ParseNumber(cell, value); }
bool ReadScriptCell(std::string_view cell, uint32_t& value) { return ParseNumber(cell, value); }
bool ReadScriptCell(std::string_view cell, float& value) { return ParseNumber(cell, value); }

bool ReadScriptCell(std::string_view cell, std::string& value) {
    value = engine::strings::Trim(cell);
    return true;
}

bool ReadScriptCell(std::string_view cell, std::optional<std::string>& value) {
    value = engine::strings::Trim(cell);
    return true;
}

bool ReadScriptCell(std::string_view cell, bool& value) {
    const std::string word = engine::strings::ToUpperInvariant(engine::strings::Trim(cell));
    if (word == "TRUE") {
        value = true;
        return true;
    }
    if (word == "FALSE") {
        value = false;
        return true;
    }
    return false;
}

bool ReadScriptCell(std::string_view cell, std::vector<int32_t>& value) { return ReadList(cell, value); }
bool ReadScriptCell(std::string_view cell, std::vector<uint32_t>& value) { return ReadList(cell, value); }
bool ReadScriptCell(std::string_view cell, std::vector<std::string>& value) { return ReadList(cell, value); }
bool ReadScriptCell(std::string_view cell, std::vector<float>& value) { return ReadList(cell, value); }

void WarnInvalidValueName(std::string_view column) {
    Log::Warning("[ScriptData] Invalid Value Name : " + std::string(column));
}

void WarnInvalidValue(std::string_view column, std::string_view cell) {
    Log::Warning("[ScriptData] Invalid Value : " + std::string(column) + " = " + std::string(cell));
}

std::vector<CsvRow> ReadShippedTable(std::string_view text) {
    std::vector<CsvRow> rows;
    auto parsed = platform::CsvTable::Parse(text);
    if (!parsed) {
        Log::Error("[ScriptData] table not readable: " + parsed.ErrorMessage());
        return rows;
    }
    const platform::CsvTable& table = parsed.Value();
    if (table.RowCount() == 0) return rows;
    const std::size_t columns = table.FieldCount(0);
    // Record 0 holds the column names, so a table with nothing else gives no rows.
    for (std::size_t r = 1; r < table.RowCount(); ++r) {
        CsvRow row;
        bool anyText = false;
        // Cells beyond the header have no column name and are ignored; a short record just yields
        // fewer pairs.
        const std::size_t count = std::min(columns, table.FieldCount(r));
        row.reserve(count);
        for (std::size_t c = 0; c < count; ++c) {
            std::string cell = CSVReader::CleanCell(table.Field(r, c));
            anyText = anyText || !cell.empty();
            row.emplace_back(std::string(table.Field(0, c)), std::move(cell));
        }
        if (anyText) rows.push_back(std::move(row));
    }
    return rows;
}

bool IsMarkerRow(const CsvRow& row, std::string_view marker) {
    // Only the cell is upper-cased, so the marker has to be passed in upper case.
    return !row.empty() && row.front().first == "key" && engine::strings::ToUpperInvariant(row.front().second) == marker;
}

}  // namespace Tonvale::detail
