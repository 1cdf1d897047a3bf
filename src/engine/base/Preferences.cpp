#include "engine/base/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/PreferencePages.h"
#include "engine/base/PreferenceSafeCopy.h"
#include "engine/core/Application.h"
#include "engine/core/Logger.h"

namespace engine {

namespace {

enum class ValueType : int { Int = 1, Float = 2, String = 3 };

constexpr int busyTimeoutMilliseconds = 2000;
constexpr std::string_view identifierName = "identifier";

// WITHOUT ROWID: the key is the only index, so a read is one b-tree lookup. A file holds these two tables,
// as "CREATE TABLE " and their definition, and nothing else: a trigger, an index or a table of another shape
// could refuse or lose writes.
constexpr std::string_view tables[] = {
    "prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
    "device(name TEXT PRIMARY KEY NOT NULL, value TEXT) WITHOUT ROWID",
};
std::string_view TableName(std::string_view definition) { return definition.substr(0, definition.find('(')); }

// The transaction stays open until the statements are ready: a file whose tables do not fit them is left
// as it was.
std::string SchemaSql() {
    std::string sql = "BEGIN;";
    for (const std::string_view definition : tables) sql.append("CREATE TABLE IF NOT EXISTS ").append(definition).append(";");
    return sql;
}
// Deleted rows and freed pages are zeroed, so a damaged file's pages never give back a row deleted since.
constexpr const char* journalSql = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA secure_delete=ON;";
// Only a newer SQLite may write a file whose header gives a higher write version; this one opens it read-only.
constexpr int highestWriteVersion = 2;
constexpr std::streamoff writeVersionOffset = 18;

struct Statements {
    sqlite3_stmt* hasKey = nullptr;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    sqlite3_stmt* deleteKey = nullptr;
    sqlite3_stmt* deleteAll = nullptr;
    sqlite3_stmt* readDevice = nullptr;
    sqlite3_stmt* readRow = nullptr;
    sqlite3_stmt* writeDevice = nullptr;
};

using StatementSlot = sqlite3_stmt* Statements::*;

constexpr std::pair<StatementSlot, const char*> statementSql[] = {
    {&Statements::hasKey, "SELECT 1 FROM prefs WHERE key = ?1"},
    {&Statements::read, "SELECT value FROM prefs WHERE key = ?1 AND type = ?2"},
    {&Statements::write, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
    {&Statements::deleteKey, "DELETE FROM prefs WHERE key = ?1"},
    {&Statements::deleteAll, "DELETE FROM prefs"},
    {&Statements::readDevice, "SELECT value FROM device WHERE name = ?1"},
    {&Statements::readRow, "SELECT type, value FROM prefs WHERE key = ?1"},
    {&Statements::writeDevice, "INSERT OR REPLACE INTO device(name, value) VALUES(?1, ?2)"},
};

// Resetting right after the step ends the statement's read transaction, so checkpoints are never held up.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty view must stay an empty text.
    sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
}

bool IsIdentifier(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string MakeIdentifier() {
    static constexpr char digits[] = "0123456789abcdef";
    std::string id(32, '0');
    auto fill = [&](auto& source) {
        for (size_t word = 0; word < 4; ++word) {
            auto bits = static_cast<uint32_t>(source());
            for (size_t i = 0; i < 8; ++i, bits >>= 4) id[word * 8 + i] = digits[bits & 15u];
        }
    };
    try {
        std::random_device device;
        fill(device);
    } catch (const std::exception&) {
        // No entropy source: an id that is merely unlikely to repeat beats no id.
        std::mt19937 fallback(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        fill(fallback);
    }
    return id;
}

int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Renames the file and its journal files to "<path>.corrupt-<unix seconds>"; returns the new name, or empty.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string base = path + ".corrupt-" + std::to_string(UnixSeconds());
    std::string aside = base;
    for (int n = 1; fs::exists(aside, error) || fs::exists(aside + "-wal", error); ++n)
        aside = base + "." + std::to_string(n);
    fs::rename(path, aside, error);
    if (error) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(path + suffix, error)) continue;
        fs::rename(path + suffix, aside + suffix, error);
        // A stale journal left beside the fresh file would be replayed into it.
        if (error) fs::remove(path + suffix, error);
    }
    return aside;
}

// The path as a URI's path: every byte but letters, digits, "/" and "-._~" percent-encoded.
std::string UriPath(std::string_view path) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string uri;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            std::string_view("/-._~").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            uri.append({'%', digits[byte >> 4], digits[byte & 15u]});
        }
    }
    return uri;
}

// The header's write version of the file at path; 0 when it cannot be read.
int FileWriteVersion(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char version = 0;
    if (!file.seekg(writeVersionOffset) || !file.get(version)) return 0;
    return static_cast<unsigned char>(version);
}

struct ValueFree {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};

using preferences::Cell;
using preferences::Row;
using preferences::TableRows;

Cell CellOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: return std::string(ColumnText(statement, column));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return preferences::Blob{std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)))};
    }
    default: return std::monostate{};
    }
}

// The rows in key order up to the first that does not read, then, past such a hole, from the last key back
// down to it; true when the first pass read them all. Only a key of text can be found by a read.
bool SaveTable(sqlite3* db, std::string_view columns, std::string_view table, bool typed, std::vector<Row>& rows) {
    std::unique_ptr<sqlite3_value, ValueFree> last;
    const auto scan = [&](const std::string& sql, const sqlite3_value* after) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        if (code == SQLITE_OK && after != nullptr) code = sqlite3_bind_value(statement, 1, after);
        while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
            if (!after) last.reset(sqlite3_value_dup(sqlite3_column_value(statement, 0)));
            code = after || last ? SQLITE_OK : SQLITE_NOMEM;
            if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) continue;
            if (typed && sqlite3_column_type(statement, 1) != SQLITE_INTEGER) continue;
            rows.push_back({std::string(ColumnText(statement, 0)), typed ? sqlite3_column_int64(statement, 1) : 0,
                            CellOf(statement, typed ? 2 : 1)});
        }
        sqlite3_finalize(statement);
        return code == SQLITE_DONE;
    };
    const std::string select = "SELECT " + std::string(columns) + " FROM " + std::string(table);
    const std::string key = std::string(columns.substr(0, columns.find(',')));
    if (scan(select + " ORDER BY " + key, nullptr)) return true;
    if (!last) scan(select + " ORDER BY " + key + " DESC", nullptr);
    else scan(select + " WHERE " + key + " > ?1 ORDER BY " + key + " DESC", last.get());
    return false;
}

// Adds the rows of `more` whose keys `rows` lacks.
void AddMissing(std::vector<Row>& rows, std::vector<Row> more) {
    std::set<std::string_view> keys;
    for (const Row& row : rows) keys.insert(row.key);
    std::vector<Row> missing;
    for (Row& row : more)
        if (!keys.contains(row.key)) missing.push_back(std::move(row));
    std::move(missing.begin(), missing.end(), std::back_inserter(rows));
}

// The rows that still read from the store at `path` on `db`, for the store that replaces it. Where a table
// does not read whole, or the file is `damaged`, the rows come from its pages instead, which give every row
// whose bytes are all there: SQLite reads a page the file was cut in as if the rest were zeros, and gives
// the row across the cut with a damaged value. A table none of whose pages read keeps what SQLite gave.
TableRows SaveRows(sqlite3* db, const std::string& path, bool damaged) {
    TableRows saved;
    bool whole = false;
    if (db) {
        // The file's own page count, where its header states more pages than are left, and no stop at a schema
        // that does not parse: both would refuse every row.
        sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
        // The identifier first: every request sends it.
        whole = SaveTable(db, "name, value", "device", false, saved.device);
        whole = SaveTable(db, "key, type, value", "prefs", true, saved.prefs) && whole;
        sqlite3_exec(db, "PRAGMA writable_schema=OFF", nullptr, nullptr, nullptr);
    }
    if (whole && !damaged) return saved;
    TableRows pages = preferences::ReadPages(path);
    if (!pages.device.empty()) saved.device = std::move(pages.device);
    if (!pages.prefs.empty()) saved.prefs = std::move(pages.prefs);
    return saved;
}

const std::string* IdentifierIn(const TableRows& rows) {
    for (const Row& row : rows.device) {
        const auto* value = std::get_if<std::string>(&row.value);
        if (row.key == identifierName && value && IsIdentifier(*value)) return value;
    }
    return nullptr;
}

// The safe copy's identifier and rows where `rows` lacks them; nothing unless the rows came from a damaged
// file or lack the identifier, the two ways a store loses what the copy keeps.
void AddSafeCopy(TableRows& rows, const std::optional<preferences::SafeCopy>& copy, bool damaged) {
    const bool identified = IdentifierIn(rows) != nullptr;
    if (!copy || (identified && !damaged)) return;
    if (!identified && IsIdentifier(copy->identifier)) {
        std::erase_if(rows.device, [](const Row& row) { return row.key == identifierName; });
        rows.device.push_back({std::string(identifierName), 0, copy->identifier});
    }
    AddMissing(rows.prefs, copy->rows);
}

// What the fresh store kept, for the one log line that says the file was moved aside.
std::string SavedCount(const TableRows& rows) {
    return std::to_string(rows.prefs.size()) + (rows.prefs.size() == 1 ? " value" : " values") + " and " +
           (IdentifierIn(rows) ? "the" : "no") + " device identifier";
}

}  // namespace

namespace {

using StoredValue = std::variant<int32_t, float, std::string>;

// A write held until the next commit; a type of ValueType{} deletes the key.
struct HeldWrite {
    ValueType type{};
    StoredValue value;
};
using HeldWrites = std::map<std::string, HeldWrite, std::less<>>;

// Once the journal holds this many pages after a commit, a checkpoint runs on the checkpoint thread.
constexpr int checkpointPages = 256;

// Checkpoints the file on a connection and thread of its own, so the syncs a checkpoint makes never
// fall in a frame. Passive: it never waits for the game's connection, and one that meets it busy is
// caught up by the next.
class Checkpointer {
public:
    explicit Checkpointer(std::string path) : path(std::move(path)) {}
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void Request() {
        {
            std::lock_guard lock(mutex);
            requested = true;
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
        }
        wake.notify_one();
    }

private:
    void Run() {
        sqlite3* db = nullptr;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return requested || stopping; });
                if (stopping) break;
                requested = false;
            }
            if (!db && sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
                sqlite3_close_v2(db);
                db = nullptr;
                continue;
            }
            // The game's connection checkpoints what is left when it closes.
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        sqlite3_close_v2(db);
    }

    const std::string path;
    std::mutex mutex;
    std::condition_variable wake;
    bool requested = false;
    bool stopping = false;
    std::thread thread;
};

bool SameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(g) || (std::isnan(*f) && std::isnan(g));
    }
    return a == b;
}

// Whether the row read by the typed read statement holds `value`.
bool ColumnHolds(sqlite3_stmt* row, const StoredValue& value) {
    const int columnType = sqlite3_column_type(row, 0);
    if (const auto* i = std::get_if<int32_t>(&value))
        return columnType == SQLITE_INTEGER && sqlite3_column_int64(row, 0) == *i;
    if (const auto* f = std::get_if<float>(&value)) {
        if (columnType == SQLITE_NULL) return std::isnan(*f);
        return columnType == SQLITE_FLOAT &&
               std::bit_cast<uint64_t>(sqlite3_column_double(row, 0)) == std::bit_cast<uint64_t>(static_cast<double>(*f));
    }
    return columnType == SQLITE_TEXT && ColumnText(row, 0) == std::get<std::string>(value);
}

void BindValue(sqlite3_stmt* statement, std::string_view key, ValueType type, const StoredValue& value) {
    BindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(type));
    if (const auto* i = std::get_if<int32_t>(&value)) sqlite3_bind_int(statement, 3, *i);
    // Widening is exact, so the float reads back bit for bit.
    else if (const auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, static_cast<double>(*f));
    else BindText(statement, 3, std::get<std::string>(value));
}

}  // namespace

struct PreferenceStore::Connection {
    std::string path;
    sqlite3* db = nullptr;
    Statements statements;
    bool persistent = false;
    std::string deviceIdentifier;
    // Writes held until the next commit, and whether a DeleteAll comes before them.
    bool holding = false;
    HeldWrites held;
    bool heldDeleteAll = false;
    std::unique_ptr<Checkpointer> checkpointer;
    // The keys also kept in the safe copy, the copy's text as last read or written (empty when unknown; for
    // a damaged file, what is wrong with it), and its writer.
    std::set<std::string, std::less<>> safeKeys;
    std::string safeCopyText;
    std::unique_ptr<preferences::SafeCopyWriter> safeCopyWriter;

    ~Connection() { Disconnect(); }

    void Open(std::string filePath);
    // Opens filename and readies the schema and statements; SQLITE_OK, or the code that made it unusable
    // with `reason` saying why.
    int Connect(const char* filename, std::string& reason);
    // Opens the file read-only as one that nothing changes, which needs no journal or lock file beside it;
    // SQLITE_OK when it holds an intact store.
    int ConnectAsItStands();
    void FinalizeStatements();
    void Disconnect();
    int IntegrityCheck();
    // SQLITE_OK when the file holds no more than our tables.
    int SchemaCheck(std::string& reason);
    // Writes the rows into the fresh store in one transaction.
    bool Restore(const TableRows& rows);
    // Carries on in memory with the saved rows.
    void KeepInMemory(std::string_view reason, const TableRows& rows);
    // The library's message when the code is its last error, else the code's general text.
    std::string Describe(int code) const {
        return db && sqlite3_errcode(db) == code ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    }

    // Runs a write; on a failing file, moves to memory and writes there so this run still sees the value.
    template <class Bind>
    void Write(StatementSlot slot, const Bind& bind);
    // Runs a single-row read; take reads the row and says whether it held a value. ValueType{} binds no type,
    // for the statements keyed by name alone.
    template <class Take>
    bool Read(StatementSlot slot, std::string_view key, ValueType type, const Take& take);

    // Sets the key, held or at once; nothing when it already holds the value.
    void Put(std::string_view key, ValueType type, StoredValue value);
    void Remove(std::string_view key);
    void RemoveAll();
    // The held write of a key, or null.
    const HeldWrite* HeldOf(std::string_view key) const;
    // Whether the key reads as `value` now, held writes included.
    bool Holds(std::string_view key, ValueType type, const StoredValue& value);
    void Commit();
    // One transaction of the held writes; SQLITE_OK, or the code it failed with after rolling back.
    int Apply(const HeldWrites& writes, bool deleteAll);
    // Turns the library's checkpoints after commits into requests to the checkpoint thread.
    void CheckpointOffTheCaller();

    std::string SafeCopyPath() const { return path + ".safe"; }
    bool IsSafeKey(std::string_view key) const { return safeKeys.contains(key); }
    // The safe copy beside the file; none when there is none or it is damaged (with a warning).
    std::optional<preferences::SafeCopy> ReadSafeCopy();
    // Takes back the identifier and the values of the safe copy when the store holds no identifier: the file
    // was emptied or replaced.
    void TakeBackSafeCopy(const std::optional<preferences::SafeCopy>& copy);
    // Writes the safe copy anew, off the caller, when what it keeps has changed.
    void UpdateSafeCopy();
    // Logs a failed write of the safe copy once.
    void ReportSafeCopyFailure();
};

void PreferenceStore::Connection::Open(std::string filePath) {
    path = std::move(filePath);
    std::error_code error;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return KeepInMemory("cannot create its folder: " + error.message(), {});
    const std::optional<preferences::SafeCopy> copy = ReadSafeCopy();
    // What the file still gives, with what the safe copy keeps of what it lost.
    const auto saveRows = [&](bool damaged) {
        TableRows rows = SaveRows(db, path, damaged);
        AddSafeCopy(rows, copy, damaged);
        return rows;
    };

    std::string reason;
    int code = Connect(path.c_str(), reason);
    if (code == SQLITE_OK) return TakeBackSafeCopy(copy);
    // Another process holds the file: its values are fine, so never move it.
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        TableRows rows;
        AddSafeCopy(rows, copy, false);
        return KeepInMemory(reason, rows);
    }
    // A folder that takes no new file has no room for the journal; an intact file is still read as it stands.
    if (code == SQLITE_CANTOPEN && ConnectAsItStands() == SQLITE_OK)
        return KeepInMemory("its folder takes no new file, so it is only read", saveRows(false));
    const TableRows saved = saveRows(code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
    // A file that only lets us read keeps its values for the next run; one of a newer format never will.
    if (code == SQLITE_READONLY && FileWriteVersion(path) <= highestWriteVersion) return KeepInMemory(reason, saved);
    Disconnect();

    if (!std::filesystem::exists(path, error)) return KeepInMemory(reason, saved);
    std::string aside = MoveAside(path);
    if (aside.empty()) return KeepInMemory(reason + "; could not move it aside", saved);
    Logger::Warning("preferences: " + path + " was unusable (" + reason + "); moved it to " + aside +
                    " and started a fresh store with what still read: " + SavedCount(saved));
    if (Connect(path.c_str(), reason) == SQLITE_OK && Restore(saved)) return;
    KeepInMemory(reason, saved);
}

std::optional<preferences::SafeCopy> PreferenceStore::Connection::ReadSafeCopy() {
    std::string problem;
    std::optional<preferences::SafeCopy> copy = preferences::LoadSafeCopy(SafeCopyPath(), safeCopyText, problem);
    if (!copy) safeCopyText.clear();
    if (copy) safeKeys.insert(copy->keys.begin(), copy->keys.end());
    if (problem.empty()) return copy;
    Logger::Warning("preferences: the safe copy " + SafeCopyPath() + " is damaged (" + problem + "); the store writes it anew");
    // No copy's text matches it, so the next update replaces the file.
    safeCopyText = problem;
    return copy;
}

void PreferenceStore::Connection::TakeBackSafeCopy(const std::optional<preferences::SafeCopy>& copy) {
    std::string stored;
    Read(&Statements::readDevice, identifierName, ValueType{}, [&](sqlite3_stmt* row) {
        stored = ColumnText(row, 0);
        return true;
    });
    if (!copy || IsIdentifier(stored) || !IsIdentifier(copy->identifier)) return;
    TableRows rows;
    rows.device.push_back({std::string(identifierName), 0, copy->identifier});
    for (const Row& row : copy->rows)
        if (!Read(&Statements::hasKey, row.key, ValueType{}, [](sqlite3_stmt*) { return true; })) rows.prefs.push_back(row);
    if (!Restore(rows)) return;
    Logger::Warning("preferences: " + path + " held no device identifier; took it back with " + std::to_string(rows.prefs.size()) +
                    (rows.prefs.size() == 1 ? " value" : " values") + " from " + SafeCopyPath());
}

void PreferenceStore::Connection::UpdateSafeCopy() {
    if (!db || !persistent) return;
    ReportSafeCopyFailure();
    preferences::SafeCopy copy;
    copy.identifier = deviceIdentifier;
    if (copy.identifier.empty()) {
        Read(&Statements::readDevice, identifierName, ValueType{}, [&](sqlite3_stmt* row) {
            copy.identifier = ColumnText(row, 0);
            return true;
        });
    }
    if (!IsIdentifier(copy.identifier)) copy.identifier.clear();
    copy.keys.assign(safeKeys.begin(), safeKeys.end());
    for (const std::string& key : safeKeys) {
        Read(&Statements::readRow, key, ValueType{}, [&](sqlite3_stmt* row) {
            copy.rows.push_back({key, sqlite3_column_int64(row, 0), CellOf(row, 1)});
            return true;
        });
    }
    // A store that holds nothing to keep needs no copy until it does.
    if (safeCopyText.empty() && copy.identifier.empty() && copy.keys.empty()) return;
    std::string text = preferences::SafeCopyText(copy);
    if (text == safeCopyText) return;
    safeCopyText = text;
    if (!safeCopyWriter) safeCopyWriter = std::make_unique<preferences::SafeCopyWriter>(SafeCopyPath());
    safeCopyWriter->Post(std::move(text));
}

void PreferenceStore::Connection::ReportSafeCopyFailure() {
    const std::string failure = safeCopyWriter ? safeCopyWriter->TakeFailure() : std::string();
    if (failure.empty()) return;
    // Written again at the next change.
    safeCopyText.clear();
    Logger::Error("preferences: could not keep the safe copy (" + failure + ")");
}

int PreferenceStore::Connection::Connect(const char* filename, std::string& reason) {
    Disconnect();
    int code = sqlite3_open_v2(filename, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                               nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyTimeoutMilliseconds);
        // Until the file proves usable, closing must leave its journal as found, to be moved aside with it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        code = IntegrityCheck();
    }
    if (code == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) code = SQLITE_READONLY;
    if (code == SQLITE_OK && (code = SchemaCheck(reason)) != SQLITE_OK) return code;
    if (code == SQLITE_OK) code = sqlite3_exec(db, SchemaSql().c_str(), nullptr, nullptr, nullptr);
    for (const auto& [slot, sql] : statementSql) {
        if (code == SQLITE_OK) code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &(statements.*slot), nullptr);
    }
    if (code == SQLITE_OK) code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // Only a file that proved to be ours is switched to the journal, so one moved aside stays as found.
    if (code == SQLITE_OK) code = sqlite3_exec(db, journalSql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        reason = Describe(code);
        return code;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    persistent = std::string_view(filename) != ":memory:";
    return SQLITE_OK;
}

int PreferenceStore::Connection::ConnectAsItStands() {
    Disconnect();
    std::error_code error;
    // Writes still in a journal would be missed by a read of the file alone.
    if (std::filesystem::exists(path + "-wal", error) || error) return SQLITE_CANTOPEN;
    int code = sqlite3_open_v2(("file:" + UriPath(path) + "?immutable=1").c_str(), &db,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK) code = IntegrityCheck();
    std::string reason;
    if (code == SQLITE_OK) code = SchemaCheck(reason);
    return code;
}

// The whole check: besides what every page holds, it finds keys out of their order, after which a
// b-tree search misses rows and new writes are lost.
int PreferenceStore::Connection::IntegrityCheck() {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        if (code == SQLITE_ROW) code = ColumnText(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    return code;
}

int PreferenceStore::Connection::SchemaCheck(std::string& reason) {
    sqlite3_stmt* schema = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &schema, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(schema)) == SQLITE_ROW) {
        const std::string_view name = ColumnText(schema, 1);
        const auto ours = std::find_if(std::begin(tables), std::end(tables),
                                       [&](std::string_view definition) { return TableName(definition) == name; });
        if (ColumnText(schema, 0) == "table" && ours != std::end(tables) &&
            ColumnText(schema, 2) == "CREATE TABLE " + std::string(*ours)) {
            code = SQLITE_OK;
            continue;
        }
        reason = "holds the " + std::string(ColumnText(schema, 0)) + " \"" + std::string(name) + "\", which is not ours";
        code = SQLITE_CORRUPT;
    }
    if (code == SQLITE_DONE) code = SQLITE_OK;
    if (code != SQLITE_OK && code != SQLITE_CORRUPT) reason = Describe(code);
    sqlite3_finalize(schema);
    return code;
}

bool PreferenceStore::Connection::Restore(const TableRows& rows) {
    if (rows.prefs.empty() && rows.device.empty()) return true;
    bool written = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    const auto put = [&](sqlite3_stmt* statement, const Row& row, bool typed) {
        ResetOnExit reset{statement};
        BindText(statement, 1, row.key);
        if (typed) sqlite3_bind_int64(statement, 2, row.type);
        const int index = typed ? 3 : 2;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int64_t>) sqlite3_bind_int64(statement, index, value);
                else if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(statement, index, value);
                else if constexpr (std::is_same_v<T, std::string>) BindText(statement, index, value);
                else if constexpr (std::is_same_v<T, preferences::Blob>)
                    sqlite3_bind_blob64(statement, index, value.bytes.data(), value.bytes.size(), SQLITE_STATIC);
                else sqlite3_bind_null(statement, index);
            },
            row.value);
        // A row the fresh table refuses is one no read could find anyway.
        const int code = sqlite3_step(statement);
        return code == SQLITE_DONE || code == SQLITE_CONSTRAINT;
    };
    for (const auto& row : rows.prefs) written = written && put(statements.write, row, true);
    for (const auto& row : rows.device) written = written && put(statements.writeDevice, row, false);
    if (written && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void PreferenceStore::Connection::FinalizeStatements() {
    for (const auto& entry : statementSql) {
        sqlite3_finalize(statements.*entry.first);
        statements.*entry.first = nullptr;
    }
}

void PreferenceStore::Connection::Disconnect() {
    checkpointer.reset();
    FinalizeStatements();
    sqlite3_close_v2(db);
    db = nullptr;
    persistent = false;
}

void PreferenceStore::Connection::KeepInMemory(std::string_view reason, const TableRows& rows) {
    Logger::Error("preferences: cannot keep a store at " + path + " (" + std::string(reason) +
                  "); settings last for this run only");
    std::string failure;
    if (Connect(":memory:", failure) == SQLITE_OK && Restore(rows)) return;
    Logger::Error("preferences: cannot open a store in memory (" + failure + ")");
    Disconnect();
}

template <class Bind>
void PreferenceStore::Connection::Write(StatementSlot slot, const Bind& bind) {
    while (db) {
        sqlite3_stmt* statement = statements.*slot;
        int code;
        {
            ResetOnExit reset{statement};
            bind(statement);
            code = sqlite3_step(statement);
        }
        if (code == SQLITE_DONE) return;
        std::string reason = Describe(code);
        if (!persistent || code == SQLITE_TOOBIG) {
            Logger::Error("preferences: a write failed (" + reason + ")");
            return;
        }
        KeepInMemory("a write failed: " + reason, SaveRows(db, path, code == SQLITE_CORRUPT));
    }
}

template <class Take>
bool PreferenceStore::Connection::Read(StatementSlot slot, std::string_view key, ValueType type, const Take& take) {
    if (!db) return false;
    sqlite3_stmt* statement = statements.*slot;
    ResetOnExit reset{statement};
    BindText(statement, 1, key);
    if (type != ValueType{}) sqlite3_bind_int(statement, 2, static_cast<int>(type));
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return take(statement);
    if (code != SQLITE_DONE) Logger::Error("preferences: a read failed (" + Describe(code) + ")");
    return false;
}

const HeldWrite* PreferenceStore::Connection::HeldOf(std::string_view key) const {
    const auto it = held.find(key);
    return it == held.end() ? nullptr : &it->second;
}

bool PreferenceStore::Connection::Holds(std::string_view key, ValueType type, const StoredValue& value) {
    if (const HeldWrite* write = HeldOf(key)) return write->type == type && SameValue(write->value, value);
    if (heldDeleteAll) return false;
    bool same = false;
    Read(&Statements::read, key, type, [&](sqlite3_stmt* row) {
        same = ColumnHolds(row, value);
        return true;
    });
    return same;
}

void PreferenceStore::Connection::Put(std::string_view key, ValueType type, StoredValue value) {
    if (Holds(key, type, value)) return;
    if (holding) {
        held.insert_or_assign(std::string(key), HeldWrite{type, std::move(value)});
        return;
    }
    Write(&Statements::write, [&](sqlite3_stmt* statement) { BindValue(statement, key, type, value); });
    if (IsSafeKey(key)) UpdateSafeCopy();
}

void PreferenceStore::Connection::Remove(std::string_view key) {
    const HeldWrite* write = HeldOf(key);
    const bool absent = write ? write->type == ValueType{}
                              : heldDeleteAll || !Read(&Statements::hasKey, key, ValueType{}, [](sqlite3_stmt*) { return true; });
    if (absent) return;
    if (holding) {
        held.insert_or_assign(std::string(key), HeldWrite{});
        return;
    }
    Write(&Statements::deleteKey, [&](sqlite3_stmt* statement) { BindText(statement, 1, key); });
    if (IsSafeKey(key)) UpdateSafeCopy();
}

void PreferenceStore::Connection::RemoveAll() {
    if (holding) {
        held.clear();
        heldDeleteAll = true;
        return;
    }
    Write(&Statements::deleteAll, [](sqlite3_stmt*) {});
    UpdateSafeCopy();
}

int PreferenceStore::Connection::Apply(const HeldWrites& writes, bool deleteAll) {
    const auto step = [&](sqlite3_stmt* statement, const auto& bind) {
        ResetOnExit reset{statement};
        bind(statement);
        const int code = sqlite3_step(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    };
    int code = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK && deleteAll) code = step(statements.deleteAll, [](sqlite3_stmt*) {});
    for (auto it = writes.begin(); code == SQLITE_OK && it != writes.end(); ++it) {
        // Named references rather than a structured binding, which clang 14 cannot capture in the lambdas.
        const auto& key = it->first;
        const auto& write = it->second;
        if (write.type == ValueType{}) {
            code = step(statements.deleteKey, [&](sqlite3_stmt* statement) { BindText(statement, 1, key); });
        } else {
            code = step(statements.write, [&](sqlite3_stmt* statement) { BindValue(statement, key, write.type, write.value); });
        }
        // One value too big for the library is refused alone, as it would be written at once.
        if (code == SQLITE_TOOBIG) {
            Logger::Error("preferences: a write failed (" + Describe(code) + ")");
            code = SQLITE_OK;
        }
    }
    if (code == SQLITE_OK) code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}

void PreferenceStore::Connection::Commit() {
    if (held.empty() && !heldDeleteAll) return;
    const HeldWrites writes = std::exchange(held, {});
    const bool deleteAll = std::exchange(heldDeleteAll, false);
    while (db) {
        const int code = Apply(writes, deleteAll);
        if (code == SQLITE_OK) {
            const bool safe = deleteAll || std::any_of(writes.begin(), writes.end(), [&](const auto& write) { return IsSafeKey(write.first); });
            if (safe) UpdateSafeCopy();
            return;
        }
        const std::string reason = Describe(code);
        if (!persistent) {
            Logger::Error("preferences: a write failed (" + reason + ")");
            return;
        }
        // The rows the file still gives, under the whole transaction again: what it had applied is written anew.
        KeepInMemory("a write failed: " + reason, SaveRows(db, path, code == SQLITE_CORRUPT));
    }
}

void PreferenceStore::Connection::CheckpointOffTheCaller() {
    if (!db || !persistent) return;
    checkpointer = std::make_unique<Checkpointer>(path);
    // Replaces the library's own checkpoint after a commit, which would sync the disk on the committing thread.
    sqlite3_wal_hook(
        db,
        [](void* context, sqlite3*, const char*, int pages) {
            if (pages >= checkpointPages) static_cast<Checkpointer*>(context)->Request();
            return SQLITE_OK;
        },
        checkpointer.get());
}

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

void PreferenceStore::Open(const std::string& path) {
    Close();
    // Kept even without a database, so a store that cannot open at all is not retried at every use.
    connection = std::make_unique<Connection>();
    connection->safeKeys.insert(safeKeys.begin(), safeKeys.end());
    connection->Open(path);
    connection->CheckpointOffTheCaller();
    connection->UpdateSafeCopy();
}

void PreferenceStore::KeepSafe(std::string_view key) {
    if (std::find(safeKeys.begin(), safeKeys.end(), key) != safeKeys.end()) return;
    safeKeys.emplace_back(key);
    if (!connection || !connection->safeKeys.emplace(key).second) return;
    connection->UpdateSafeCopy();
}

void PreferenceStore::Close() {
    if (connection) connection->Commit();
    connection.reset();
}
bool PreferenceStore::IsOpen() const { return connection != nullptr; }
bool PreferenceStore::IsPersistent() const { return connection && connection->persistent; }

bool PreferenceStore::HasKey(std::string_view key) const {
    if (!connection) return false;
    if (const HeldWrite* write = connection->HeldOf(key)) return write->type != ValueType{};
    if (connection->heldDeleteAll) return false;
    return connection->Read(&Statements::hasKey, key, ValueType{}, [](sqlite3_stmt*) { return true; });
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    if (!connection) return defaultValue;
    if (const HeldWrite* write = connection->HeldOf(key))
        return write->type == ValueType::Int ? std::get<int32_t>(write->value) : defaultValue;
    if (connection->heldDeleteAll) return defaultValue;
    int32_t result = defaultValue;
    connection->Read(&Statements::read, key, ValueType::Int, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_INTEGER) return false;
        sqlite3_int64 value = sqlite3_column_int64(row, 0);
        // Only a file edited by hand holds more than 32 bits.
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
        result = static_cast<int32_t>(value);
        return true;
    });
    return result;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    if (!connection) return defaultValue;
    if (const HeldWrite* write = connection->HeldOf(key))
        return write->type == ValueType::Float ? std::get<float>(write->value) : defaultValue;
    if (connection->heldDeleteAll) return defaultValue;
    float result = defaultValue;
    connection->Read(&Statements::read, key, ValueType::Float, [&](sqlite3_stmt* row) {
        int columnType = sqlite3_column_type(row, 0);
        // SQLite stores a NaN as NULL.
        if (columnType == SQLITE_NULL) result = std::numeric_limits<float>::quiet_NaN();
        else if (columnType == SQLITE_FLOAT) result = static_cast<float>(sqlite3_column_double(row, 0));
        return columnType == SQLITE_NULL || columnType == SQLITE_FLOAT;
    });
    return result;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (connection) {
        if (const HeldWrite* write = connection->HeldOf(key))
            return write->type == ValueType::String ? std::get<std::string>(write->value) : std::string(defaultValue);
        if (connection->heldDeleteAll) return std::string(defaultValue);
    }
    std::string result;
    bool found = connection && connection->Read(&Statements::read, key, ValueType::String, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
        result = ColumnText(row, 0);
        return true;
    });
    return found ? result : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    if (connection) connection->Put(key, ValueType::Int, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (connection) connection->Put(key, ValueType::Float, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (connection) connection->Put(key, ValueType::String, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (connection) connection->Remove(key);
}

void PreferenceStore::DeleteAll() {
    if (connection) connection->RemoveAll();
}

void PreferenceStore::HoldWritesUntilCommit(bool hold) {
    if (!connection) return;
    if (!hold) connection->Commit();
    connection->holding = hold;
}

void PreferenceStore::Commit() {
    if (connection) connection->Commit();
}

void PreferenceStore::Flush() {
    if (connection) connection->Commit();
    if (!connection || !connection->persistent) return;
    int code = sqlite3_wal_checkpoint_v2(connection->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy only means a reader elsewhere; the next checkpoint catches up.
    if (code != SQLITE_OK && code != SQLITE_BUSY)
        Logger::Error("preferences: a checkpoint failed (" + connection->Describe(code) + ")");
    if (connection->safeCopyWriter) connection->safeCopyWriter->Wait();
    connection->ReportSafeCopyFailure();
}

std::string PreferenceStore::DeviceIdentifier() {
    if (!connection) return {};
    if (!connection->deviceIdentifier.empty()) return connection->deviceIdentifier;
    std::string stored;
    connection->Read(&Statements::readDevice, identifierName, ValueType{}, [&](sqlite3_stmt* row) {
        stored = ColumnText(row, 0);
        return true;
    });
    if (!IsIdentifier(stored)) {
        stored = MakeIdentifier();
        connection->Write(&Statements::writeDevice, [&](sqlite3_stmt* statement) {
            BindText(statement, 1, identifierName);
            BindText(statement, 2, stored);
        });
    }
    connection->deviceIdentifier = stored;
    connection->UpdateSafeCopy();
    return stored;
}

namespace {
PreferenceStore defaultStore;
}

PreferenceStore& Preferences::Store() {
    if (!defaultStore.IsOpen()) {
        defaultStore.Open(Application::PersistentDataPath() + "/preferences.db");
        defaultStore.HoldWritesUntilCommit(true);
    }
    return defaultStore;
}

bool Preferences::HasKey(std::string_view key) { return Store().HasKey(key); }
int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void Preferences::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void Preferences::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Preferences::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void Preferences::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }
void Preferences::Flush() {
    if (defaultStore.IsOpen()) defaultStore.Flush();
}
void Preferences::Commit() {
    if (defaultStore.IsOpen()) defaultStore.Commit();
}
std::string Preferences::DeviceIdentifier() { return Store().DeviceIdentifier(); }
void Preferences::KeepSafe(std::string_view key) { Store().KeepSafe(key); }
void Preferences::Reset() { defaultStore.Close(); }

}  // namespace engine
