#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The preference store's rows as its file holds them, read without SQLite from a file SQLite refuses.
namespace engine::preferences {

struct Blob {
    std::string bytes;
    bool operator==(const Blob&) const = default;
};
// A value as the file holds it: null, integer, real, text or blob.
using Cell = std::variant<std::monostate, int64_t, double, std::string, Blob>;

// A row of the key table (key, type, value), or of the device table (name and value; type 0).
struct Row {
    std::string key;
    int64_t type = 0;
    Cell value;
};

struct TableRows {
    std::vector<Row> prefs;
    std::vector<Row> device;
};

// Every row that still reads on the pages of the store file at `path`, with what its journal ("-wal")
// committed over them: each page of keys gives its own rows, whatever became of the file's header, of the
// pages above it in the tree and of the pages after it; a page the file was cut in gives the rows whose
// bytes are all left. The page size is the header's, or the journal's, or, with neither, the one whose
// pages give the most rows. A page that is freed or not a page of keys gives none; a key found twice keeps
// its first row. At most the first 64 MiB of each file are read.
TableRows ReadPages(const std::string& path);

}  // namespace engine::preferences
