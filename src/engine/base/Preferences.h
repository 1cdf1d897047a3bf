#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A persistent key-value store on one SQLite file: each key holds one int, float or string.
// Every write is committed at once, so a crash loses nothing that was set, unless writes are held until
// Commit (the game's store commits once a frame: a kill loses at most the frame it fell in). A set to the
// value the key already holds writes nothing. Commits do not sync the disk; checkpoints do, and run on a
// thread of the store's own once the journal has grown, or in Flush.
// An unusable file (damaged, of a newer format, or holding more than the store's own two tables) is moved
// aside ("<name>.corrupt-<unix seconds>") and a fresh store started with the values that still read from it:
// of a damaged file, every row on a page that still reads, whatever pages around it were lost. The device
// identifier and the keys kept safe (KeepSafe) are also kept in a small file beside it ("<name>.safe"),
// written off the caller after the commit that changed them, so no damage to the store's file loses them:
// a store that lost them takes them back from it, and one whose copy is damaged too starts all the same.
// Where no file can be kept at all, or a write fails (disk full), the store carries on in memory: the game
// keeps running with the values of this run, which are just not kept. A file that can only be read (in a
// folder that takes no new file, or itself unwritable) starts that store with its values and is left as it is.
// Main thread only.
class PreferenceStore {
public:
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens (or creates, with its folders) the store at path, closing any store opened before.
    // Always leaves an open store, in memory if the file cannot be used.
    void Open(const std::string& path);
    // Ends the store; until the next Open, reads give their defaults and writes are dropped.
    void Close();
    bool IsOpen() const;
    // False when the store fell back to memory and its values end with this run.
    bool IsPersistent() const;

    bool HasKey(std::string_view key) const;
    // A key of another type reads as the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // A set replaces whatever the key held, of any type.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    // Deletes every key; the device identifier stays.
    void DeleteAll();
    // Commits the held writes, then moves committed writes from the journal into the file (a checkpoint,
    // which syncs the disk); writes are durable without it.
    void Flush();

    // Holds writes in memory, where reads see them, until Commit writes them in one transaction.
    void HoldWritesUntilCommit(bool hold);
    // Writes the held writes in one transaction; nothing when none are held.
    void Commit();

    // 32 hex digits, random, made on first use and kept in the store apart from the keys; empty when closed.
    std::string DeviceIdentifier();

    // Also keeps the key's value in the safe copy beside the file, as the device identifier is: for the
    // few values a player cannot get back once lost. Stays for the stores this object opens later.
    void KeepSafe(std::string_view key);

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
    std::vector<std::string> safeKeys;
};

// The game's store, opened on first use at Application::PersistentDataPath() + "/preferences.db". It holds
// a frame's writes until the host commits them at the frame's end, in one transaction; the host flushes it
// when the game goes to the background and when it quits.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Flush();
    // Commits the writes held since the last commit; nothing while the store is not open.
    static void Commit();
    static std::string DeviceIdentifier();
    static void KeepSafe(std::string_view key);

    // Closes the store; the next use opens it again in the data folder of that moment.
    static void Reset();

private:
    static PreferenceStore& Store();
};

}  // namespace engine
