// Replays inputs against the fuzz targets without libFuzzer, so the normal test run keeps them passing:
//   fuzz_replay TARGET [FILE|FOLDER ...]   the target's seeds, its generated inputs, then the files given
//   fuzz_replay --write-seeds FOLDER       writes each target's seeds to FOLDER/<target>/, a campaign's start
//   fuzz_replay --list                     the targets' names
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

// An input that takes longer than this is a fault: the parsers read their largest real inputs in milliseconds.
// It is the process's processor time, not the wall clock, so a loaded machine does not fail a fast input.
constexpr double SlowSeconds = 5.0;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// False when the input was too slow.
bool Replay(const fuzz::Target& target, const std::string& input, const std::string& name) {
    const std::clock_t start = std::clock();
    target.run(fuzz::Bytes(input));
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (seconds <= SlowSeconds) return true;
    std::fprintf(stderr, "%s: %s took %.1f s\n", std::string(target.name).c_str(), name.c_str(), seconds);
    return false;
}

int ReplayTarget(const fuzz::Target& target, const std::vector<std::string>& paths) {
    int count = 0;
    bool fast = true;
    const auto each = [&](const std::vector<std::string>& inputs, const char* kind) {
        for (std::size_t i = 0; i < inputs.size(); ++i, ++count) fast &= Replay(target, inputs[i], kind + std::to_string(i));
    };
    each(target.seeds(), "seed ");
    each(target.generated(), "generated ");
    for (const std::string& path : paths) {
        if (!fs::exists(path)) continue;  // a target without committed inputs
        std::vector<fs::path> files;
        if (fs::is_directory(path)) {
            for (const auto& entry : fs::recursive_directory_iterator(path))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(path);
        }
        for (const fs::path& file : files) {
            fast &= Replay(target, ReadFile(file), file.string());
            ++count;
        }
    }
    std::printf("%s: %d inputs replayed\n", std::string(target.name).c_str(), count);
    return fast ? 0 : 1;
}

// The generated inputs stay out: a campaign whose corpus holds inputs of a hundred kilobytes mutates slowly.
int WriteSeeds(const fs::path& folder) {
    for (const fuzz::Target& target : fuzz::Targets()) {
        const fs::path dir = folder / std::string(target.name);
        fs::create_directories(dir);
        const auto seeds = target.seeds();
        for (std::size_t i = 0; i < seeds.size(); ++i) std::ofstream(dir / ("seed-" + std::to_string(i)), std::ios::binary) << seeds[i];
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--list") {
        for (const fuzz::Target& target : fuzz::Targets()) std::printf("%s\n", std::string(target.name).c_str());
        return 0;
    }
    fuzz::PrepareEnvironment();
    if (args.size() == 2 && args[0] == "--write-seeds") return WriteSeeds(args[1]);
    if (!args.empty()) {
        for (const fuzz::Target& target : fuzz::Targets()) {
            if (target.name != args[0]) continue;
            const int result = ReplayTarget(target, {args.begin() + 1, args.end()});
            fuzz::EndRun();
            return result;
        }
    }
    std::fprintf(stderr, "usage: fuzz_replay TARGET [FILE|FOLDER ...] | --write-seeds FOLDER | --list\n");
    return 2;
}
