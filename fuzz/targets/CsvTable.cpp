// The CSV tables read at once (RFC 4180), and the rows the localisation tables make of them.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "frame/data/ScriptDataTableBase.h"
#include "frame/data/ScriptManager.h"
#include "platform/CsvTable.h"
#include "platform/Utf8.h"

namespace fuzz::CsvTable {

void Run(Input data) {
    // A table that is refused is skipped. In one that parsed, the field count is asked row by row,
    // so rows of different lengths are walked within their own bounds.
    if (const auto table = platform::CsvTable::Parse(Text(data))) {
        for (std::size_t r = 0; r < table.Value().RowCount(); ++r) {
            for (std::size_t c = 0; c < table.Value().FieldCount(r); ++c)
                Require(platform::IsValidUtf8(table.Value().Field(r, c)), "a field is UTF-8 text");
        }
        (void)table.Value().ColumnOf("key");
    }
    // Runs on the raw text even when the parse above refused it. Both results go unused: the two
    // calls only have to come back from whatever input they get.
    const auto rows = Tonvale::detail::ReadShippedTable(Text(data));
    (void)Tonvale::ScriptDataTableBase<Tonvale::ScriptManagerLocData>::PrivDataTableRead(rows);
}

std::vector<std::string> Seeds() {
    // Binary mode keeps the line breaks as the file has them. If the file does not open, this seed
    // is an empty string.
    std::ifstream shipped(TONVALE_CONTENT_DIR "/localization/frame.csv", std::ios::binary);
    return {
        std::string(std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()),
        "\xEF\xBB\xBFkey,en,ko,Description\r\ngreet,\"Hello, \"\"you\"\"\",\xEC\x95\x88\xEB\x85\x95,note\r\n,,,\r\n",
        "key,en\nmulti,\"line one\nline two\"\nlast,x",
    };
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::CsvTable
