#pragma once

#include <string>

namespace Tonvale::Helper {

// What other features read of the test-server cheat panel.
class CheatHelper {
public:
    // The lobby character a tester picked, in the test-server build while the cheat panel exists;
    // empty otherwise, and then the player's own character stands.
    static std::string HomeCharacterKey();
    // Opens the cheat list while the cheat panel exists; nothing otherwise.
    static void ShowCheatList();
};

}  // namespace Tonvale::Helper
