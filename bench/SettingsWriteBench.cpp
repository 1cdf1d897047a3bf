// The settings a scroll end of the song list writes: its difficulty, finger mode and order (usually as they
// were) and the track it stopped on, then the frame's end. Counted through an SQLite file layer that wraps
// the library's own: the disk syncs on the frame's thread and on others, and the journal's writes. Beside it
// the old write path: every set committed and checkpointed at once, and all four written whatever they held.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "BenchPlay.h"
#include "engine/base/Preferences.h"
#include "frame/settings/UserConfigs.h"

namespace {

// Counts syncs (by thread) and writes of every file the library opens, passing each call on.
struct CountingVfs {
    // The library's default layer, which does the real work; once set, it also marks the counting
    // layer as installed.
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods methods{};
    static inline std::thread::id frameThread;
    // Atomic, since syncs can come from several threads at once.
    static inline std::atomic<int64_t> frameSyncs{0};
    static inline std::atomic<int64_t> otherSyncs{0};
    static inline std::atomic<int64_t> journalWrites{0};

    // The head of one block that SQLite allocates for each open file, with the real layer's own
    // file right behind it. The base must stay the first member, because SQLite and this code cast
    // between the two pointers.
    struct File {
        sqlite3_file base;
        bool journal;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    // The real layer is passed its own pointer, not the counting one it was called through.
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* counted = Of(file);
        // SQLite closes a file whose methods are set even when its open failed. They therefore
        // start as null and are set only if the real file has methods to pass the close on to.
        counted->base.pMethods = nullptr;
        // Marks write-ahead log files only; the database file and rollback journals stay unmarked.
        counted->journal = (flags & SQLITE_OPEN_WAL) != 0;
        const int code = real->xOpen(real, name, counted->Real(), flags, outFlags);
        if (counted->Real()->pMethods) counted->base.pMethods = &methods;
        return code;
    }

    // Has to run on the frame's thread, which it records, and before the databases to be counted
    // are opened. The early return matters: a second lookup of the default would find the counting
    // layer itself, and Open would then call itself without end.
    static void Install() {
        if (real) return;
        frameThread = std::this_thread::get_id();
        real = sqlite3_vfs_find(nullptr);
        // Copying keeps the entries that are not replaced, such as deleting files and reading the
        // time, working as in the real layer.
        vfs = *real;
        vfs.zName = "counting";
        // Room for the head and the real file together: a head of 16 bytes before a file of 120
        // needs 136.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = Open;
        // Version 3 tells SQLite that the shared memory and fetch entries are present; the
        // write-ahead log needs the former. They are forwarded without a test, so the real file
        // must offer them too.
        methods.iVersion = 3;
        methods.xClose = [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xClose(Of(f)->Real()); };
        methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Of(f)->Real()->pMethods->xRead(Of(f)->Real(), b, n, o); };
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            if (Of(f)->journal) ++journalWrites;
            return Of(f)->Real()->pMethods->xWrite(Of(f)->Real(), b, n, o);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Of(f)->Real()->pMethods->xTruncate(Of(f)->Real(), s); };
        methods.xSync = [](sqlite3_file* f, int flags) {
            ++(std::this_thread::get_id() == frameThread ? frameSyncs : otherSyncs);
            return Of(f)->Real()->pMethods->xSync(Of(f)->Real(), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Of(f)->Real()->pMethods->xFileSize(Of(f)->Real(), s); };
        methods.xLock = [](sqlite3_file* f, int l) { return Of(f)->Real()->pMethods->xLock(Of(f)->Real(), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return Of(f)->Real()->pMethods->xUnlock(Of(f)->Real(), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) { return Of(f)->Real()->pMethods->xCheckReservedLock(Of(f)->Real(), r); };
        methods.xFileControl = [](sqlite3_file* f, int op, void* a) { return Of(f)->Real()->pMethods->xFileControl(Of(f)->Real(), op, a); };
        methods.xSectorSize = [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xSectorSize(Of(f)->Real()); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) { return Of(f)->Real()->pMethods->xDeviceCharacteristics(Of(f)->Real()); };
        methods.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) { return Of(f)->Real()->pMethods->xShmMap(Of(f)->Real(), p, s, e, m); };
        methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return Of(f)->Real()->pMethods->xShmLock(Of(f)->Real(), o, n, fl); };
        methods.xShmBarrier = [](sqlite3_file* f) { Of(f)->Real()->pMethods->xShmBarrier(Of(f)->Real()); };
        methods.xShmUnmap = [](sqlite3_file* f, int d) { return Of(f)->Real()->pMethods->xShmUnmap(Of(f)->Real(), d); };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Of(f)->Real()->pMethods->xFetch(Of(f)->Real(), o, n, p); };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Of(f)->Real()->pMethods->xUnfetch(Of(f)->Real(), o, p); };
        // The 1 makes it the default, so stores that name no layer are counted as well.
        sqlite3_vfs_register(&vfs, 1);
    }

    static void Zero() {
        frameSyncs = 0;
        otherSyncs = 0;
        journalWrites = 0;
    }
};

// Divides each count by the iterations: 5 syncs over 1,000 scroll ends show as 0.005. It must run
// after the loop and before any closing flush, whose syncs belong to no scroll end.
void Report(benchmark::State& state) {
    const auto perEnd = [&](const std::atomic<int64_t>& count) {
        return benchmark::Counter(static_cast<double>(count.load()), benchmark::Counter::kAvgIterations);
    };
    state.counters["frame_syncs"] = perEnd(CountingVfs::frameSyncs);
    state.counters["other_syncs"] = perEnd(CountingVfs::otherSyncs);
    state.counters["journal_writes"] = perEnd(CountingVfs::journalWrites);
}

void BM_SongListScrollEndSettings(benchmark::State& state) {
    CountingVfs::Install();
    benchplay::UseTemporaryDataFolders();
    using Tonvale::UserConfigs;
    // Stores a known start and commits it before the counts are zeroed, so that the first timed
    // track, 1, is a change and the preparation is not counted.
    UserConfigs::PlayListLastTrackID.SetValue(0);
    engine::Preferences::Commit();
    CountingVfs::Zero();
    int32_t track = 0;
    for (auto _ : state) {
        // These three get the same values every time, so after the first iteration only the track
        // differs.
        UserConfigs::PlayListDifficultyMode.SetValue(2);
        UserConfigs::PlayListThumb.SetValue(false);
        UserConfigs::PlayListOrderType.SetValue(1);
        // Runs 1 to 999, then 0 and 1 again, so two scroll ends in a row never store the same
        // track.
        UserConfigs::PlayListLastTrackID.SetValue(++track % 1000);
        engine::Preferences::Commit();
    }
    Report(state);
    engine::Preferences::Flush();
}
BENCHMARK(BM_SongListScrollEndSettings)->Unit(benchmark::kMicrosecond);

// Used both to open the store and to delete it, so it must give the same path each time.
std::string OldPathFile() { return (std::filesystem::temp_directory_path() / "tonvale-bench-old-path.db").string(); }

// The old path: four committed writes, each checkpointed.
void BM_SongListScrollEndSettingsEachFlushed(benchmark::State& state) {
    CountingVfs::Install();
    benchplay::UseTemporaryDataFolders();
    engine::PreferenceStore store;
    store.Open(OldPathFile());
    CountingVfs::Zero();
    int32_t turn = 0;
    for (auto _ : state) {
        // A new number each time, so all four keys really change, with four sets and four flushes
        // per iteration.
        ++turn;
        for (const char* key : {"PlayListDifficultyMode", "PlayListThumb", "PlayListOrderType", "PlayListLastTrackID"}) {
            store.SetInt(key, turn);
            store.Flush();
        }
    }
    Report(state);
    // The database is closed before its file and the log and shared memory files beside it are
    // deleted.
    store.Close();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::remove((OldPathFile() + suffix).c_str());
}
BENCHMARK(BM_SongListScrollEndSettingsEachFlushed)->Unit(benchmark::kMicrosecond);

}  // namespace
