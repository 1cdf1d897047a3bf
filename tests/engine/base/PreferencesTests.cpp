/*
 * Drives the SQLite-backed preference store through ordinary use, kills, full disks, read-only
 * folders and damaged files, and checks which values come back and what is logged. The fixture
 * collects log lines and resets the static facade around each test, so a test can count the lines
 * its store caused. Helpers edit files as plain bytes and ask SQLite which page holds which key,
 * so that the expected losses are computed rather than guessed. Bytes are changed only while no
 * store has that file open. A separate safe copy beside the database holds the device identifier
 * and chosen keys.
 */
#include "engine/base/Preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/PreferenceSafeCopy.h"
#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "support/DamagedStores.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

// The sink is handed a string_view, so the text is copied here to be read after the logging call.
struct LogLine {
    engine::LogLevel level;
    std::string text;
};

using Value = std::variant<int32_t, float, std::string>;

// The variant's type picks the setter and the getter, so an int and a float of equal value stay
// different entries.
struct Entry {
    std::string key;
    Value value;
};

// The variant holds one type at a time, so exactly one of the three setters runs.
void Store(engine::PreferenceStore& store, const Entry& entry) {
    if (auto* i = std::get_if<int32_t>(&entry.value)) store.SetInt(entry.key, *i);
    if (auto* f = std::get_if<float>(&entry.value)) store.SetFloat(entry.key, *f);
    if (auto* s = std::get_if<std::string>(&entry.value)) store.SetString(entry.key, *s);
}

// Reads with the getter of the entry's own type. The defaults -7, 42 and the word default are
// values that no entry uses, so a missing key or a key of another type cannot pass.
void ExpectStored(const engine::PreferenceStore& store, const Entry& entry) {
    SCOPED_TRACE("key \"" + entry.key + "\"");
    EXPECT_TRUE(store.HasKey(entry.key));
    if (auto* i = std::get_if<int32_t>(&entry.value)) {
        EXPECT_EQ(store.GetInt(entry.key, -7), *i);
    } else if (auto* f = std::get_if<float>(&entry.value)) {
        float read = store.GetFloat(entry.key, 42.0f);
        // Bit for bit, so a value that went through double and back is caught.
        if (std::isnan(*f)) {
            // One NaN is as good as another here; its bits are not compared.
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(*f)) << read;
        }
    } else {
        EXPECT_EQ(store.GetString(entry.key, "default"), std::get<std::string>(entry.value));
    }
}

// A file that cannot be opened gives an empty string. The read-only test uses this for a journal
// that may be empty or absent.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the folder if needed and replaces the whole content, so a shorter text leaves no old tail.
// The temporary stream closes at the end of its statement, so the bytes can be read by the next
// step.
void WriteBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// In sorted order a moved database comes before its -shm and -wal companions, whose names only add
// a suffix. Callers therefore take the first name as the database itself.
std::vector<std::string> CorruptCopies(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        std::string name = item.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Files and folders made immutable, as `chattr +i` does: nothing in such a folder can be created, renamed or
// removed, and such a file cannot be written, even by root, whom permissions do not stop. Undone when it ends.
class Immutable {
public:
    Immutable() = default;
    // A copy would clear the flags while the other object still counts on them.
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable() {
        // This runs also when a test leaves early through a skip, so no file stays locked and the
        // test folders can be removed.
        for (auto it = paths.rbegin(); it != paths.rend(); ++it) Set(*it, false);
    }
    // Empty when done, otherwise why not.
    std::string Add(const std::string& path) {
        std::string refused = Set(path, true);
        // Only a path whose flag was really set is noted, so the destructor changes nothing else.
        if (refused.empty()) paths.push_back(path);
        return refused;
    }

private:
    // Reads the flags, changes the one bit and writes them back, so the file's other attributes
    // stay. Gives the system's error text, or an empty string on success.
    static std::string Set(const std::string& path, bool on) {
        // Opening for reading is enough to change the flags. Opening for writing would fail on a
        // folder, and on a file that is already immutable when the flag has to be cleared.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return std::strerror(errno);
        int flags = 0;
        std::string refused;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            // The error text is taken before the close below, which may change errno.
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) refused = std::strerror(errno);
        } else {
            refused = std::strerror(errno);
        }
        ::close(fd);
        return refused;
    }
    std::vector<std::string> paths;
};

// The names in the folder but SQLite's own journal and index files, which a read may leave behind empty.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        std::string name = item.path().filename().string();
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) names.push_back(std::move(name));
    }
    // A directory is listed in no fixed order, so the names are sorted to let two lists be
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

// No file may grow while it lives: the next write to the journal fails as on a full disk.
struct FileSizeLimit {
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &previous);
        // A write past the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write returns an error instead, which the store can handle.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = previous;
        // Only the soft limit goes down. The hard limit stays, since a process without privileges
        // could not raise it again.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // The limit is lifted before the old handler returns, so no write in between can end the
    // process. The limit holds for the whole process, so an object of this type should live only
    // around the call that must fail.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
};

// Gives each test an unopened facade, a sink that records into logs, and paths below the test's
// own persistent folder.
class PreferenceStoreTest : public ::testing::Test {
protected:
    // The default store is the facade's static state; no test may see another's.
    void SetUp() override {
        engine::Preferences::Reset();
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view text) {
            logs.push_back({level, std::string(text)});
        });
    }

    // Drops the facade's store, so the next test starts with none open.
    void TearDown() override { engine::Preferences::Reset(); }

    // No test makes this folder; Open has to create it.
    std::string Folder() const { return tests::TestFolders::Persistent() + "/store"; }
    std::string Path() const { return Folder() + "/preferences.db"; }

    // Opens the store on an unusable file, which must be moved aside as it was, with one warning that names it;
    // gives the names of the moved files.
    std::vector<std::string> OpenMovingAside(engine::PreferenceStore& store, const std::string& path) {
        // The bytes are read before the open, to be compared with the moved file afterwards.
        const std::string original = ReadBytes(path);
        logs.clear();
        store.Open(path);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(logs.size(), 1u);
        // A failed EXPECT does not stop the test, so the empty case must leave before logs[0] is
        // read.
        if (logs.empty()) return {};
        EXPECT_EQ(logs[0].level, engine::LogLevel::Warning);
        EXPECT_NE(logs[0].text.find(path), std::string::npos) << logs[0].text;
        const std::string folder = fs::path(path).parent_path().string();
        auto copies = CorruptCopies(folder);
        EXPECT_FALSE(copies.empty());
        if (!copies.empty()) {
            // The comparison sits inside EXPECT_TRUE so that a mismatch does not print two whole
            // binary files.
            EXPECT_TRUE(ReadBytes(folder + "/" + copies[0]) == original) << "the file moved aside was changed";
        }
        return copies;
    }

    std::vector<LogLine> logs;
};

// The keys and texts are chosen to trip a careless SQL layer: quotes, pieces of statements,
// parameter markers, control characters, an empty key and a text of 100,000 characters. All must
// read back at three points: from the open store, from a copy of its files, and after closing and
// reopening.
TEST_F(PreferenceStoreTest, ValuesOfEachTypeSurviveACrashAndReopening) {
    std::string everyByte;
    // The loop starts at 1, so the zero byte is left out. The bytes above 127 in this order are
    // not valid UTF-8, so the store must not check or convert them.
    for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
    const std::vector<Entry> entries = {
        {"", int32_t{1}},
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"float.tenth", 0.1f},
        {"float.negative-zero", -0.0f},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.infinity", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"it's \"quoted\"", std::string("O'Brien said \"hi\"")},
        {"'); DROP TABLE prefs; --", std::string("'; DELETE FROM prefs; --")},
        {"?1 %s \\", std::string("?2 :value @x $y")},
        {"한국어 キー 🎵", std::string("Ünïcödé ✓\t\n\r")},
        {"empty", std::string()},
        {"every byte", everyByte},
        {"long", std::string(100000, 'x')},
    };
    engine::PreferenceStore store;
    store.Open(Path());
    ASSERT_TRUE(store.IsPersistent());
    for (const auto& entry : entries) Store(store, entry);
    for (const auto& entry : entries) ExpectStored(store, entry);

    // Copying the files while the store is still open is what a crash leaves behind.
    std::string crashed = tests::TestFolders::Persistent() + "/crashed";
    fs::create_directories(crashed);
    // The -wal file holds commits not yet folded into the database, so a copy without it could
    // lack the newest values. The -shm index is not needed, as SQLite builds it again from the
    // journal.
    for (const char* suffix : {"", "-wal"})
        if (fs::exists(Path() + suffix)) fs::copy_file(Path() + suffix, crashed + "/preferences.db" + suffix);
    engine::PreferenceStore recovered;
    recovered.Open(crashed + "/preferences.db");
    for (const auto& entry : entries) ExpectStored(recovered, entry);

    store.Close();
    // A closed store answers like an empty one: no key exists and each getter gives its default.
    EXPECT_FALSE(store.HasKey("int.max"));
    EXPECT_EQ(store.GetInt("int.max", 3), 3);
    store.Open(Path());
    for (const auto& entry : entries) ExpectStored(store, entry);
    store.Flush();
    EXPECT_TRUE(logs.empty());
}

// A set replaces the type along with the value, so the key never exists twice. Nothing is
// converted on reading: the text 12 read as an int gives the default 5, and not 12.
TEST_F(PreferenceStoreTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    engine::PreferenceStore store;
    store.Open(Path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 5), 5);
    EXPECT_EQ(store.GetFloat("a", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("a", "none"), "none");

    store.SetString("a", "12");
    EXPECT_EQ(store.GetInt("a", 5), 5);
    EXPECT_EQ(store.GetFloat("a", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("a", "none"), "12");

    store.SetInt("a", 7);
    EXPECT_EQ(store.GetInt("a", 5), 7);
    EXPECT_EQ(store.GetFloat("a", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("a", "none"), "none");

    store.SetFloat("a", 1.0f);
    EXPECT_EQ(store.GetInt("a", 5), 5);
    EXPECT_EQ(store.GetFloat("a", 2.5f), 1.0f);
    EXPECT_TRUE(store.HasKey("a"));

    // An empty view with no data behind it is still the empty key, not SQL NULL.
    store.SetInt(std::string_view(), 9);
    EXPECT_EQ(store.GetInt("", 0), 9);
    EXPECT_TRUE(logs.empty());
}

// The identifier is 32 lower-case hex digits and belongs to the file. It outlives DeleteAll and
// reopening, and a store in another file gets another one.
TEST_F(PreferenceStoreTest, DeletingKeysKeepsTheDeviceIdentifier) {
    engine::PreferenceStore store;
    store.Open(Path());
    std::string id = store.DeviceIdentifier();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    store.SetInt("keep", 1);
    store.SetString("drop", "x");

    store.DeleteKey("drop");
    // Deleting a key that does not exist is no error, and the test ends with an empty log.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("drop"));
    EXPECT_EQ(store.GetInt("keep"), 1);

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("keep"));
    EXPECT_EQ(store.DeviceIdentifier(), id);
    store.Close();
    store.Open(Path());
    EXPECT_FALSE(store.HasKey("keep"));
    EXPECT_EQ(store.DeviceIdentifier(), id);

    engine::PreferenceStore other;
    other.Open(Folder() + "/other.db");
    EXPECT_NE(other.DeviceIdentifier(), id);
    EXPECT_TRUE(logs.empty());
}

// Copies the store's files while it is open, as a kill leaves them, and opens the copy.
engine::PreferenceStore KilledCopy(const std::string& path, const std::string& folder) {
    fs::create_directories(folder);
    // The journal is copied only when there is one. The store at the source stays open throughout,
    // as closing it would write the journal back and change what a kill leaves.
    for (const char* suffix : {"", "-wal"})
        if (fs::exists(path + suffix)) fs::copy_file(path + suffix, folder + "/preferences.db" + suffix, fs::copy_options::overwrite_existing);
    engine::PreferenceStore copy;
    copy.Open(folder + "/preferences.db");
    return copy;
}

// While writes are held, reads show the new values but the file keeps the old ones. Copies taken
// before and after the commit show both sides: the first still has before at 1 and the dropped
// key, the second has all changes together.
TEST_F(PreferenceStoreTest, HeldWritesAreReadAtOnceAndReachTheFileTogetherAtTheCommit) {
    engine::PreferenceStore store;
    store.Open(Path());
    store.SetInt("before", 1);
    store.SetString("dropped", "x");
    store.HoldWritesUntilCommit(true);
    store.SetInt("before", 2);
    store.SetFloat("speed", 1.5f);
    store.SetString("name", "player");
    store.DeleteKey("dropped");
    // Two held writes to one key: the later one wins together with its type, so GetInt gives its
    // default and GetString gives three.
    store.SetInt("retyped", 3);
    store.SetString("retyped", "three");
    EXPECT_EQ(store.GetInt("before"), 2);
    EXPECT_EQ(store.GetFloat("speed"), 1.5f);
    EXPECT_FALSE(store.HasKey("dropped"));
    EXPECT_EQ(store.GetInt("retyped", -1), -1);
    EXPECT_EQ(store.GetString("retyped"), "three");

    {
        auto killed = KilledCopy(Path(), tests::TestFolders::Persistent() + "/before-commit");
        EXPECT_EQ(killed.GetInt("before"), 1);
        EXPECT_EQ(killed.GetString("dropped"), "x");
        EXPECT_FALSE(killed.HasKey("name"));
    }
    store.Commit();
    {
        auto killed = KilledCopy(Path(), tests::TestFolders::Persistent() + "/after-commit");
        EXPECT_EQ(killed.GetInt("before"), 2);
        EXPECT_EQ(killed.GetFloat("speed"), 1.5f);
        EXPECT_EQ(killed.GetString("name"), "player");
        EXPECT_FALSE(killed.HasKey("dropped"));
        EXPECT_EQ(killed.GetString("retyped"), "three");
    }

    // A DeleteAll held before later sets clears what the file had and keeps those sets.
    store.DeleteAll();
    store.SetInt("after", 4);
    EXPECT_FALSE(store.HasKey("name"));
    // The writes are still held here, with no commit since DeleteAll. Close has to write them, or
    // the key after would be missing below.
    store.Close();
    store.Open(Path());
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(store.HasKey("before"));
    EXPECT_EQ(store.GetInt("after"), 4);
    EXPECT_TRUE(logs.empty());
}

// A commit adds to the journal file, so an unchanged file size shows that nothing was written.
TEST_F(PreferenceStoreTest, ASetToTheValueAlreadyHeldWritesNothing) {
    engine::PreferenceStore store;
    store.Open(Path());
    const auto journal = [&] { return fs::file_size(Path() + "-wal"); };
    // The first entry prepares the key, the second is the set under test, and writes tells whether
    // the journal must change.
    struct Case { const char* name; Entry first; Entry second; bool writes; };
    // The two odd rows show that values are compared by their bits: 0.0f and -0.0f are equal
    // numbers but must be written, while a NaN differs from itself as a number but must not be
    // written again.
    const Case cases[] = {
        {"same int", {"i", int32_t{5}}, {"i", int32_t{5}}, false},
        {"other int", {"j", int32_t{5}}, {"j", int32_t{6}}, true},
        {"same float", {"f", 0.25f}, {"f", 0.25f}, false},
        {"zero of the other sign", {"z", 0.0f}, {"z", -0.0f}, true},
        {"NaN again", {"n", std::numeric_limits<float>::quiet_NaN()}, {"n", std::numeric_limits<float>::quiet_NaN()}, false},
        {"same text", {"s", std::string("a")}, {"s", std::string("a")}, false},
        {"the same digits as text", {"t", int32_t{1}}, {"t", std::string("1")}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store(store, c.first);
        // Measured after the first set, so only the second one counts.
        const auto size = journal();
        Store(store, c.second);
        EXPECT_EQ(journal() != size, c.writes);
        ExpectStored(store, c.second);
    }
    const auto size = journal();
    store.DeleteKey("never there");
    // Deleting an absent key must not reach the file either.
    EXPECT_EQ(journal(), size);

    // Held: a set back to the file's value leaves nothing to commit.
    store.HoldWritesUntilCommit(true);
    store.SetInt("i", 5);
    store.SetString("s", "a");
    store.Commit();
    EXPECT_EQ(journal(), size);
    EXPECT_TRUE(logs.empty());
}

// The commit fails because the journal cannot grow. The store logs one error and goes on in memory
// with the held values. The file keeps its last successful commit, so reopening gives saved as 1
// and no unsaved key.
TEST_F(PreferenceStoreTest, ACommitThatFailsKeepsTheHeldValuesForThisRun) {
    engine::PreferenceStore store;
    store.Open(Path());
    store.SetInt("saved", 1);
    store.HoldWritesUntilCommit(true);
    store.SetString("unsaved", "kept for now");
    store.SetInt("saved", 2);
    {
        // The limit ends with this block, before the store is opened again and has to write.
        FileSizeLimit limit;
        store.Commit();
    }
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].level, engine::LogLevel::Error);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetString("unsaved"), "kept for now");
    EXPECT_EQ(store.GetInt("saved"), 2);

    store.Close();
    store.Open(Path());
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
}

// Makes a real store holding enough rows to span many pages.
void MakeLargeStore(const std::string& path) {
    // The store closes when it goes out of scope, which folds the journal into the file. Callers
    // can then damage the database file alone and know that it held every row.
    engine::PreferenceStore store;
    store.Open(path);
    // 400 texts of 200 bytes are 80,000 bytes, so at least 20 pages of 4096 bytes.
    for (int i = 0; i < 400; ++i) store.SetString("key " + std::to_string(i), std::string(200, 'v'));
}

TEST_F(PreferenceStoreTest, UnusableFilesAreMovedAsideAndAFreshStoreStarts) {
    // The lambdas below capture nothing, so they convert to this plain function pointer. A null
    // journal means that no -wal file is written beside the database.
    struct Case {
        const char* name;
        void (*prepare)(const std::string& path);
        const char* journal;  // a -wal file beside it, or none
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const std::string& path) {
             std::string garbage;
             // A fixed formula gives the same bytes in every run, so a failure can be repeated.
             for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 251);
             WriteBytes(path, garbage);
         },
         "not a journal"},
        {"truncated database",
         [](const std::string& path) {
             MakeLargeStore(path);
             ASSERT_FALSE(fs::exists(path + "-wal"));  // closing folded the journal into the file
             // The first page survives and its header still states the old page count, while half
             // of the pages are gone.
             fs::resize_file(path, fs::file_size(path) / 2);
         },
         nullptr},
        {"database with a zeroed page",
         [](const std::string& path) {
             // A torn write: the file looks whole, and only a check that reads every page finds the hole.
             MakeLargeStore(path);
             std::string bytes = ReadBytes(path);
             // Integer division rounds the offset down to the start of a page, so exactly one page
             // is blanked and the length stays. With 25 pages, 102400 bytes, three quarters are
             // 76800, which becomes 73728, the start of page 19.
             bytes.replace(bytes.size() * 3 / 4 / 4096 * 4096, 4096, 4096, '\0');
             WriteBytes(path, bytes);
         },
         nullptr},
        {"database of another shape",
         [](const std::string& path) {
             fs::create_directories(fs::path(path).parent_path());
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             // A sound database whose prefs table lacks the key column. SQLite opens it without
             // complaint, so the store has to look at the table's shape.
             sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, number INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string folder = tests::TestFolders::Persistent() + "/" + c.name;
        std::string path = folder + "/preferences.db";
        c.prepare(path);
        if (c.journal) WriteBytes(path + "-wal", c.journal);

        engine::PreferenceStore store;
        const auto copies = OpenMovingAside(store, path);
        if (c.journal) {
            // Sorted, the names are the database, its -shm and its -wal, which is why the journal
            // is at index 2.
            ASSERT_EQ(copies.size(), 3u);  // the shared-memory index goes along too
            EXPECT_EQ(copies[2], copies[0] + "-wal");
            EXPECT_EQ(ReadBytes(folder + "/" + copies[2]), c.journal);
        }

        store.SetInt("after", 1);
        store.Close();
        store.Open(path);
        EXPECT_EQ(store.GetInt("after"), 1);
        // Still the one warning from the first open: reopening the fresh store adds none.
        EXPECT_EQ(logs.size(), 1u);
    }
}

// A store of 300 keys on 13 pages, damaged at one page: the rows on every other page still read, and the
// fresh store keeps them and the device identifier, which every request sends.
TEST_F(PreferenceStoreTest, ADamagedStoreKeepsEveryRowThatStillReads) {
    constexpr int keys = 300;
    constexpr std::size_t page = 4096;
    // The damage is done to the bytes in memory; the test then writes them back to the same path.
    struct Case {
        const char* name;
        void (*damage)(std::string& bytes);
    };
    // Both edits take exactly one page. SQLite counts pages from 1, so the offset of six pages is
    // where page 7 begins.
    const Case cases[] = {
        {"cut by its last page", [](std::string& bytes) { bytes.resize(bytes.size() - page); }},
        {"with a page of keys zeroed", [](std::string& bytes) { bytes.replace(6 * page, page, page, '\0'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tests::TestFolders::Persistent() + "/" + c.name + "/preferences.db";
        // Declared outside the block so that it outlives the store, which has to close before the
        // bytes are read.
        std::string id;
        {
            engine::PreferenceStore store;
            store.Open(path);
            for (int i = 0; i < keys; ++i) store.SetString("key " + std::to_string(i), std::string(100, 'v'));
            id = store.DeviceIdentifier();
        }
        std::string bytes = ReadBytes(path);
        // The damage below relies on this layout. With another page count, page 7 might not hold
        // keys, so the test stops here.
        ASSERT_EQ(bytes.size(), 13 * page);
        c.damage(bytes);
        WriteBytes(path, bytes);

        engine::PreferenceStore store;
        OpenMovingAside(store, path);
        EXPECT_EQ(store.DeviceIdentifier(), id);
        // A key counts only when its full text is right, so a damaged value is not taken for a
        // kept one.
        const auto count = [&] {
            int kept = 0;
            for (int i = 0; i < keys; ++i) kept += store.GetString("key " + std::to_string(i)) == std::string(100, 'v') ? 1 : 0;
            return kept;
        };
        const int kept = count();
        // A page holds at most 36 of these rows.
        EXPECT_GE(kept, keys - 36);
        ASSERT_FALSE(logs.empty());
        // The number in the warning has to agree with the number of keys that really read back.
        EXPECT_NE(logs[0].text.find(std::to_string(kept) + " values and the device identifier"), std::string::npos) << logs[0].text;
        store.Close();
        store.Open(path);
        EXPECT_EQ(store.DeviceIdentifier(), id);
        EXPECT_EQ(count(), kept);
    }
}

// Which page of the store at `path` holds each key of `table`, as SQLite's page statistics tell: in key order
// the keys fill the tree in order, a child's keys before the interior cell after it.
std::map<std::string, uint32_t> PagesOfKeys(const std::string& path, const std::string& table, const std::string& column) {
    sqlite3* db = nullptr;
    // Opened read-only so that looking at the pages cannot change the file, whose bytes the tests
    // compare and damage later.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // For an interior page, cells counts the keys that stand between its children. These are rows
    // too, and the walk below has to give them this page as their owner.
    struct Page {
        uint32_t number;
        bool leaf;
        int cells;
    };
    // Keyed by the path that dbstat gives each page: the root is a single slash, and its first
    // child is /000/.
    std::map<std::string, Page> pages;
    const auto text = [](sqlite3_stmt* row, int column) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, column))); };
    sqlite3_stmt* statement = nullptr;
    // The dbstat table has a row for each page of a tree. It is there only when SQLite is built
    // with it.
    sqlite3_prepare_v2(db, "SELECT path, pageno, pagetype, ncell FROM dbstat WHERE name = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW)
        pages[text(statement, 0)] = {static_cast<uint32_t>(sqlite3_column_int(statement, 1)), text(statement, 2) == "leaf", sqlite3_column_int(statement, 3)};
    sqlite3_finalize(statement);
    std::vector<std::string> keys;
    // Table and column names cannot be bound as parameters, so they are joined into the statement.
    // The sorting puts the keys in the order in which the walk below meets them.
    sqlite3_prepare_v2(db, ("SELECT " + column + " FROM " + table + " ORDER BY " + column).c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) keys.push_back(text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);

    std::map<std::string, uint32_t> owners;
    // Index of the next key to give out. It moves on through the whole recursion, which is what
    // ties the sorted keys to the cells.
    std::size_t next = 0;
    // Walks the tree in key order: for each cell, first the child before it, then the cell's own
    // key. An interior page with n cells has n + 1 children, so the loop runs once past the last
    // cell, and that turn only visits the last child.
    const std::function<void(const std::string&)> visit = [&](const std::string& at) {
        const auto found = pages.find(at);
        // A path with no page ends this branch; keys left over because of it are caught by the
        // check after the walk.
        if (found == pages.end()) return;
        const Page page = found->second;
        for (int i = 0; i <= page.cells; ++i) {
            char child[8];
            // Children are numbered with three hex digits, so child 10 of the root is /00a/.
            std::snprintf(child, sizeof child, "%.3x/", i);
            if (!page.leaf) visit(at + child);
            if (i < page.cells && next < keys.size()) owners[keys[next++]] = page.number;
        }
    };
    visit("/");
    // With fewer cells than keys, some keys would have no page, and the lookups in KeyStore would
    // throw later with a less clear message.
    EXPECT_EQ(next, keys.size()) << "the page statistics of " << table << " do not cover its keys";
    return owners;
}

// Gives the first page of the table's tree, or 0 when there is no such table. SQLite counts pages
// from 1, so 0 is no page and must not go to ZeroPage, which subtracts one.
uint32_t RootPage(const std::string& path, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    const uint32_t root = sqlite3_step(statement) == SQLITE_ROW ? static_cast<uint32_t>(sqlite3_column_int(statement, 0)) : 0;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return root;
}

// Has to match the name that the store itself gives the copy, beside the database.
std::string SafeCopyOf(const std::string& path) { return path + ".safe"; }

// A store of 300 keys and a token kept safe, on pages of 4096 bytes, closed with its journal folded in.
struct KeyStore {
    static constexpr int keys = 300;
    static constexpr std::size_t page = 4096;
    static std::string Key(int i) { return "key " + std::to_string(i); }
    // The value ends in its key's number, so a value that turns up under the wrong key is noticed
    // too.
    static std::string Value(int i) { return std::string(90, 'v') + std::to_string(i); }

    // The order matters: the store is closed before the pages are mapped, because only then does
    // the database file hold every row and have its final size. The page numbers stay right only
    // as long as nobody writes to the file again.
    explicit KeyStore(const std::string& path) : path(path) {
        engine::PreferenceStore store;
        store.Open(path);
        store.KeepSafe("token");
        for (int i = 0; i < keys; ++i) store.SetString(Key(i), Value(i));
        store.SetString("token", "player-token");
        id = store.DeviceIdentifier();
        store.Close();
        keyPages = PagesOfKeys(path, "prefs", "key");
        keysRoot = RootPage(path, "prefs");
        deviceRoot = RootPage(path, "device");
        pages = static_cast<uint32_t>(fs::file_size(path) / page);
    }
    // The keys whose pages are not in `lost`.
    std::vector<std::string> KeysBeside(const std::set<uint32_t>& lost) const {
        // The lookup throws for a key without a page, so a hole in the map cannot pass as a kept
        // key.
        std::vector<std::string> kept;
        for (int i = 0; i < keys; ++i)
            if (!lost.contains(keyPages.at(Key(i)))) kept.push_back(Key(i));
        return kept;
    }
    // The order of Key(i) by i, which the lists of keys follow.
    static bool Before(const std::string& a, const std::string& b) { return std::stoi(a.substr(4)) < std::stoi(b.substr(4)); }
    // Lists only keys with the right value, in the order of their numbers, so that the result can
    // be compared directly with KeysBeside.
    static std::vector<std::string> KeysIn(const engine::PreferenceStore& store) {
        std::vector<std::string> kept;
        for (int i = 0; i < keys; ++i)
            if (store.GetString(Key(i)) == Value(i)) kept.push_back(Key(i));
        return kept;
    }

    std::string path;
    std::string id;
    // From each key, the token included, to the number of its page, counted from 1.
    std::map<std::string, uint32_t> keyPages;
    uint32_t keysRoot = 0;
    uint32_t deviceRoot = 0;
    uint32_t pages = 0;
};

// What a damage cost: the pages it hit, and of those the one a cut went through, whose rows before the cut
// may still read.
struct Damage {
    std::set<uint32_t> lost;
    std::set<uint32_t> torn;
};

// The pages a file of `pages` pages cut to `size` bytes has lost.
Damage CutTo(std::string& bytes, std::size_t size, uint32_t pages) {
    bytes.resize(size);
    Damage damage;
    // Page n covers the bytes from (n - 1) * 4096 up to n * 4096. In a file cut to 10240 bytes,
    // pages 1 and 2 are whole. Page 3 starts at 8192 and would end at 12288, so it is lost and
    // torn. Page 4 and those after it are lost only.
    for (uint32_t n = 1; n <= pages; ++n) {
        if (n * KeyStore::page > size) damage.lost.insert(n);
        if (n * KeyStore::page > size && (n - 1) * KeyStore::page < size) damage.torn.insert(n);
    }
    return damage;
}

// The page's bytes turn to zero but the file keeps its length, so no page is torn. The page number
// must be at least 1 and within the file.
Damage ZeroPage(std::string& bytes, uint32_t number) {
    bytes.replace((number - 1) * KeyStore::page, KeyStore::page, KeyStore::page, '\0');
    return {{number}, {}};
}

// The damage a file may take (a torn write, a cut, a header overwritten): each costs the rows on the pages
// it hit and no others, never gives a row a damaged value, and never costs the device identifier or the
// token, which the safe copy keeps.
TEST_F(PreferenceStoreTest, DamageCostsOnlyTheRowsOnTheDamagedPagesAndNeverTheIdentifierOrTheToken) {
    // A std::function rather than a plain pointer, because some cases carry a size. The KeyStore
    // argument tells a case where the pages it wants to hit are.
    struct Case {
        const char* name;
        std::function<Damage(std::string& bytes, const KeyStore& store)> damage;
    };
    // Makes a damage that cuts to a fixed size. The size is captured by value, since the inner
    // function outlives this call.
    const auto cut = [](std::size_t size) {
        return [size](std::string& bytes, const KeyStore& store) { return CutTo(bytes, size, store.pages); };
    };
    const Case cases[] = {
        {"its header zeroed", [](std::string& bytes, const KeyStore&) {
             // The first 100 bytes of page 1 are SQLite's file header. Page 1 also holds the
             // schema and no key of the store, so counting it as lost takes no key off the
             // expected list.
             bytes.replace(0, 100, 100, '\0');
             return Damage{{1}, {}};
         }},
        {"its header garbled", [](std::string& bytes, const KeyStore&) {
             // The mask runs from 90 to 189 and is never 0, so each of the 100 bytes really
             // changes.
             for (std::size_t i = 0; i < 100; ++i) bytes[i] = static_cast<char>(bytes[i] ^ (0x5a + i));
             return Damage{{1}, {}};
         }},
        {"the root page of its keys zeroed", [](std::string& bytes, const KeyStore& store) { return ZeroPage(bytes, store.keysRoot); }},
        {"its device page zeroed", [](std::string& bytes, const KeyStore& store) { return ZeroPage(bytes, store.deviceRoot); }},
        {"the token's page zeroed", [](std::string& bytes, const KeyStore& store) { return ZeroPage(bytes, store.keyPages.at("token")); }},
        {"cut to nothing", cut(0)},
        {"cut inside its header", cut(60)},
        {"cut at two and a half pages", cut(KeyStore::page * 5 / 2)},
        {"cut at six pages", cut(KeyStore::page * 6)},
        {"cut at nine and a half pages", cut(KeyStore::page * 19 / 2)},
        {"cut by its last page", [](std::string& bytes, const KeyStore& store) {
             return CutTo(bytes, bytes.size() - KeyStore::page, store.pages);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = tests::TestFolders::Persistent() + "/" + c.name;
        const KeyStore made(folder + "/preferences.db");
        std::string bytes = ReadBytes(made.path);
        // The page count came from a division, so this proves that the file is made of whole pages
        // and the offsets used by the damages fit.
        ASSERT_EQ(bytes.size(), made.pages * KeyStore::page);
        // The largest fixed cut is at nine and a half pages, so a smaller file would not be cut by
        // it.
        ASSERT_GE(made.pages, 10u);
        const Damage damage = c.damage(bytes, made);
        WriteBytes(made.path, bytes);
        // Every row on a page it did not hit; of a page a cut went through, at most its own rows.
        const std::vector<std::string> whole = made.KeysBeside(damage.lost);
        // Leaves out the page that the cut went through. Both inputs are sets and so already
        // sorted, as set_difference needs.
        std::set<uint32_t> hitWhole;
        std::set_difference(damage.lost.begin(), damage.lost.end(), damage.torn.begin(), damage.torn.end(),
                            std::inserter(hitWhole, hitWhole.end()));
        // The upper bound: only keys on pages that are gone entirely are ruled out. The list named
        // whole is the lower bound, and the kept keys must lie between the two.
        const std::vector<std::string> atMost = made.KeysBeside(hitWhole);
        // Runs on the store just repaired and again after reopening, and gives the number of kept
        // keys so that both runs can be compared.
        const auto check = [&](engine::PreferenceStore& store) {
            EXPECT_EQ(store.DeviceIdentifier(), made.id);
            EXPECT_EQ(store.GetString("token"), "player-token");
            const std::vector<std::string> kept = KeyStore::KeysIn(store);
            // std::includes needs both lists in the same order. Plain text order would put key 10
            // before key 2, so Before compares the numbers.
            EXPECT_TRUE(std::includes(kept.begin(), kept.end(), whole.begin(), whole.end(), KeyStore::Before))
                << kept.size() << " keys kept of the " << whole.size() << " on pages the damage did not hit";
            EXPECT_TRUE(std::includes(atMost.begin(), atMost.end(), kept.begin(), kept.end(), KeyStore::Before));
            // With no torn page both bounds are the same list, so the number must match exactly.
            if (damage.torn.empty()) {
                EXPECT_EQ(kept.size(), whole.size());
            }
            for (int i = 0; i < KeyStore::keys; ++i) {
                // A key may be gone, but a key that exists must have its right value; this also
                // covers rows from a torn page.
                if (store.HasKey(KeyStore::Key(i))) {
                    EXPECT_EQ(store.GetString(KeyStore::Key(i)), KeyStore::Value(i)) << "a damaged value was kept";
                }
            }
            return kept.size();
        };

        logs.clear();
        engine::PreferenceStore store;
        store.Open(made.path);
        EXPECT_TRUE(store.IsPersistent());
        const std::size_t kept = check(store);
        EXPECT_EQ(logs.size(), 1u);
        EXPECT_TRUE(!logs.empty() && logs[0].level == engine::LogLevel::Warning);
        // A file moved aside is named with what the fresh store kept: the keys and the token.
        if (!logs.empty() && !CorruptCopies(folder).empty()) {
            // The token counts as one value more than the numbered keys. When no numbered key is
            // left the total is 1, and the text uses the singular.
            EXPECT_NE(logs[0].text.find(std::to_string(kept + 1) + (kept == 0 ? " value" : " values") + " and the device identifier"),
                      std::string::npos)
                << logs[0].text;
        }
        store.Close();
        store.Open(made.path);
        // The repair must be in the file and not only in memory: the same keys come back, and no
        // second line is logged.
        EXPECT_EQ(check(store), kept);
        EXPECT_EQ(logs.size(), 1u);
    }
}

// With both files damaged the store still starts, with every row that still reads; an identifier it lost
// with its copy is made anew, once.
TEST_F(PreferenceStoreTest, AStoreStartsWhenItsFileAndItsSafeCopyAreBothDamaged) {
    // deviceLost tells whether the identifier's page in the database is the one zeroed. With the
    // copy unusable as well, the identifier can then come from nowhere.
    struct Case {
        const char* name;
        bool deviceLost;
        void (*damageCopy)(std::string& text);
    };
    // The damages differ in how they can be noticed: a single flipped bit keeps the length, a cut
    // removes the end, and the last two leave nothing of the copy's own form.
    const Case cases[] = {
        {"device page zeroed, copy garbled", true, [](std::string& text) { text[text.size() / 2] ^= 0x20; }},
        {"device page zeroed, copy cut short", true, [](std::string& text) { text.resize(text.size() - 5); }},
        {"device page zeroed, copy emptied", true, [](std::string& text) { text.clear(); }},
        {"root page zeroed, copy of another file", false, [](std::string& text) { text = std::string(5000, 'x'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = tests::TestFolders::Persistent() + "/" + c.name;
        const KeyStore made(folder + "/preferences.db");
        std::string bytes = ReadBytes(made.path);
        // Zeroing the device page leaves the keys alone, and zeroing the keys' root page leaves
        // the identifier readable. The set of lost pages then gives the keys to expect.
        const std::set<uint32_t> lost = ZeroPage(bytes, c.deviceLost ? made.deviceRoot : made.keysRoot).lost;
        WriteBytes(made.path, bytes);
        std::string copy = ReadBytes(SafeCopyOf(made.path));
        // Makes sure that a copy was written and has its sum entry before it is damaged; otherwise
        // the case would test a missing copy.
        ASSERT_NE(copy.find("sum "), std::string::npos);
        c.damageCopy(copy);
        WriteBytes(SafeCopyOf(made.path), copy);

        logs.clear();
        engine::PreferenceStore store;
        store.Open(made.path);
        EXPECT_TRUE(store.IsPersistent());
        const std::string id = store.DeviceIdentifier();
        EXPECT_EQ(id.size(), 32u);
        // The identifier is the old one exactly when its page was spared. A new one has the same
        // length, which the line above checks.
        EXPECT_EQ(id == made.id, !c.deviceLost);
        EXPECT_EQ(store.GetString("token"), "player-token");  // its page was not hit
        EXPECT_EQ(KeyStore::KeysIn(store), made.KeysBeside(lost));
        // One line for the copy, one for the file.
        ASSERT_EQ(logs.size(), 2u);
        // The line about the copy comes first and must name the copy's own path.
        EXPECT_NE(logs[0].text.find(SafeCopyOf(made.path)), std::string::npos) << logs[0].text;
        store.Close();

        // The copy was written anew from the store.
        std::string text, problem;
        // Read with the engine's own loader, which gives no value and fills problem when the copy
        // is not usable.
        const auto reread = engine::preferences::LoadSafeCopy(SafeCopyOf(made.path), text, problem);
        ASSERT_TRUE(reread) << problem;
        EXPECT_EQ(reread->identifier, id);
        store.Open(made.path);
        EXPECT_EQ(store.DeviceIdentifier(), id);
        // With both files written anew, reopening finds nothing to complain about.
        EXPECT_EQ(logs.size(), 2u);
    }
}

// Tells whether a file was replaced: a new file put at the same path has another inode, even with
// equal bytes, while a file left alone keeps its own. Gives 0 when the path cannot be read.
ino_t InodeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// The copy follows the identifier and the keys it keeps, after each commit, and is written only when they
// change: a key deleted stays deleted whatever happens to the file later.
TEST_F(PreferenceStoreTest, TheSafeCopyFollowsWhatItKeepsAndIsWrittenOnlyWhenThatChanges) {
    const std::string copyPath = SafeCopyOf(Path());
    // Reads the file again on each call. If that fails, the failure is recorded and an empty copy
    // is returned, so that the test can go on.
    const auto copy = [&] {
        std::string text, problem;
        auto read = engine::preferences::LoadSafeCopy(copyPath, text, problem);
        EXPECT_TRUE(read) << problem;
        return read.value_or(engine::preferences::SafeCopy{});
    };
    // Gives none both when the token has no row and when its value is not text. No step of the
    // test stores that word as the token.
    const auto tokenIn = [](const engine::preferences::SafeCopy& read) -> std::string {
        for (const auto& row : read.rows)
            if (const auto* text = std::get_if<std::string>(&row.value); text && row.key == "token") return *text;
        return "none";
    };
    engine::PreferenceStore store;
    store.Open(Path());
    store.HoldWritesUntilCommit(true);
    store.SetString("token", "first");
    store.Commit();
    EXPECT_FALSE(fs::exists(copyPath)) << "a store with nothing to keep has no copy";
    store.KeepSafe("token");
    const std::string id = store.DeviceIdentifier();
    // After a flush the copy must be on disk, so it can be read right away.
    store.Flush();
    EXPECT_EQ(copy().identifier, id);
    EXPECT_EQ(copy().keys, std::vector<std::string>{"token"});
    EXPECT_EQ(tokenIn(copy()), "first");

    // The mark for the next steps: as long as the inode stays the same, the copy was not replaced.
    const ino_t written = InodeOf(copyPath);
    store.SetInt("volume", 3);
    store.SetString("name", "player");
    store.Commit();
    store.Flush();
    EXPECT_EQ(InodeOf(copyPath), written) << "a commit of other keys rewrote the copy";

    store.SetString("token", "second");
    EXPECT_EQ(tokenIn(copy()), "first") << "the copy ran ahead of the commit";
    store.Commit();
    store.Flush();
    EXPECT_EQ(tokenIn(copy()), "second");
    EXPECT_NE(InodeOf(copyPath), written);

    // Deleting the token takes its row out of the copy, but the key stays in the list of keys to
    // keep, so a later value is kept again.
    store.DeleteKey("token");
    store.Commit();
    store.Close();
    EXPECT_EQ(tokenIn(copy()), "none");
    EXPECT_EQ(copy().keys, std::vector<std::string>{"token"});
    std::string bytes = ReadBytes(Path());
    // With the header gone, the next open has to repair the file. A stale copy would bring the
    // deleted token back at that point.
    bytes.replace(0, 100, 100, '\0');
    WriteBytes(Path(), bytes);

    // A store that was never told which keys to keep keeps those of the copy.
    engine::PreferenceStore reopened;
    reopened.Open(Path());
    EXPECT_EQ(reopened.DeviceIdentifier(), id);
    EXPECT_FALSE(reopened.HasKey("token"));
    EXPECT_EQ(reopened.GetInt("volume"), 3);
    // KeepSafe was not called on this store. The value still reaches the copy, because the list of
    // keys came from there.
    reopened.SetString("token", "third");
    reopened.Flush();
    EXPECT_EQ(tokenIn(copy()), "third");
    // The repair may warn, but nothing in the test may count as an error.
    EXPECT_TRUE(std::none_of(logs.begin(), logs.end(), [](const LogLine& line) { return line.level == engine::LogLevel::Error; }));
}

// Rows that only the journal holds yet still read when the file's header is lost.
TEST_F(PreferenceStoreTest, RowsOnlyTheJournalHoldsSurviveDamageToTheFile) {
    // This store is closed again when the constructor ends, so the original 300 keys are in the
    // database file and only the two sets below are in the journal.
    const KeyStore made(Path());
    const std::string copied = tests::TestFolders::Persistent() + "/killed/preferences.db";
    {
        engine::PreferenceStore store;
        store.Open(made.path);
        store.SetString("late", "journal");
        store.SetString(KeyStore::Key(7), "changed");
        ASSERT_TRUE(fs::exists(made.path + "-wal"));
        fs::create_directories(fs::path(copied).parent_path());
        // Copied while the store is open, because closing it would fold the journal into the file
        // and leave nothing for the test to show.
        for (const char* suffix : {"", "-wal"}) fs::copy_file(made.path + suffix, copied + suffix);
    }
    std::string bytes = ReadBytes(copied);
    bytes.replace(0, 100, 100, '\0');
    WriteBytes(copied, bytes);

    engine::PreferenceStore store;
    OpenMovingAside(store, copied);
    EXPECT_EQ(store.GetString("late"), "journal");
    EXPECT_EQ(store.GetString(KeyStore::Key(7)), "changed");
    EXPECT_EQ(store.GetString(KeyStore::Key(8)), KeyStore::Value(8));
    // One key fewer than all: Key(7) now reads changed, and KeysIn counts only the values that
    // KeyStore wrote.
    EXPECT_EQ(KeyStore::KeysIn(store).size(), KeyStore::keys - 1u);
    EXPECT_EQ(store.DeviceIdentifier(), made.id);
}

// Files that open and read but lose or refuse the writes of this store: each is moved aside, and the fresh
// store keeps the values the file held.
TEST_F(PreferenceStoreTest, FilesThatCannotTakeWritesAreReplacedKeepingTheirValues) {
    // Each prepare function writes a database that holds the same token, volume and speed, which
    // the checks below expect.
    struct Case {
        const char* name;
        void (*prepare)(const std::string& path);
    };
    const Case cases[] = {
        {"a newer format", tests::stores::OfANewerFormat},
        {"keys out of order", tests::stores::WithKeysOutOfOrder},
        {"a trigger that refuses inserts", tests::stores::WithATriggerThatRefusesInserts},
        {"an index of its own", tests::stores::WithAnIndexOfItsOwn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tests::TestFolders::Persistent() + "/" + c.name + "/preferences.db";
        fs::create_directories(fs::path(path).parent_path());
        c.prepare(path);

        engine::PreferenceStore store;
        OpenMovingAside(store, path);
        EXPECT_EQ(store.GetString("token"), "player-token");
        EXPECT_EQ(store.GetInt("volume"), 7);
        EXPECT_EQ(store.GetFloat("speed"), 2.5f);
        // A single write could succeed by chance in such a file, so fifty new keys are set and
        // then all read back.
        for (int i = 0; i < 50; ++i) store.SetInt("new " + std::to_string(i), i);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(store.GetInt("new " + std::to_string(i), -1), i);
        // Taken from the fresh store and compared after reopening, to show that it was saved.
        const std::string id = store.DeviceIdentifier();
        store.Close();
        store.Open(path);
        EXPECT_EQ(store.GetString("token"), "player-token");
        EXPECT_EQ(store.GetInt("new 49", -1), 49);
        EXPECT_EQ(store.DeviceIdentifier(), id);
        EXPECT_EQ(logs.size(), 1u);
    }
}

// The game's store on a file of a newer format: opened once, replaced once, and quiet after that.
TEST_F(PreferenceStoreTest, FacadeReplacesAnUnwritableFileOnce) {
    // The facade opens this very path at its first use, so the file has to be prepared before any
    // call to Preferences.
    const std::string path = engine::Application::PersistentDataPath() + "/preferences.db";
    tests::stores::OfANewerFormat(path);
    logs.clear();

    // If the facade opened or replaced the file on every call, the log and the moved files would
    // show far more than one.
    for (int i = 0; i < 1000; ++i) {
        engine::Preferences::SetInt("count", i);
        EXPECT_EQ(engine::Preferences::GetInt("count", -1), i);
    }
    EXPECT_EQ(engine::Preferences::GetString("token"), "player-token");
    EXPECT_EQ(logs.size(), 1u);
    const auto copies = CorruptCopies(engine::Application::PersistentDataPath());
    // Only databases are counted, since the journal and index files may be moved along with them.
    EXPECT_EQ(std::count_if(copies.begin(), copies.end(),
                            [](const std::string& name) { return !name.ends_with("-wal") && !name.ends_with("-shm"); }),
              1);
    engine::Preferences::Reset();
    // The last value of the loop is 999, so the fresh file took the writes to the end.
    EXPECT_EQ(engine::Preferences::GetInt("count", -1), 999);
}

// Like the failed commit, but with each set written at once. The failing set moves the store to
// memory with all it had, the identifier included. Later sets stay in memory without another log
// line, and reopening brings back only what was saved before the failure.
TEST_F(PreferenceStoreTest, AFailingWriteKeepsTheValuesForThisRun) {
    engine::PreferenceStore store;
    store.Open(Path());
    store.SetInt("saved", 1);
    std::string id = store.DeviceIdentifier();
    {
        FileSizeLimit limit;
        store.SetString("unsaved", "kept for now");
    }
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].level, engine::LogLevel::Error);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetString("unsaved"), "kept for now");
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_EQ(store.DeviceIdentifier(), id);
    store.SetInt("later", 2);
    EXPECT_EQ(store.GetInt("later"), 2);
    EXPECT_EQ(logs.size(), 1u);

    store.Close();
    store.Open(Path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_FALSE(store.HasKey("later"));
}

// The facade opens its file at first use, in the data folder set at that time. Each folder has its
// own values and its own identifier, and going back to the first folder finds the old ones again.
TEST_F(PreferenceStoreTest, FacadeReopensInTheCurrentDataFolderAfterReset) {
    engine::Preferences::SetInt("volume", 8);
    engine::Preferences::SetFloat("speed", 1.5f);
    std::string id = engine::Preferences::DeviceIdentifier();
    std::string firstFile = engine::Application::PersistentDataPath() + "/preferences.db";
    EXPECT_TRUE(fs::exists(firstFile));

    // The reset has to come before the folder changes: it drops the open store, and the next call
    // opens the file in the new folder.
    engine::Preferences::Reset();
    std::string second = tests::TestFolders::Root() + "/second";
    engine::Application::SetDataFolders(second, tests::TestFolders::Cache(), tests::TestFolders::Content());
    EXPECT_FALSE(engine::Preferences::HasKey("volume"));
    engine::Preferences::SetInt("volume", 3);
    EXPECT_TRUE(fs::exists(second + "/preferences.db"));
    EXPECT_NE(engine::Preferences::DeviceIdentifier(), id);

    engine::Preferences::Reset();
    engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(),
                                        tests::TestFolders::Content());
    EXPECT_EQ(engine::Preferences::GetInt("volume"), 8);
    EXPECT_EQ(engine::Preferences::GetFloat("speed"), 1.5f);
    EXPECT_EQ(engine::Preferences::DeviceIdentifier(), id);
    engine::Preferences::DeleteKey("speed");
    engine::Preferences::Flush();
    EXPECT_FALSE(engine::Preferences::HasKey("speed"));
    engine::Preferences::DeleteAll();
    EXPECT_EQ(engine::Preferences::GetString("volume", "gone"), "gone");
    EXPECT_TRUE(logs.empty());
}

// A store that can only be read: its folder takes no new file (so no journal can be made beside it), or the
// file itself takes no write. The run starts with what it holds, one line says settings last for this run,
// values set now are kept for the run, and the file is left as it was, neither changed nor moved aside.
TEST_F(PreferenceStoreTest, AStoreThatCanOnlyBeReadStartsWithItsValuesAndIsLeftAsItIs) {
    // The two flags choose what is made immutable: the folder, the database file, or both.
    struct Case {
        const char* name;
        bool folder;
        bool file;
    };
    const Case cases[] = {
        {"a folder that takes no new file", true, false},
        {"a file that takes no write", false, true},
        {"both", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = tests::TestFolders::Persistent() + "/" + c.name;
        const std::string path = folder + "/preferences.db";
        fs::create_directories(folder);
        tests::stores::WithValues(path);
        std::string id;
        {
            // Opened once while writing still works, so that the file gets its identifier. Once it
            // is locked nothing could be saved, and the comparison below would have no stored
            // identifier to expect.
            engine::PreferenceStore store;
            store.Open(path);
            id = store.DeviceIdentifier();
        }
        // Bytes and names are taken before the lock, to show afterwards that the read-only run
        // left no trace.
        const std::string bytes = ReadBytes(path);
        const auto names = FolderNames(folder);
        {
            // Declared before the store in this block and so destroyed after it: the files stay
            // locked until the store is gone, and are free again for the open further down.
            Immutable immutable;
            // The file comes before the folder, and the case's flags decide which of the two pairs
            // is used.
            for (const auto& [wanted, target] : {std::pair{c.file, path}, std::pair{c.folder, folder}}) {
                if (!wanted) continue;
                const std::string refused = immutable.Add(target);
                // Setting the flag needs a file system that has it and the right to change it.
                // Without these the test is skipped, and the destructor undoes a flag already set.
                if (!refused.empty()) GTEST_SKIP() << "cannot make " << target << " immutable (" << refused
                                                   << "): the file system or the user does not allow chattr +i";
            }
            logs.clear();
            engine::PreferenceStore store;
            store.Open(path);
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_EQ(store.GetString("token"), "player-token");
            EXPECT_EQ(store.GetInt("volume"), 7);
            EXPECT_EQ(store.GetFloat("speed"), 2.5f);
            EXPECT_EQ(store.DeviceIdentifier(), id);
            store.SetInt("volume", 9);
            store.SetString("new", "this run");
            EXPECT_EQ(store.GetInt("volume"), 9);
            EXPECT_EQ(store.GetString("new"), "this run");
            // Flush and Close have nothing they could write; they must not add a second error to
            // the one logged for the whole run.
            store.Flush();
            store.Close();
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_EQ(logs[0].level, engine::LogLevel::Error);
            EXPECT_NE(logs[0].text.find(path), std::string::npos) << logs[0].text;
            EXPECT_NE(logs[0].text.find("this run only"), std::string::npos) << logs[0].text;
        }
        EXPECT_TRUE(ReadBytes(path) == bytes) << "the file was changed";
        EXPECT_EQ(FolderNames(folder), names);
        // A journal that is missing and one that is empty both read as an empty text, and either
        // will do.
        EXPECT_EQ(ReadBytes(path + "-wal"), "") << "the journal took writes";
        engine::PreferenceStore store;
        store.Open(path);
        EXPECT_TRUE(store.IsPersistent());
        // With the lock gone the same file opens for writing again. It still has 7, because the 9
        // was kept for that run only.
        EXPECT_EQ(store.GetInt("volume"), 7);
        EXPECT_FALSE(store.HasKey("new"));
    }
}

// The facade cannot make its folder, so it works from memory. Several calls share one error line,
// and an identifier of the usual length is still given.
TEST_F(PreferenceStoreTest, AFolderThatCannotBeMadeFallsBackToMemory) {
    // A file where a folder should be stops even a privileged process from creating it.
    std::string blocker = tests::TestFolders::Root() + "/blocker";
    WriteBytes(blocker, "a file");
    engine::Application::SetDataFolders(blocker + "/persistent", tests::TestFolders::Cache(),
                                        tests::TestFolders::Content());

    engine::Preferences::SetString("name", "player");
    engine::Preferences::SetInt("level", 4);
    EXPECT_EQ(engine::Preferences::GetString("name"), "player");
    EXPECT_EQ(engine::Preferences::GetInt("level"), 4);
    EXPECT_EQ(engine::Preferences::DeviceIdentifier().size(), 32u);
    engine::Preferences::Flush();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].level, engine::LogLevel::Error);

    // The values had no file behind them, so they are gone with the store that the reset drops.
    engine::Preferences::Reset();
    EXPECT_FALSE(engine::Preferences::HasKey("name"));
}

}  // namespace
