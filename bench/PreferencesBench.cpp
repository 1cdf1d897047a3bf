#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/base/Preferences.h"

namespace {

// A store in its own temporary folder, removed with it.
class TemporaryStore {
public:
    TemporaryStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tonvale-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        store.Open(folder + "/preferences.db");
    }
    ~TemporaryStore() {
        store.Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    engine::PreferenceStore store;

private:
    std::string folder;
};

// Each set is a committed write, so this is the cost of one durable setting change.
void SetIntOfOneKey(benchmark::State& state) {
    TemporaryStore temporary;
    int32_t value = 0;
    for (auto _ : state) temporary.store.SetInt("audio.volume", ++value);
}
BENCHMARK(SetIntOfOneKey);

// What a scene pays for each setting it reads on load.
void GetString(benchmark::State& state) {
    TemporaryStore temporary;
    for (int i = 0; i < 200; ++i) temporary.store.SetString("key." + std::to_string(i), "value " + std::to_string(i));
    for (auto _ : state) benchmark::DoNotOptimize(temporary.store.GetString("key.100", "none"));
}
BENCHMARK(GetString);

}  // namespace
