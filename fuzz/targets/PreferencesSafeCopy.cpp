// The preference store's safe copy, read beside a store file whose header is lost, so the store takes back
// what the copy keeps. Whatever the copy's bytes, the store opens and keeps what it writes; a copy that reads
// is written as text that reads back to the same copy.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "PreferenceStoreCheck.h"
#include "engine/base/PreferenceSafeCopy.h"
#include "support/DamagedStores.h"

namespace fuzz::PreferencesSafeCopy {

namespace {

constexpr const char* folder = "preferences-safe-copy-fuzz";

// A store of a player's values with its token kept safe; its file and its copy.
struct Files {
    std::string store;
    std::string copy;
};

Files MakeStore() {
    const std::string path = stores::FreshStorePath(folder);
    {
        engine::PreferenceStore store;
        store.Open(path);
        store.KeepSafe("token");
        store.KeepSafe("gone");
    }
    tests::stores::WithValues(path);
    Files files{stores::ReadFile(path), stores::ReadFile(path + ".safe")};
    stores::RemoveStore(path);
    files.store.replace(0, 100, 100, '\0');
    return files;
}

const Files& Made() {
    static const Files files = MakeStore();
    return files;
}

}  // namespace

void Run(Input data) {
    std::string problem;
    if (const auto copy = engine::preferences::ParseSafeCopy(Text(data), problem)) {
        const std::string text = engine::preferences::SafeCopyText(*copy);
        std::string again;
        const auto reread = engine::preferences::ParseSafeCopy(text, again);
        Require(reread && engine::preferences::SafeCopyText(*reread) == text, "a copy that reads is written as it reads");
    } else {
        Require(!problem.empty(), "a refusal says why");
    }
    const std::string path = stores::FreshStorePath(folder);
    stores::WriteFile(path, Made().store);
    stores::WriteFile(path + ".safe", Text(data));
    stores::RequireTheStoreKeepsWhatItWrites(path);
}

std::vector<std::string> Seeds() {
    engine::preferences::SafeCopy copy;
    copy.identifier = std::string(32, 'a');
    copy.keys = {"token", "speed"};
    copy.rows = {{"token", 3, std::string("player-token")}, {"speed", 2, 2.5}, {"nan", 2, engine::preferences::Cell{}},
                 {"blob", 3, engine::preferences::Blob{std::string("\0\1", 2)}}, {"volume", 1, int64_t{-7}}};
    return {Made().copy, engine::preferences::SafeCopyText(copy)};
}

std::vector<std::string> Generated() {
    // A copy larger than any the store writes; one that keeps 50,000 keys.
    engine::preferences::SafeCopy many;
    for (int i = 0; i < 50000; ++i) many.keys.push_back("k" + std::to_string(i));
    return {std::string((1 << 20) + 1, 'x'), engine::preferences::SafeCopyText(many)};
}

}  // namespace fuzz::PreferencesSafeCopy
