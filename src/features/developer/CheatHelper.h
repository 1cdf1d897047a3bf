#pragma once

#include <string>

namespace Tonvale::Helper {

// What other features read of the test-server cheat panel.
class CheatHelper {
public:
    // The lobby character a tester picked, in the test-server build while the cheat panel exists;
    // empty otherwise, and then the player's own character stands.
    static std::string HomeCharacterKey();
};

}  // namespace Tonvale::Helper
