#include "frame/localisation/CSVReader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Strings.h"
#include "frame/util/Log.h"
#include "platform/Regex.h"
#include "platform/Utf8.h"

namespace Tonvale {

namespace {

std::optional<platform::Regex> Compiled(std::string_view pattern) {
    auto regex = platform::Regex::Create(pattern);
    if (!regex) {
        Log::Error("CSVReader pattern does not compile: " + std::string(pattern));
        return std::nullopt;
    }
    return std::move(regex).Value();
}

// Compiled once for the run; the patterns are constants of the program.
const platform::Regex* SplitRegex() {
    static const std::optional<platform::Regex> regex = Compiled(CSVReader::SPLIT_RE);
    return regex ? &*regex : nullptr;
}

const platform::Regex* LineRegex() {
    static const std::optional<platform::Regex> regex = Compiled(CSVReader::LINE_SPLIT_RE);
    return regex ? &*regex : nullptr;
}

std::string_view TrimQuotes(std::string_view text) {
    while (!text.empty() && text.front() == CSVReader::TRIM_CHARS) text.remove_prefix(1);
    while (!text.empty() && text.back() == CSVReader::TRIM_CHARS) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string CSVReader::CleanCell(std::string_view cell) {
    std::string text = engine::strings::Replace(TrimQuotes(cell), "\\n", "\n");
    return engine::strings::Replace(TrimQuotes(text), "\"\"", "\"");
}

std::string_view CSVReader::DecodeUtf8(std::string_view bytes) { return platform::WithoutUtf8Bom(bytes); }

std::string_view CSVReader::DecodeUtf8(std::span<const uint8_t> bytes) {
    return DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<CsvRow> CSVReader::Read(std::string_view text) {
    std::vector<CsvRow> rows;
    const platform::Regex* lineSplit = LineRegex();
    const platform::Regex* cellSplit = SplitRegex();
    if (!lineSplit || !cellSplit) return rows;
    const auto lines = lineSplit->Split(text);
    if (lines.size() < 2) return rows;
    const auto header = cellSplit->Split(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto cells = cellSplit->Split(lines[i]);
        if (cells.empty() || cells[0].empty()) continue;
        const std::size_t count = std::min(header.size(), cells.size());
        CsvRow row;
        row.reserve(count);
        for (std::size_t j = 0; j < count; ++j) row.emplace_back(header[j], CleanCell(cells[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Tonvale
