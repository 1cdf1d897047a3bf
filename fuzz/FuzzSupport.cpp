/*
 * Gives a fuzzing process its own throwaway folders and a silent log, and turns a broken promise
 * into an abort, which libFuzzer reports as a crash.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "support/ProcessEnvironment.h"

namespace fuzz {

namespace {
std::string root;
void RemoveRoot() {
    // An exception leaving an exit handler would call std::terminate, so filesystem errors are
    // swallowed.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
}  // namespace

void PrepareEnvironment() {
    tests::SetProcessEnvironment();
    // Parsers log what they refuse; millions of inputs would drown the fuzzer's own report.
    engine::Logger::SetSink([](engine::LogLevel, std::string_view) {});
    root = (std::filesystem::temp_directory_path() / "tonvale-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X's in root itself, so the paths below and RemoveRoot use the
    // real name.
    if (mkdtemp(root.data()) == nullptr) std::abort();
    std::atexit(RemoveRoot);
    std::filesystem::create_directories(root + "/persistent");
    std::filesystem::create_directories(root + "/cache");
    engine::Application::SetDataFolders(root + "/persistent", root + "/cache", root + "/content");
}

void Require(bool condition, std::string_view promise) {
    if (condition) return;
    std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

// Depth 2 gives [[]]; depth 0 gives an empty text, which is not valid JSON.
std::string NestedArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace fuzz
