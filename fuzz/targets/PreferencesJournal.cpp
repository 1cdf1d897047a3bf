// The preference store opened on a file with a journal beside it, either damaged: the journal's frames are
// applied to the file when it opens. The input is the file's length (4 bytes, little-endian), the file, then
// the journal. Whatever the two, the store keeps what it writes, as on a file alone.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "PreferenceStoreCheck.h"

namespace fuzz::PreferencesJournal {

namespace {

constexpr const char* folder = "preferences-journal-fuzz";

// The file and journal of a store while it is open, after `writes` committed into the journal.
template <class Writes>
std::string OpenStoreFiles(Writes writes) {
    const std::string path = stores::FreshStorePath(folder);
    engine::PreferenceStore store;
    store.Open(path);
    writes(store);
    const std::string file = stores::ReadFile(path);
    std::string input(4, '\0');
    for (int i = 0; i < 4; ++i) input[static_cast<std::size_t>(i)] = static_cast<char>(file.size() >> (8 * i) & 0xFF);
    input += file + stores::ReadFile(path + "-wal");
    store.Close();
    stores::RemoveStore(path);
    return input;
}

}  // namespace

void Run(Input data) {
    const std::string path = stores::FreshStorePath(folder);
    std::size_t length = 0;
    for (std::size_t i = 0; i < 4 && i < data.size(); ++i) length |= static_cast<std::size_t>(data[i]) << (8 * i);
    const std::string_view rest = Text(data).substr(std::min<std::size_t>(4, data.size()));
    length = std::min(length, rest.size());
    stores::WriteFile(path, rest.substr(0, length));
    stores::WriteFile(path + "-wal", rest.substr(length));
    stores::RequireTheStoreKeepsWhatItWrites(path);
}

std::vector<std::string> Seeds() {
    return {
        OpenStoreFiles([](engine::PreferenceStore& store) {
            store.SetString("token", "player-token");
            store.SetInt("volume", 7);
            (void)store.DeviceIdentifier();
        }),
        OpenStoreFiles([](engine::PreferenceStore& store) {
            for (int i = 0; i < 40; ++i) store.SetString("key " + std::to_string(i), std::string(100, 'v'));
            store.DeleteKey("key 3");
        }),
    };
}

std::vector<std::string> Generated() {
    // A journal of many pages beside its file.
    return {OpenStoreFiles([](engine::PreferenceStore& store) {
        for (int i = 0; i < 300; ++i) store.SetString("key " + std::to_string(i), std::string(100, 'v'));
        (void)store.DeviceIdentifier();
    })};
}

}  // namespace fuzz::PreferencesJournal
