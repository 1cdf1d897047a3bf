// The line-and-comma splitter of the localisation patch and the add and remove files.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "frame/localisation/CSVReader.h"
#include "platform/Utf8.h"
#include "support/PatchFiles.h"

namespace fuzz::CsvReader {

namespace {

using Tonvale::CSVReader;

constexpr std::size_t ComparedBytes = 4096;

}  // namespace

void Run(Input data) {
    const std::string_view text = CSVReader::DecodeUtf8(Text(data));
    const auto rows = CSVReader::Read(text);
    // The expressions see characters, so they are the measure only of well-formed text.
    if (text.size() <= ComparedBytes && platform::IsValidUtf8(text))
        Require(rows == tests::ReadByExpressions(text), "the rows split where the expressions match");
}

std::vector<std::string> Seeds() {
    return {
        "key,en,jp\nearly,Ignored,x\nadd,,\nadded,\"Added, with a comma\",y\nRemove,,\ngreet,,\n",
        "\xEF\xBB\xBFkey,en\r\na,1\n\rb,2\nc,3\rd,\"x,y\"\r\n\r\ne,\"say \"\"hi\"\"\\nnext\"",
    };
}

std::vector<std::string> Generated() { return {tests::FortyThousandFields(), tests::LongPatchRow()}; }

}  // namespace fuzz::CsvReader
