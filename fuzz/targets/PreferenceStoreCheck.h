#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzTarget.h"
#include "engine/base/Preferences.h"
#include "engine/core/Application.h"

// What the preference store's targets share: their files, and the promise the store keeps on any of them.
namespace fuzz::stores {

namespace fs = std::filesystem;

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The store's path in the empty folder `name` of the data folder.
inline std::string FreshStorePath(const std::string& name) {
    const std::string folder = engine::Application::PersistentDataPath() + "/" + name;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    return folder + "/preferences.db";
}

inline void RemoveStore(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(fs::path(path).parent_path(), ignored);
}

// Whatever the files at `path`, the store opens, and what this run writes reads back, in this run and, when
// the store says it keeps its values, in the next one.
inline void RequireTheStoreKeepsWhatItWrites(const std::string& path) {
    engine::PreferenceStore store;
    store.Open(path);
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
    store.Open(path);
    Require(store.GetInt("fuzz.int") == 7 && store.DeviceIdentifier() == id, "a kept value reads back in the next run");
}

}  // namespace fuzz::stores
