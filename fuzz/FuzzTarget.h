#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TestHost;
}

// The fuzz targets: each feeds one parser of outside input whatever bytes it is given, and checks what the
// parser promises beyond not crashing. A target lives in targets/<Name>.cpp, in namespace fuzz::<Name>:
//   void Run(Input data);                       one input; aborts through Require when a promise breaks
//   std::vector<std::string> Seeds();           valid inputs a campaign starts from
//   std::vector<std::string> Generated();       hostile inputs too large to keep as files
namespace fuzz {

using Input = std::span<const uint8_t>;

inline std::string_view Text(Input data) { return {reinterpret_cast<const char*>(data.data()), data.size()}; }
inline Input Bytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

// Sets what every target runs in: UTC, a UTF-8 locale, SDL's dummy drivers, a data folder of its own, no
// log output. Called once, before the first input.
void PrepareEnvironment();

// Stops the run with a report when a promise of the parser does not hold.
void Require(bool condition, std::string_view promise);

// The game's root on a headless host, started once for the run and stepped to its sign-in scene, for the targets
// that feed a screen or a connection of the running game.
engine::TestHost& StartedGame();
// Frees the started game, as a test's end frees it, while the process's statics still stand; nothing when none
// was started.
void EndRun();

// JSON text nested `depth` arrays deep: "[[[...]]]".
std::string NestedArrays(std::size_t depth);

// A target as the replay sees it; the list is generated from the build's list of targets.
struct Target {
    std::string_view name;
    void (*run)(Input data);
    std::vector<std::string> (*seeds)();
    std::vector<std::string> (*generated)();
};
const std::vector<Target>& Targets();

}  // namespace fuzz
