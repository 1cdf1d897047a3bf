#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "models/festival/KioskPlayRecord.h"

namespace Tonvale::Festival {

// The exhibition play log "vendell2022.csv" in the persistent-data folder: a header row, then one row per
// ended kiosk play. Every write rewrites the whole file, UTF-8 with a byte-order mark.
class CsvPlayDataSaver {
public:
    static constexpr std::string_view FileName = "vendell2022.csv";
    static constexpr std::size_t ColumnCount = 20;
    // A data row carries one empty field after the columns, so its line ends with ",".
    static constexpr std::size_t RowFieldCount = ColumnCount + 1;
    using Row = std::vector<std::string>;

    static const std::array<std::string_view, ColumnCount> m_ColumnHeadings;
    static inline std::vector<Row> m_WriteRowData;
    static inline std::string m_FilePath;

    // Appends one play: creates the file with its header when it is missing or empty, reads it back,
    // adds the play's row and writes every row again. Ends when the file is written.
    static engine::Task<void> readAndWrite(Models::KioskPlayRecord play);
    // The play's 21 fields in column order.
    static Row PlayRow(const Models::KioskPlayRecord& play);
    // The rows as the file holds them: fields joined with ",", rows by a line break, none after the last;
    // a field holding a double quote is quoted with its quotes doubled.
    static std::string CsvText(const std::vector<Row>& rowData);
    // Writes the rows over the file (byte-order mark first); false when it could not be written.
    static engine::Task<bool> WriteCsv(std::vector<Row> rowData, std::string filePath);
    // 20 fields for each line of the file; nothing when it cannot be read.
    static std::vector<Row> ReadCsv(const std::string& filePath);
    // The fields of one line: empty, a quoted text in which "" stands for ", or a run up to a comma or line end.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // Sets m_FilePath to the log and returns its whole text; empty when there is none.
    static std::string GetCsv();
    // Uploads the log to the exhibition statistics endpoint and returns without waiting for the reply.
    // Nothing is sent when the build has no exhibition key or upload password.
    static void SendCSVDataToServer();
    static std::string getPersistPath();
    static std::string getStreamingPath();

    static void Reset() {
        m_WriteRowData.clear();
        m_FilePath.clear();
    }
};

}  // namespace Tonvale::Festival
