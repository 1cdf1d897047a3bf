#pragma once

#include <string>
#include <vector>

#include "engine/base/JoinedTables.h"

namespace Tonvale::Tools {

// A folder's tables joined: the first table's header row, then every table's rows as they stand, the
// tables in file name order; and the files it was joined from.
struct JoinedTable {
    std::string text;
    std::vector<engine::TableFile> files;
};

// Joins the CSV tables directly in `folder`. Throws std::runtime_error when the folder holds no table, a file
// that is no ".csv" table, a table whose header row is not the first's, or when the joined text does not
// read to the same rows, in the same order, as the tables read one by one.
JoinedTable JoinTables(const std::string& folder);

// Joins `folder` of the content folder and writes its text and its list of files into the joined folder
// (engine::JoinedTables' layout). Throws std::runtime_error as JoinTables does, or when a file cannot be
// written.
void WriteJoinedTables(const std::string& contentFolder, const std::string& folder, const std::string& joinedFolder);

}  // namespace Tonvale::Tools
