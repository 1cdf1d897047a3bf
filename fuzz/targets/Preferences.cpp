// The preference store opened on whatever file it finds: a damaged one, a foreign one, one of a newer format.
// Whatever the file, the store opens, and what this run writes reads back, in this run and, when the store says
// it keeps its values, in the next one.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "PreferenceStoreCheck.h"
#include "support/DamagedStores.h"

namespace fuzz::Preferences {

namespace {

constexpr const char* folder = "preferences-fuzz";

// The bytes of a store file made by `make`.
template <class Make>
std::string MakeFile(Make make) {
    const std::string path = stores::FreshStorePath(folder);
    make(path);
    std::string bytes = stores::ReadFile(path);
    stores::RemoveStore(path);
    return bytes;
}

}  // namespace

void Run(Input data) {
    const std::string path = stores::FreshStorePath(folder);
    stores::WriteFile(path, Text(data));
    stores::RequireTheStoreKeepsWhatItWrites(path);
}

std::vector<std::string> Seeds() {
    return {
        MakeFile(tests::stores::WithValues),
        MakeFile([](const std::string& path) {
            engine::PreferenceStore store;
            store.Open(path);
        }),
        MakeFile([](const std::string& path) {
            engine::PreferenceStore store;
            store.Open(path);
            for (int i = 0; i < 300; ++i) store.SetString("key " + std::to_string(i), std::string(100, 'v'));
        }),
    };
}

std::vector<std::string> Generated() {
    std::string cut = Seeds()[2];
    cut.resize(cut.size() - 4096);  // its last page
    return {MakeFile(tests::stores::OfANewerFormat), MakeFile(tests::stores::WithKeysOutOfOrder),
            MakeFile(tests::stores::WithATriggerThatRefusesInserts), MakeFile(tests::stores::WithAnIndexOfItsOwn), cut};
}

}  // namespace fuzz::Preferences
