#pragma once

#include <sqlite3.h>

#include <fstream>
#include <string>

#include "engine/base/Preferences.h"

// Preference store files that open and read but lose or refuse writes, made at `path` (whose folder exists).
namespace tests::stores {

inline void Execute(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A store of a player's values, closed, with the journal folded in: a token, a volume, a speed.
inline void WithValues(const std::string& path) {
    engine::PreferenceStore store;
    store.Open(path);
    store.SetString("token", "player-token");
    store.SetInt("volume", 7);
    store.SetFloat("speed", 2.5f);
    (void)store.DeviceIdentifier();
}

// The same as a newer SQLite would mark it: this one may read it but never write it.
inline void OfANewerFormat(const std::string& path) {
    WithValues(path);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(18);  // the header's write version
    file.put(3);
}

// The same values stored in descending key order, then declared ascending: every search after that goes astray.
inline void WithKeysOutOfOrder(const std::string& path) {
    std::string sql =
        "CREATE TABLE prefs(key TEXT NOT NULL, type INTEGER NOT NULL, value, PRIMARY KEY(key DESC)) WITHOUT ROWID;"
        "CREATE TABLE device(name TEXT PRIMARY KEY NOT NULL, value TEXT) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES('token', 3, 'player-token'), ('volume', 1, 7), ('speed', 2, 2.5);";
    for (int i = 0; i < 300; ++i) sql += "INSERT INTO prefs VALUES('filler " + std::to_string(i) + "', 1, 0);";
    sql += "PRAGMA writable_schema=ON;"
           "UPDATE sqlite_schema SET sql = 'CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
           "value) WITHOUT ROWID' WHERE name = 'prefs';";
    Execute(path, sql);
}

inline void WithATriggerThatRefusesInserts(const std::string& path) {
    WithValues(path);
    Execute(path, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
}

inline void WithAnIndexOfItsOwn(const std::string& path) {
    WithValues(path);
    Execute(path, "CREATE UNIQUE INDEX one_per_type ON prefs(type);");
}

}  // namespace tests::stores
