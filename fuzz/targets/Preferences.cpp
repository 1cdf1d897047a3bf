// The preference store opened on whatever file it finds: a damaged one, a foreign one, one of a newer format.
// Whatever the file, the store opens, and what this run writes reads back, in this run and, when the store says
// it keeps its values, in the next one.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzTarget.h"
#include "engine/base/Preferences.h"
#include "engine/core/Application.h"
#include "support/DamagedStores.h"

namespace fuzz::Preferences {

namespace {

namespace fs = std::filesystem;

std::string Folder() { return engine::Application::PersistentDataPath() + "/preferences-fuzz"; }
std::string Path() { return Folder() + "/preferences.db"; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder holding the store file made by `make`, and the file's bytes.
template <class Make>
std::string MakeFile(Make make) {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    fs::create_directories(Folder());
    make(Path());
    std::string bytes = ReadFile(Path());
    fs::remove_all(Folder(), ignored);
    return bytes;
}

}  // namespace

void Run(Input data) {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    fs::create_directories(Folder());
    std::ofstream(Path(), std::ios::binary).write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));

    engine::PreferenceStore store;
    store.Open(Path());
    Require(store.IsOpen(), "the store opens on any file");
    (void)store.GetString("token");
    (void)store.GetInt("volume");
    store.SetInt("fuzz.int", 7);
    store.SetString("fuzz.text", "kept");
    Require(store.GetInt("fuzz.int") == 7 && store.GetString("fuzz.text") == "kept", "a value written reads back");
    const std::string id = store.DeviceIdentifier();
    Require(id.size() == 32, "the store has a device identifier");
    const bool persistent = store.IsPersistent();
    store.Close();
    if (!persistent) return;
    store.Open(Path());
    Require(store.GetInt("fuzz.int") == 7 && store.DeviceIdentifier() == id, "a kept value reads back in the next run");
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
    return {MakeFile(tests::stores::OfANewerFormat), MakeFile(tests::stores::WithKeysOutOfOrder),
            MakeFile(tests::stores::WithATriggerThatRefusesInserts), MakeFile(tests::stores::WithAnIndexOfItsOwn)};
}

}  // namespace fuzz::Preferences
