#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Content.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/localisation/CSVReader.h"
#include "frame/localisation/L.h"

namespace Tonvale {

// One field of a table row type, by the column name that fills it. An enumeration is read through
// its own function, which parses a member name and answers false for an unknown one.
template <class T>
struct ScriptField {
    using Target = std::variant<int32_t T::*, uint32_t T::*, float T::*, std::string T::*,
                                std::optional<std::string> T::*, bool T::*,
                                std::vector<int32_t> T::*, std::vector<uint32_t> T::*,
                                std::vector<std::string> T::*, std::vector<float> T::*,
                                bool (*)(T&, std::string_view)>;
    std::string_view name;
    Target target;
};

namespace detail {

// Cell conversions of the generic field reader; false (and the field unchanged) for a cell that is
// not of the field's type.
bool ReadScriptCell(std::string_view cell, int32_t& value);
bool ReadScriptCell(std::string_view cell, uint32_t& value);
bool ReadScriptCell(std::string_view cell, float& value);
bool ReadScriptCell(std::string_view cell, std::string& value);
// A text that may be absent: set once a cell fills it.
bool ReadScriptCell(std::string_view cell, std::optional<std::string>& value);
bool ReadScriptCell(std::string_view cell, bool& value);
// Lists: the cell split at commas, each piece trimmed and appended (a last empty piece is dropped).
bool ReadScriptCell(std::string_view cell, std::vector<int32_t>& value);
bool ReadScriptCell(std::string_view cell, std::vector<uint32_t>& value);
bool ReadScriptCell(std::string_view cell, std::vector<std::string>& value);
bool ReadScriptCell(std::string_view cell, std::vector<float>& value);

void WarnInvalidValueName(std::string_view column);
void WarnInvalidValue(std::string_view column, std::string_view cell);
// The shipped tables: RFC 4180 cells, each cleaned, rows whose cells are all empty dropped.
std::vector<CsvRow> ReadShippedTable(std::string_view text);
// Whether the row's first column is "key" with this marker as its value, in any letter case.
bool IsMarkerRow(const CsvRow& row, std::string_view marker);

}  // namespace detail

// The reader's options: its buffer is sized to the whole asset, at least minBuffer, so that any record
// fits (our reader holds the whole text anyway).
struct CsvDataReaderOptions {
    int32_t BufferSize = 128;
};

// A scene component that reads CSV text assets into rows of T. T has a default constructor and lists
// its fields in `static std::span<const ScriptField<T>> ScriptFields()`.
template <class T>
class ScriptDataTableBase : public engine::Component {
public:
    static constexpr std::string_view defaultKey = "key";
    static constexpr std::string_view languageValue = "languageValue";
    static constexpr uint8_t c_UTFBom1 = 239;
    static constexpr uint8_t c_UTFBom2 = 187;
    static constexpr uint8_t c_UTFBom3 = 191;
    static constexpr int32_t minBuffer = 128;
    static constexpr std::string_view c_Description = "Description";
    static constexpr char TRIM_CHARS = '"';

    // Given by the scene; emptied after the first asynchronous read, so later reloads read the
    // resources folder.
    std::vector<std::shared_ptr<engine::TextAsset>> TextScript;
    // The language column of the last conversion.
    std::string currentLanguageCodeKey;
    CsvDataReaderOptions csvDataReaderOptions;

    virtual std::vector<std::shared_ptr<engine::TextAsset>> GetTextAssetList() = 0;
    virtual void ClearData() = 0;
    virtual void OnScriptDataTableInitialized(std::vector<T>& /*items*/) {}
    virtual void OnRemoveScriptDataTableInitialized(std::vector<T>& /*items*/) {}

    // Clears the table and reads every asset, one a frame; then stores all rows at once.
    engine::Task<void> DoScriptDataInitializeAsync() {
        engine::Ref<ScriptDataTableBase> self = this;
        ClearData();
        const auto assets = GetTextAssetList();
        std::vector<CsvRow> rows;
        for (const auto& asset : assets) {
            if (!asset) continue;
            csvDataReaderOptions.BufferSize = std::max<int32_t>(static_cast<int32_t>(asset->text.size()), minBuffer);
            auto read = detail::ReadShippedTable(CSVReader::DecodeUtf8(asset->text));
            rows.insert(rows.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
            co_await engine::NextFrame();
            if (!self) co_return;
        }
        auto items = PrivDataTableReadOnlyUseLanguage(rows);
        OnScriptDataTableInitialized(items);
        TextScript.clear();
    }

    // Inserts or replaces the rows of a CSV file.
    void DoScriptDataInitialize(std::span<const uint8_t> bytes) {
        auto items = PrivDataTableReadOnlyUseLanguage(CSVReader::Read(CSVReader::DecodeUtf8(bytes)));
        OnScriptDataTableInitialized(items);
    }
    // Removes the keys of the rows of a CSV file.
    void DoRemoveScriptDataInitialize(std::span<const uint8_t> bytes) {
        auto items = PrivDataTableReadOnlyUseLanguage(CSVReader::Read(CSVReader::DecodeUtf8(bytes)));
        OnRemoveScriptDataTableInitialized(items);
    }
    // A patch: rows after an "ADD" marker row are inserted, rows after a "REMOVE" marker removed,
    // rows before the first marker ignored.
    void DoUpdateLocalizationEntry(std::span<const uint8_t> bytes) {
        const auto rows = CSVReader::Read(CSVReader::DecodeUtf8(bytes));
        std::vector<CsvRow> added;
        std::vector<CsvRow> removed;
        bool adding = false;
        bool removing = false;
        for (const auto& row : rows) {
            if (detail::IsMarkerRow(row, "ADD")) {
                adding = true;
                removing = false;
            } else if (detail::IsMarkerRow(row, "REMOVE")) {
                removing = true;
                adding = false;
            } else if (adding) {
                added.push_back(row);
            } else if (removing) {
                removed.push_back(row);
            }
        }
        if (!added.empty()) {
            auto items = PrivDataTableReadOnlyUseLanguage(added);
            OnScriptDataTableInitialized(items);
        }
        if (!removed.empty()) {
            auto items = PrivDataTableReadOnlyUseLanguage(removed);
            OnRemoveScriptDataTableInitialized(items);
        }
    }
    // Reads every asset at once with the line splitter and stores the rows.
    void DoScriptDataInitialize() {
        std::vector<CsvRow> rows;
        for (const auto& asset : GetTextAssetList()) {
            if (!asset) continue;
            auto read = CSVReader::Read(CSVReader::DecodeUtf8(asset->text));
            rows.insert(rows.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
        }
        auto items = PrivDataTableReadOnlyUseLanguage(rows);
        OnScriptDataTableInitialized(items);
        TextScript.clear();
    }

    // Rows to T with only the key, the default language and the current language's column read.
    // "en" is tested first, so in English the language field stays empty.
    std::vector<T> PrivDataTableReadOnlyUseLanguage(const std::vector<CsvRow>& rows);
    // Rows to T with every column read.
    static std::vector<T> PrivDataTableRead(const std::vector<CsvRow>& rows) {
        std::vector<T> items;
        items.reserve(rows.size());
        for (const auto& row : rows) {
            T& item = items.emplace_back();
            for (const auto& [column, cell] : row) PrivScriptDataReadField(item, column, cell);
        }
        return items;
    }
    // An empty cell changes nothing; a column naming no field is skipped with a warning (except
    // "Description"); otherwise the cell is converted by the field's type.
    static void PrivScriptDataReadField(T& row, std::string_view fieldName, std::string_view cell) {
        if (cell.empty()) return;
        for (const auto& field : T::ScriptFields()) {
            if (field.name != fieldName) continue;
            const bool read = std::visit(
                [&](auto target) {
                    if constexpr (std::is_same_v<decltype(target), bool (*)(T&, std::string_view)>)
                        return target(row, cell);
                    else
                        return detail::ReadScriptCell(cell, row.*target);
                },
                field.target);
            if (!read) detail::WarnInvalidValue(fieldName, cell);
            return;
        }
        if (fieldName != c_Description) detail::WarnInvalidValueName(fieldName);
    }
};

template <class T>
std::vector<T> ScriptDataTableBase<T>::PrivDataTableReadOnlyUseLanguage(const std::vector<CsvRow>& rows) {
    currentLanguageCodeKey = L::GetLanguageReadCode();
    std::vector<T> items;
    items.reserve(rows.size());
    for (const auto& row : rows) {
        T& item = items.emplace_back();
        for (const auto& [column, cell] : row) {
            if (column == defaultKey)
                PrivScriptDataReadField(item, defaultKey, cell);
            else if (column == L::LANGUAGE_DEFAULT)
                PrivScriptDataReadField(item, L::LANGUAGE_DEFAULT, cell);
            else if (column == currentLanguageCodeKey)
                PrivScriptDataReadField(item, languageValue, cell);
        }
    }
    return items;
}

}  // namespace Tonvale
